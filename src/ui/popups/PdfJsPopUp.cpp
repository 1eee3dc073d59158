/*
 * Shows a PDF full screen in one of two ways. Off the Mac the web view loads the file or address
 * itself; on the Mac a page is built from a cached wrapper, worker and viewer. Both entry points
 * store the document as a variant and invalidate, and commitData() then picks the way. On the Mac,
 * buildPage() settles where the PDF lies, downloading a remote one first, and fillTemplate()
 * writes the file names into the wrapper.
 */
#include "ui/popups/PdfJsPopUp.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "platform/Trace.h"
#include "platform/net/NetworkAccessManager.h"
#include "ui/webview/LocalFileGuard.h"
#include "ui/webview/PageFiles.h"

#include <QDir>
#include <QFileInfo>

PdfJsPopUp* PdfJsPopUp::showLocal(const PdfModel& pdf)
{
    auto* viewer = new PdfJsPopUp;
    viewer->setDocument(pdf);
    viewer->AFullScreenPopUp::show();
    return viewer;
}

PdfJsPopUp* PdfJsPopUp::showUrl(const UrlModel& url)
{
    auto* viewer = new PdfJsPopUp;
    viewer->setDocument(url);
    viewer->AFullScreenPopUp::show();
    return viewer;
}

PdfJsPopUp::PdfJsPopUp(QQuickItem* parent)
    : ATemplatePagePopUp(parent)
{}

// Clearing _building along with the page lets the Mac branch of commitData() build again for the
// new document; left set, it would skip buildPage().
void PdfJsPopUp::setDocument(std::variant<PdfModel, UrlModel> document)
{
    _document = std::move(document);
    resetPage();
    _building = false;
    invalidateData();
}

QString PdfJsPopUp::contentId() const
{
    if (!_document)
        return {};
    // One generic lambda serves both models, as each has a contentId of the same type, which
    // std::visit needs for a single return type.
    return std::visit([](const auto& model) { return model.contentId; }, *_document);
}

void PdfJsPopUp::commitData()
{
    if (!_document)
        return;
    const ContentPtr content = Content::withId(contentId());
    describeContent(content, content && content->share);
    header()->setPrintable(false);
    header()->setPdfMode(true);
    // The bar above is refreshed on every pass, while a document that is already loaded is left
    // alone.
    if (loaded())
        return;

    if (!Environment::isMac()) {
        // The engine shows the PDF itself.
        QUrl address;
        if (const auto* pdf = std::get_if<PdfModel>(&*_document)) {
            const std::optional<QString> path =
                pdf->resource() ? Cache::getFileUrlByResKey(*pdf->resource(),
                                                            {.nativePath = true, .fallbackToUrl = false})
                                : std::nullopt;
            if (!path || !QFileInfo::exists(*path)) {
                endForMissingTemplate();
                return;
            }
            address = QUrl::fromLocalFile(*path);
        } else {
            address = QUrl(std::get<UrlModel>(*_document).url().value_or(QString()));
        }
        if (!LocalFileGuard::mayOpen(address)) {
            endWithContentError();
            return;
        }
        load(address);
        return;
    }

    // A build starts only when loadBuiltPage() returns false and none is under way, so a pass
    // during a remote download does not start a second one into the same file.
    if (!loadBuiltPage() && !_building)
        buildPage();
}

void PdfJsPopUp::buildPage()
{
    const std::optional<QString> wrapper = Cache::getFileByResKey(WRAPPER_KEY);
    if (!wrapper) {
        endForMissingTemplate();
        return;
    }
    _building = true;
    showLoadingIndicator();
    if (const auto* pdf = std::get_if<PdfModel>(&*_document)) {
        const std::optional<QString> file =
            pdf->resource() ? Cache::getFileByResKey(*pdf->resource()) : std::nullopt;
        if (!file) {
            endWithContentError();
            return;
        }
        fillTemplate(*wrapper, *file);
        return;
    }
    const QUrl address(std::get<UrlModel>(*_document).url().value_or(QString()));
    const QString target = QDir(Cache::userPath()).filePath(DOWNLOADED_NAME);
    _download = new FileDownload(NetworkAccessManager::instance(), this);
    // The wrapper and the target are captured by value because the locals of buildPage() are gone
    // when the download ends.
    connect(_download, &FileDownload::completed, this,
            [this, wrapper = *wrapper, target] { fillTemplate(wrapper, target); });
    // An error status or a file that cannot be written fails the download.
    connect(_download, &FileDownload::failed, this, [this](const NetError& error) {
        trace("Cannot download the PDF: " + error.text);
        endWithContentError();
    });
    _download->start(address, target);
}

void PdfJsPopUp::fillTemplate(const QString& wrapper, const QString& pdfPath)
{
    const std::optional<QString> worker = Cache::getFileByResKey(WORKER_KEY);
    const std::optional<QString> viewer = Cache::getFileByResKey(VIEWER_KEY);
    if (!QFileInfo::exists(pdfPath) || !worker || !viewer) {
        endWithContentError();
        return;
    }
    // The page lies beside the files that it names.
    const QString pdfName = QFileInfo(pdfPath).fileName();
    const QString workerName = QFileInfo(*worker).fileName();
    const QString viewerName = QFileInfo(*viewer).fileName();
    // Each placeholder gets a bare file name, captured by value. For a remote PDF "__PDFPATH__"
    // becomes "pdftmp.pdf".
    page()->build(wrapper, [pdfName, workerName, viewerName](const QString& text) -> std::optional<QString> {
        QString page = PageFiles::replaceFirst(text, "__PDFPATH__", pdfName);
        page = PageFiles::replaceFirst(page, "__PDFWORKER__", workerName);
        return PageFiles::replaceFirst(page, "__PDFVIEWER__", viewerName);
    });
}

void PdfJsPopUp::onClose()
{
    // Cancelled so that a late completion does not fill a template for a closed viewer.
    // deleteLater() lets the download outlive a close that one of its own signals set off.
    if (_download) {
        _download->cancel();
        _download->deleteLater();
        _download = nullptr;
    }
    ATemplatePagePopUp::onClose();
}
