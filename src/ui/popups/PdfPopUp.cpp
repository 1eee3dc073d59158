/*
 * Opens a downloaded PDF as the web view's own page and, in print mode, asks for the print dialog
 * after a short delay. show() sets the print mode before the PDF, and commitData() later reads
 * both. The timer and the bar's button both end in print().
 */
#include "ui/popups/PdfPopUp.h"

#include "core/Cache.h"
#include "core/Tracker.h"
#include "platform/runtime/Runtime.h"

PdfPopUp* PdfPopUp::show(const PdfModel& pdf, bool printMode)
{
    auto* viewer = new PdfPopUp;
    viewer->setPrintMode(printMode);
    viewer->setPdf(pdf);
    // Qualified because the static show() of this class hides the inherited one.
    viewer->AFullScreenPopUp::show();
    return viewer;
}

PdfPopUp::PdfPopUp(QQuickItem* parent)
    : AWebViewPopUp(parent)
{}

std::optional<QString> PdfPopUp::getRestoredContentId()
{
    return _pdf ? std::optional<QString>(_pdf->contentId) : std::nullopt;
}

void PdfPopUp::setPrintMode(bool printMode)
{
    _printMode = printMode;
    // The tool bar stays, so the app keeps its frames.
    if (printMode && Runtime::instance())
        Runtime::instance()->frames().setFrameRate(savedFramerate());
}

void PdfPopUp::setPdf(const PdfModel& pdf)
{
    _pdf = pdf;
    invalidateData();
}

void PdfPopUp::commitData()
{
    if (!_pdf)
        return;
    const ContentPtr content = Content::withId(_pdf->contentId);
    const bool share = content && content->share;
    // Print mode takes sharing off the bar even where the content allows it, while the print
    // button follows the content alone.
    describeContent(content, share && !_printMode);
    header()->setPrintable(share);
    header()->setPdfMode(true);
    const std::optional<QString> file =
        _pdf->resource() ? Cache::getFileByResKey(*_pdf->resource()) : std::nullopt;
    if (!file) {
        endWithContentError();
        return;
    }
    webView()->setUrl(QUrl::fromLocalFile(*file));
    if (_printMode)
        _print.start(PRINT_DELAY, [this] { print(); });
}

void PdfPopUp::layout()
{
    AWebViewPopUp::layout();
    if (!_printMode || !header() || !webView())
        return;
    // The document lies under the tool bar, which never moves.
    header()->setY(0);
    webView()->setY(header()->height());
    // A viewer 800 high with a bar of 60 leaves 740 for the document; a bar higher than the viewer
    // gives 0, not a negative height.
    webView()->setHeight(std::max(0.0, height() - header()->height()));
}

void PdfPopUp::onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value)
{
    if (event == WebViewPopUpHeader::Event::Print)
        print();
    else
        AWebViewPopUp::onWebViewPopUpHeaderEvent(event, value);
}

void PdfPopUp::onClose()
{
    _print.stop();
    if (_pdf)
        Tracker::track(Tracker::Event::ViewEnd, _pdf->contentId);
    AWebViewPopUp::onClose();
}

void PdfPopUp::print()
{
    // A tap on the print button during the delay stops the timer first, so the dialog is not asked
    // for a second time.
    _print.stop();
    if (webView() && header())
        webView()->print(header()->printButtonInstance());
}
