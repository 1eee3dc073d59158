#include "core/Cache.h"
#include "core/Content.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "quicksupport/QuickScene.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/Callout.h"
#include "ui/menubar/NativeMenuBar.h"
#include "ui/popups/AWebViewPopUp.h"
#include "ui/popups/FxListScreen.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/popups/PresentationPopUpHeaderListRenderer.h"
#include "ui/popups/UrlPopUp.h"
#include "ui/popups/WebViewPopUpHeader.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "webview/EngineStart.h"

#include <QDir>
#include <QPointer>
#include <QTest>

namespace {

AWebViewPopUp* viewer()
{
    return qobject_cast<AWebViewPopUp*>(AFullScreenPopUp::currentInstance());
}

/// Picks an entry of the desktop menu bar with the mouse, as the user does.
void chooseInBar(ShellApp& app, int menu, const QString& command)
{
    QQuickItem* bar = NativeMenuBar::instance()->barItem();
    ASSERT_NE(bar, nullptr);
    QQuickItem* title = findItem(bar, "menu-" + QString::number(menu));
    ASSERT_NE(title, nullptr);
    app.scene->click(title);
    QQuickItem* entry = nullptr;
    ASSERT_SOON((entry = findItem(bar, "entry-" + command)) && entry->isVisible());
    app.scene->click(entry);
}

/// The strip's thumbnail of that slide, once it is drawn.
QQuickItem* thumbnail(QQuickItem* item, int index)
{
    auto* renderer = qobject_cast<PresentationPopUpHeaderListRenderer*>(item);
    if (renderer && renderer->index() == index && renderer->isVisible())
        return renderer;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = thumbnail(child, index))
            return found;
    }
    return nullptr;
}

/// Counts the loads of a viewer's page.
struct PageLoads
{
    explicit PageLoads(AWebViewPopUp* viewer)
    {
        QObject::connect(viewer->webView(), &WebView::webviewComplete, &context, [this] { ++count; });
    }
    int count = 0;
    QObject context;
};

/// The point of the window at which the page shows the element, from the page's own account of where it
/// lies in its window.
std::optional<QPoint> pointOfElement(AWebViewPopUp* shown, const QString& id)
{
    const std::optional<QString> box =
        evaluateInPage(shown->webView(), QString("(function () { var r = document.getElementById('%1')"
                                                 ".getBoundingClientRect(); return (r.left + r.width / 2) /"
                                                 " innerWidth + ',' + (r.top + r.height / 2) / innerHeight;"
                                                 " })()")
                                             .arg(id));
    if (!box || !box->contains(','))
        return std::nullopt;
    const WebView* page = shown->webView();
    const QPointF inPage(box->section(',', 0, 0).toDouble() * page->width(),
                         box->section(',', 1, 1).toDouble() * page->height());
    return page->mapToScene(inPage).toPoint();
}

bool toolBarShown(AWebViewPopUp* shown)
{
    return shown && shown->menuVisible() && shown->header()->y() == 0 && shown->webView()->showsSnapshot();
}

} // namespace

TEST(ShellViewer, TheMenuBarShowsTheViewersMenuWhileOneIsOpenAndItsCommandsReachIt)
{
    allowSoftwareDrawing();
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    NativeMenuBar* bar = NativeMenuBar::instance();
    ASSERT_TRUE(bar->hasRootMenu());
    EXPECT_FALSE(bar->hasPresentationMenu());

    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    ASSERT_SOON(viewer() && viewer()->isShown());
    EXPECT_TRUE(bar->hasPresentationMenu());
    const QPointer<AWebViewPopUp> shown = viewer();

    // The bar's toggle brings the viewer's tool bar in and takes it out again.
    chooseInBar(app, 1, NativeMenuBar::CMD_TOGGLE_PRESENTATION_MENU);
    EXPECT_TRUE(shown->menuVisible());
    chooseInBar(app, 1, NativeMenuBar::CMD_TOGGLE_PRESENTATION_MENU);
    EXPECT_FALSE(shown->menuVisible());

    // A File command's key equivalent works while the viewer is open: the update's question shows above
    // it, and answering it leaves the viewer as it was.
    ASSERT_SOON(!DownloadQueue::instance()->isRunning());
    app.scene->key(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_SOON(app.top<ConfirmDialog>() != nullptr);
    EXPECT_EQ(app.top<ConfirmDialog>()->title(), Resource::string("dialog_title_update"));
    ASSERT_TRUE(app.settled());
    app.press("cancelButton");
    ASSERT_SOON(app.top<ConfirmDialog>() == nullptr);
    EXPECT_TRUE(shown && shown->isShown());
    EXPECT_EQ(viewer(), shown.data());

    // The pointer resting in the strip above the page, just under the window's menu bar, calls the tool
    // bar too.
    const QPoint top = shown->mapToScene(QPointF(shown->width() / 2, 1)).toPoint();
    ASSERT_GT(top.y(), 1);
    QTest::mouseMove(&app.scene->window(), top - QPoint(0, 20));
    QTest::mouseMove(&app.scene->window(), top);
    ASSERT_SOON(shown->menuVisible());

    chooseInBar(app, 1, NativeMenuBar::CMD_CLOSE_PRESENTATION);
    ASSERT_SOON(shown.isNull() && AFullScreenPopUp::currentInstance() == nullptr);
    EXPECT_FALSE(bar->hasPresentationMenu());
}

class ShellViewerEffects : public testing::TestWithParam<const char*>
{
};

TEST_P(ShellViewerEffects, TheEffectsButtonOpensTheListFromTheCatalogueInTheRootsCallout)
{
    allowSoftwareDrawing();
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app(GetParam(), server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    FxListScreen::setSelectedFx(FxListScreen::FX_SLIDE);

    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    ASSERT_SOON(viewer() && viewer()->isShown());
    // Escape brings the tool bar in.
    app.scene->key(Qt::Key_Escape);
    ASSERT_SOON(viewer()->menuVisible() && viewer()->header()->y() >= 0);
    auto* fxButton = findItem(viewer()->header(), "fxButton");
    ASSERT_NE(fxButton, nullptr);
    ASSERT_TRUE(fxButton->isVisible());
    app.scene->click(fxButton);

    KRV* root = KRV::instance();
    FxListScreen* list = nullptr;
    ASSERT_SOON(root->activeCallout() && root->activeCallout()->isOpen()
                && (list = root->activeCallout()->findChild<FxListScreen*>()) && list->model()
                && list->model()->count() == 2);
    EXPECT_EQ(list->model()->selectedIndex(), 0);
    app.scene->keepScreenshot(QString("viewer-effects-") + GetParam());

    // Picking "Fade" stores it and closes the callout.
    QQuickItem* rows = list->list()->property("contentItem").value<QQuickItem*>();
    QQuickItem* fade = nullptr;
    ASSERT_SOON(rows && rows->childItems().size() >= 2);
    for (QQuickItem* row : rows->childItems())
        if (!fade || row->y() > fade->y())
            fade = row;
    ASSERT_SOON(root->activeCallout()->opacity() == 1);
    app.scene->click(fade);
    ASSERT_SOON(root->activeCallout() == nullptr);
    EXPECT_EQ(FxListScreen::selectedFx(), FxListScreen::FX_FADE);
    viewer()->close();
}

INSTANTIATE_TEST_SUITE_P(Devices, ShellViewerEffects, testing::Values("desktop", "android-tablet"));

class ShellViewerLink : public testing::TestWithParam<const char*>
{
};

TEST_P(ShellViewerLink, APageLinkOpensTheWebPageAndClosingItBringsThePresentationBackAtItsSlide)
{
    allowSoftwareDrawing();
    // The engine's word on its own error page, for the web page that cannot load offline.
    allowWarning("crbug/1173575");
    const QString device = GetParam();
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app(device, server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    ASSERT_SOON(!DownloadQueue::instance()->isRunning() && Cache::getFileByResKey("slide_breeze_4"));
    // Before a customer, offline.
    server.stop();

    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    QPointer<PresentationPopUp> presentation = qobject_cast<PresentationPopUp*>(viewer());
    ASSERT_NE(presentation, nullptr);
    PageLoads loads(presentation);
    ASSERT_SOON(loads.count > 0);
    ASSERT_SOON(evaluateInPage(presentation->webView(), "qyv.currentIndex()") == "0");

    // The Back key brings the tool bar; the strip's last thumbnail takes the page there.
    app.scene->key(Qt::Key_Escape);
    ASSERT_SOON(toolBarShown(presentation));
    QQuickItem* last = nullptr;
    ASSERT_SOON((last = thumbnail(presentation->header(), 3)));
    app.scene->click(last);
    ASSERT_SOON(!presentation->menuVisible() && !presentation->webView()->isFreezed());
    ASSERT_SOON(evaluateInPage(presentation->webView(), "qyv.currentIndex()") == "3");
    app.scene->keepScreenshot("viewer-link-slide-" + device);

    // A tap on the slide's link opens the web page in place of the presentation, which is remembered.
    // The slide has come to rest first.
    runEventsFor(1s);
    const std::optional<QPoint> link = pointOfElement(presentation, "installer-link");
    ASSERT_TRUE(link);
    app.scene->click(*link);
    ASSERT_SOON(qobject_cast<UrlPopUp*>(viewer()) != nullptr);
    ASSERT_SOON(presentation.isNull());
    auto* web = qobject_cast<UrlPopUp*>(viewer());
    ASSERT_SOON(web->header()->title() == "https://valdoro.example/installers");
    ASSERT_SOON(QDir(Cache::userPath()).entryList({"tmp*.html"}, QDir::Files).isEmpty());

    app.scene->key(Qt::Key_Escape);
    ASSERT_SOON(toolBarShown(web));
    app.scene->keepScreenshot("viewer-link-web-" + device);
    QQuickItem* close = web->header()->buttonInstance(WebViewPopUpHeader::Close);
    ASSERT_NE(close, nullptr);
    app.scene->click(close);

    // The presentation comes back at the slide it showed.
    ASSERT_SOON(qobject_cast<PresentationPopUp*>(viewer()) != nullptr);
    presentation = qobject_cast<PresentationPopUp*>(viewer());
    PageLoads again(presentation);
    ASSERT_SOON(again.count > 0);
    EXPECT_EQ(presentation->presentationHeader()->selectedIndex(), 3);
    ASSERT_SOON(evaluateInPage(presentation->webView(), "qyv.currentIndex()") == "3");
    app.scene->keepScreenshot("viewer-link-back-" + device);

    presentation->close();
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);
    ASSERT_SOON(QDir(Cache::userPath()).entryList({"tmp*.html"}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, ShellViewerLink, testing::Values("android-tablet", "android-phone"));

TEST(ShellViewer, ATapOnTheFrozenPageStopsAtTheViewerAndOpensNothingBeneathIt)
{
    allowSoftwareDrawing();
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app("android-phone", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    // The start screen's tiles lie under the viewer.
    QQuickItem* start = nullptr;
    ASSERT_SOON((start = KRV::instance()->startScreen()));
    QList<QQuickItem*> tiles;
    ASSERT_SOON(!(tiles = start->findChildren<QQuickItem*>("tileButton")).isEmpty()
                && tiles.first()->width() > 0);

    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    QPointer<PresentationPopUp> presentation = qobject_cast<PresentationPopUp*>(viewer());
    ASSERT_NE(presentation, nullptr);
    // The Back key brings the tool bar, and the page freezes into its picture.
    app.scene->key(Qt::Key_Back);
    ASSERT_SOON(toolBarShown(presentation));
    const QQuickItem* page = presentation->webView();
    const QRectF header = presentation->header()->mapRectToScene(presentation->header()->boundingRect());
    const QRectF picture = page->mapRectToScene(page->boundingRect());
    int taps = 0;
    for (const QQuickItem* tile : tiles) {
        const QPointF centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
        if (!tile->isVisible() || !picture.contains(centre) || header.contains(centre))
            continue;
        app.scene->tap(centre.toPoint());
        ++taps;
        runPendingEvents();
        ASSERT_EQ(viewer(), presentation.data()) << "a tile beneath took the tap";
        if (presentation->menuVisible())
            continue;
        app.scene->key(Qt::Key_Back);
        ASSERT_SOON(toolBarShown(presentation));
    }
    EXPECT_GT(taps, 0) << "no tile lies under the page";
    presentation->close();
}
