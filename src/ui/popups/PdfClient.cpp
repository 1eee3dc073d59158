/*
 * Puts a PDF from the cache or from an address at one fixed path and opens that copy in the
 * system's viewer. One PDF is handled at a time: both ways of opening begin with dispose, which
 * cancels a running download, lets go of the viewer and deletes the copy. The viewer's closed and
 * failed signals lead to dispose as well.
 */
#include "ui/popups/PdfClient.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/UserInterface.h"
#include "platform/Trace.h"
#include "platform/device/ExternalPdfViewer.h"
#include "platform/net/FileDownload.h"
#include "platform/net/NetworkAccessManager.h"
#include "platform/runtime/Runtime.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

struct ClientState
{
    QPointer<FileDownload> download;
    bool viewerInUse = false;
    /// Ends the connections to the system's viewer with it.
    QPointer<QObject> context;
};

ClientState& state()
{
    static ClientState client;
    return client;
}

ExternalPdfViewer* systemViewer()
{
    Runtime* runtime = Runtime::instance();
    return runtime ? runtime->device().pdfViewer() : nullptr;
}

void showCopy()
{
    ExternalPdfViewer* viewer = systemViewer();
    if (!viewer) {
        trace("No PDF viewer on this device");
        return;
    }
    ClientState& client = state();
    client.context = new QObject(viewer);
    QObject::connect(viewer, &ExternalPdfViewer::closed, client.context, [] { PdfClient::dispose(); });
    QObject::connect(viewer, &ExternalPdfViewer::failed, client.context, [](const QString& reason) {
        trace("The PDF viewer failed: " + reason);
        PdfClient::dispose();
    });
    // Set before open, so that a failure reported during that call finds the flag and dispose
    // releases the viewer.
    client.viewerInUse = true;
    viewer->open(PdfClient::copyPath());
}

} // namespace

QString PdfClient::copyPath()
{
    // The hash of the app's id is the same in every run, so a copy left behind by an earlier run
    // lies at this path and goes with the next dispose.
    const QString name =
        QCryptographicHash::hash(Environment::appId().toUtf8(), QCryptographicHash::Md5).toHex() + ".pdf";
    const Runtime* runtime = Runtime::instance();
    const QString folder = runtime ? runtime->device().facts().documentsFolder : QDir::tempPath();
    return QDir(folder).filePath(name);
}

void PdfClient::open(const PdfModel& pdf)
{
    dispose();
    const std::optional<QString> file =
        pdf.resource() ? Cache::getFileByResKey(*pdf.resource()) : std::nullopt;
    if (!file) {
        UserInterface::instance().showAlert(
            {"dialog_title_pending_content", "dialog_description_pending_content", {}, false});
        return;
    }
    const QString copy = copyPath();
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // QFile::copy does not overwrite, so a copy that dispose could not delete gets a second try
    // here.
    QFile::remove(copy);
    if (!QFile::copy(*file, copy)) {
        trace("Cannot copy the PDF for the PDF viewer");
        return;
    }
    showCopy();
}

void PdfClient::openUrl(const QString& address)
{
    dispose();
    // By now dispose has run, so an empty address still ends the PDF that was open.
    if (address.isEmpty())
        return;
    Environment::showLoadingIndicator();
    const QString copy = copyPath();
    QDir().mkpath(QFileInfo(copy).absolutePath());
    auto* download = new FileDownload(NetworkAccessManager::instance());
    state().download = download;
    QObject::connect(download, &FileDownload::completed, download, [download] {
        // Deleted later, because the download is still in the middle of its own signal.
        download->deleteLater();
        state().download = nullptr;
        Environment::hideLoadingIndicator();
        showCopy();
    });
    // An error status, a cut answer or a copy that cannot be written: no PDF to show.
    QObject::connect(download, &FileDownload::failed, download, [download](const NetError& error) {
        trace("Cannot download the PDF: " + error.text);
        download->deleteLater();
        state().download = nullptr;
        // The download is already forgotten and no viewer is in use, so this just removes whatever
        // was written of the copy.
        PdfClient::dispose();
        Environment::hideLoadingIndicator();
        UserInterface::instance().showAlert({"dialog_title_load_external_file_error",
                                             "dialog_description_load_external_file_error",
                                             {},
                                             false});
    });
    download->start(QUrl(address), copy);
}

void PdfClient::dispose()
{
    ClientState& client = state();
    if (client.download) {
        client.download->cancel();
        client.download->deleteLater();
        client.download = nullptr;
    }
    if (client.viewerInUse) {
        // Cleared before the viewer is touched, so a nested dispose skips this block.
        client.viewerInUse = false;
        ExternalPdfViewer* viewer = systemViewer();
        if (client.context) {
            // Maybe in the middle of the viewer's own report.
            if (viewer)
                QObject::disconnect(viewer, nullptr, client.context, nullptr);
            client.context->deleteLater();
        }
        // Comes after the disconnect, so a closed signal sent from within this call does not lead
        // back here.
        if (viewer)
            viewer->dispose();
    }
    const QString copy = copyPath();
    if (QFile::exists(copy) && !QFile::remove(copy))
        trace("Cannot delete the PDF copy");
}
