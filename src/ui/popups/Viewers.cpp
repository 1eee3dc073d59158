/*
 * Matches a request's kind to the viewer that shows it. Each kind reads one model type from the
 * record, Media either of two, and a record that holds another type opens nothing. No state is
 * kept here: isOpen and close ask AFullScreenPopUp for its current instance on each call.
 */
#include "ui/popups/Viewers.h"

#include "ui/popups/AFullScreenPopUp.h"
#include "ui/popups/MoviePopUp.h"
#include "ui/popups/PdfClient.h"
#include "ui/popups/PdfJsPopUp.h"
#include "ui/popups/PdfPopUp.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/popups/UrlPopUp.h"

namespace Viewers {

void open(const ViewerRequest& request)
{
    const auto& record = request.record;
    switch (request.kind) {
    case ViewerKind::Presentation:
        if (const auto* presentation = std::get_if<PresentationModel>(&record))
            PresentationPopUp::show(*presentation);
        return;
    case ViewerKind::Media:
        if (const auto* movie = std::get_if<MovieModel>(&record))
            MoviePopUp::show(*movie);
        else if (const auto* sound = std::get_if<SoundModel>(&record))
            MoviePopUp::show(*sound);
        return;
    case ViewerKind::Pdf:
        // A Pdf request whose record holds a UrlModel gets null from get_if, so the call returns
        // without opening or reporting anything.
        if (const auto* pdf = std::get_if<PdfModel>(&record))
            PdfPopUp::show(*pdf);
        return;
    case ViewerKind::ExternalPdf:
        if (const auto* pdf = std::get_if<PdfModel>(&record))
            PdfClient::open(*pdf);
        return;
    case ViewerKind::WebPdf:
        if (const auto* pdf = std::get_if<PdfModel>(&record))
            PdfJsPopUp::showLocal(*pdf);
        return;
    case ViewerKind::ExternalRemotePdf:
        // Only the address goes on from here, not the model; a record without one passes an empty
        // string.
        if (const auto* url = std::get_if<UrlModel>(&record))
            PdfClient::openUrl(url->url().value_or(QString()));
        return;
    case ViewerKind::WebRemotePdf:
        if (const auto* url = std::get_if<UrlModel>(&record))
            PdfJsPopUp::showUrl(*url);
        return;
    case ViewerKind::WebPage:
        if (const auto* url = std::get_if<UrlModel>(&record))
            UrlPopUp::show(*url);
        return;
    }
}

bool isOpen()
{
    return AFullScreenPopUp::currentInstance() != nullptr;
}

void close()
{
    // With no current viewer this does nothing, so callers need not ask isOpen first.
    if (AFullScreenPopUp* current = AFullScreenPopUp::currentInstance())
        current->close();
}

} // namespace Viewers
