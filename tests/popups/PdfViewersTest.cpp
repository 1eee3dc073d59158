/*
 * Follows a PDF from the content library, or from the test's own server, to the viewer that each
 * simulated platform uses: a web page on desktop and Mac, the system's viewer on Android, and a
 * PdfPopUp with a print mode on the iPad. Each test opens the content, waits for the page, file or
 * dialog to appear, and then checks what is left after closing or after a failure. The helpers
 * turn resource keys into served addresses and cached paths, and count the pages drawn.
 */
#include "ViewerStage.h"
#include "core/Cache.h"
#include "core/Resource.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedPdfViewer.h"
#include "platform/device/SimulatedPrintService.h"
#include "support/Test.h"
#include "ui/popups/PdfClient.h"
#include "ui/popups/PdfJsPopUp.h"
#include "ui/popups/PdfPopUp.h"

#include <QDir>

namespace {

SimulatedDevice& device(ViewerStage& stage)
{
    // The cast is unchecked and relies on the stage running on a simulated device.
    return static_cast<SimulatedDevice&>(stage.runtime().device());
}

/// The address of a PDF of the library on the server, started again.
QString servedPdf(ViewerStage& stage, const QString& key)
{
    EXPECT_TRUE(stage.server().start());
    // The server serves each file of its library by its own name.
    return QString("http://cdn.%1/sample/%2")
        .arg(stage.server().baseDomain(), QUrl(Resource::file(key)->url()).fileName());
}

/// Asks the PDF page now and then how many pages of the document it laid out.
int shownPages(ViewerStage& stage, AWebViewPopUp* viewer)
{
    // Stays 0 if nothing is drawn within 30 seconds, so a caller's comparison then fails instead
    // of hanging.
    int pages = 0;
    (void)waitUntil(
        [&] {
            // Counts the canvas elements, one for each page drawn. A probe without an answer
            // counts as 0 and is tried again after a pause.
            pages = stage.probe(viewer, "document.querySelectorAll('canvas').length").value_or("0").toInt();
            if (pages == 0)
                runEventsFor(200ms);
            return pages > 0;
        },
        30s);
    return pages;
}

QString cachedPath(const QString& key)
{
    // Without the fallback, a file that is not cached gives an empty path and never a web address
    // that would be mistaken for one.
    return Cache::getFileUrlByResKey(key, {.nativePath = true, .fallbackToUrl = false}).value_or(QString());
}

} // namespace

TEST(PdfViewers, ADesktopShowsTheDownloadedPdfInThePageAndClosesSilentlyWithoutIt)
{
    ViewerStage stage("desktop");
    ASSERT_TRUE(Content::view(Content::withId("pdf_breeze_sheet")));
    auto* viewer = stage.current<PdfJsPopUp>();
    ASSERT_NE(viewer, nullptr);
    PageWatch page(viewer);
    ASSERT_TRUE(page.waitForLoad());
    // The desktop loads the cached PDF itself; the Mac test below expects a page built for it
    // instead.
    EXPECT_EQ(viewer->webView()->url(), QUrl::fromLocalFile(cachedPath("file_breeze_sheet")));
    EXPECT_EQ(viewer->header()->buttons() & WebViewPopUpHeader::AutoPlay, 0);
    stage.scene().key(Qt::Key_Return);
    // The bar slides in, so its position is waited for. It is fully shown at y 0.
    ASSERT_SOON(viewer->header()->y() == 0);
    stage.scene().keepScreenshot("pdf-viewer-desktop");
    viewer->close();
    EXPECT_TRUE(ViewerStage::tracked().contains("290 pdf_breeze_sheet"));

    // No downloads run, so the missing file closes the viewer without a word.
    ASSERT_TRUE(QFile::remove(cachedPath("file_gale_sheet")));
    ASSERT_TRUE(Content::view(Content::withId("pdf_gale_sheet")));
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);
    EXPECT_TRUE(stage.ui().alerts.isEmpty());
}

TEST(PdfViewers, AMacBuildsThePdfPageWhichDrawsThePagesAndDownloadsARemotePdfFirst)
{
    ViewerStage stage("mac");
    ASSERT_TRUE(Content::view(Content::withId("pdf_breeze_sheet")));
    auto* viewer = stage.current<PdfJsPopUp>();
    ASSERT_NE(viewer, nullptr);
    PageWatch page(viewer);
    ASSERT_TRUE(page.waitForLoad());
    ASSERT_TRUE(viewer->pageUrl());
    // The built page lies directly in the user's cache folder, from where it must vanish after
    // closing.
    EXPECT_EQ(QFileInfo(viewer->pageUrl()->toLocalFile()).absolutePath(),
              QFileInfo(Cache::userPath()).absoluteFilePath());
    EXPECT_EQ(shownPages(stage, viewer), 2);
    stage.scene().keepScreenshot("pdf-page-mac");
    viewer->close();
    ASSERT_SOON(ViewerStage::temporaryPages().isEmpty());

    // A remote PDF answered with an error status is a failed download.
    const QString address = servedPdf(stage, "file_gale_sheet");
    // The server names its files without a leading slash, so mid(1) turns "/sample/name.pdf" into
    // "sample/name.pdf".
    ASSERT_TRUE(stage.server().setFault(QUrl(address).path().mid(1), LibraryServer::Fault::NotFound));
    UrlModel remote = UrlModel::create(QVariantMap{{"title", "Gale"}, {"url", address}}, {});
    PdfJsPopUp::showUrl(remote);
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);
    EXPECT_THAT(stage.ui().alerts, testing::ElementsAre("dialog_title_pending_content"));
    // The body of an error answer must not be kept as if it were the PDF.
    EXPECT_FALSE(QFile::exists(QDir(Cache::userPath()).filePath(PdfJsPopUp::DOWNLOADED_NAME)));

    // The same address is asked for again with nothing reset in between, so the test counts on the
    // first request having used up the fault.
    auto* second = PdfJsPopUp::showUrl(remote);
    PageWatch secondPage(second);
    ASSERT_TRUE(secondPage.waitForLoad());
    const QString downloaded = QDir(Cache::userPath()).filePath(PdfJsPopUp::DOWNLOADED_NAME);
    EXPECT_EQ(readFile(downloaded), readFile(cachedPath("file_gale_sheet")));
    EXPECT_EQ(shownPages(stage, second), 1);
    second->close();
    ASSERT_SOON(ViewerStage::temporaryPages().isEmpty());
    // Closing deletes the built page but keeps the downloaded PDF.
    EXPECT_TRUE(QFile::exists(downloaded));
}

TEST(PdfViewers, AndroidHandsACopyToTheSystemsViewerAndDeletesItWhenTheUserLeavesIt)
{
    ViewerStage stage("android-tablet");
    SimulatedPdfViewer* system = device(stage).simulatedPdfViewer();
    ASSERT_TRUE(Content::view(Content::withId("pdf_breeze_sheet")));
    // The PDF is shown outside the app, so no full-screen viewer of its own may open.
    EXPECT_EQ(AFullScreenPopUp::currentInstance(), nullptr);
    ASSERT_SOON(system->shownFile() == PdfClient::copyPath());
    EXPECT_EQ(readFile(PdfClient::copyPath()), readFile(cachedPath("file_breeze_sheet")));
    // Plays the user's return from the system's viewer, which is the moment the copy may be
    // deleted.
    system->leave();
    ASSERT_SOON(!QFile::exists(PdfClient::copyPath()));

    // The next PDF replaces the copy.
    ASSERT_TRUE(Content::view(Content::withId("pdf_breeze_sheet")));
    ASSERT_SOON(system->shownFile() == PdfClient::copyPath());
    ASSERT_TRUE(Content::view(Content::withId("pdf_gale_sheet")));
    // Both PDFs are copied to the same path, so the path alone cannot tell which one is shown; the
    // bytes must match too.
    ASSERT_SOON(system->shownFile() == PdfClient::copyPath()
                && readFile(PdfClient::copyPath()) == readFile(cachedPath("file_gale_sheet")));

    // A remote PDF that the server refuses ends in its alert, and leaves no copy.
    const QString address = servedPdf(stage, "file_gale_sheet");
    ASSERT_TRUE(stage.server().setFault(QUrl(address).path().mid(1), LibraryServer::Fault::ServerError));
    PdfClient::openUrl(address);
    ASSERT_SOON(!stage.ui().alerts.isEmpty());
    EXPECT_THAT(stage.ui().alerts, testing::ElementsAre("dialog_title_load_external_file_error"));
    // The copy of the PDF shown before must be gone as well, not just the refused one.
    EXPECT_FALSE(QFile::exists(PdfClient::copyPath()));
    PdfClient::openUrl(address);
    // The shown path may still be that of the earlier PDF, so the file must also exist again,
    // which the check above found missing.
    ASSERT_SOON(system->shownFile() == PdfClient::copyPath() && QFile::exists(PdfClient::copyPath()));
}

TEST(PdfViewers, AnIpadShowsThePdfAndPrintsItInPrintMode)
{
    ViewerStage stage("ios-tablet");
    SimulatedPrintService* printer = device(stage).simulatedPrint();
    ASSERT_TRUE(Content::view(Content::withId("pdf_breeze_sheet")));
    auto* viewer = stage.current<PdfPopUp>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_SOON(viewer->webView()->url() == QUrl::fromLocalFile(cachedPath("file_breeze_sheet")));
    // Opening a PDF normally must not bring up the print dialog; only the print mode below does.
    EXPECT_FALSE(printer->openDialog());

    PdfModel print;
    print.contentId = "pres_breeze";
    print.setResource("file_breeze_print");
    auto* printing = PdfPopUp::show(print, true);
    // The print viewer takes the place of the first one, which ends and records that one's viewing
    // at once.
    EXPECT_TRUE(ViewerStage::tracked().contains("290 pdf_breeze_sheet"));
    ASSERT_SOON(printer->openDialog().has_value());
    EXPECT_EQ(printer->openDialog()->document, QUrl::fromLocalFile(cachedPath("file_breeze_print")));
    // The bar stays at the top, without sharing, and the page lies below it.
    EXPECT_EQ(printing->header()->y(), 0);
    EXPECT_EQ(printing->header()->buttons() & WebViewPopUpHeader::Share, 0);
    EXPECT_NE(printing->header()->buttons() & WebViewPopUpHeader::Print, 0);
    // The page starts where the bar ends, so the bar, which stays in print mode, covers none of
    // it.
    EXPECT_EQ(printing->webView()->y(), printing->header()->height());
    stage.scene().keepScreenshot("pdf-print-ipad");
    // Neither the keys that toggle a bar nor a dialog move it, freeze or dim the document.
    printer->closeDialog(true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Menu})
        stage.scene().key(key);
    UserInterface::instance().showAlert(
        {"dialog_title_update_running", "dialog_description_update_running", {}, false});
    // Waits for as long as a bar needs to start and finish sliding. Checked earlier, the bar could
    // still be at 0 just because its movement had not begun.
    runEventsFor(AWebViewPopUp::SHOW_DELAY + AWebViewPopUp::SHOW_DURATION);
    EXPECT_EQ(printing->header()->y(), 0);
    EXPECT_TRUE(printing->header()->isVisible());
    EXPECT_FALSE(printing->webView()->isFreezed());
    EXPECT_EQ(printing->webView()->opacity(), 1);
    EXPECT_EQ(stage.runtime().frames().frameRate(), FrameClock::DEFAULT_FRAME_RATE);
    // The reopened viewer has the same type as this one, so the wait below also compares the
    // pointers; the type alone would not prove a reopening.
    printing->close();
    // The PDF that it displaced opens again.
    ASSERT_SOON(stage.current<PdfPopUp>() != nullptr && stage.current<PdfPopUp>() != printing);
}
