#include "ViewerStage.h"
#include "core/Cache.h"
#include "support/Test.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/popups/PresentationPopUpHeaderListRenderer.h"
#include "ui/popups/UrlPopUp.h"

#include <QQuickWindow>

namespace {

/// The part of that name, through the item tree, where the bar's repeated buttons lie.
QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* child : root ? root->childItems() : QList<QQuickItem*>()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem* button(WebViewPopUpHeader* bar, const QString& name)
{
    return bar ? findItem(bar->view(), name) : nullptr;
}

/// The tool bar has slid in and stands still.
bool barShown(AWebViewPopUp* viewer)
{
    return viewer && viewer->menuVisible() && viewer->header()->y() == 0
           && viewer->webView()->showsSnapshot();
}

/// The tool bar has gone and the live page shows, with no shadow of the bar over its top.
bool barHidden(AWebViewPopUp* viewer)
{
    const QQuickItem* shadow = button(viewer->header(), "shadow");
    return viewer && !viewer->menuVisible() && !viewer->webView()->isFreezed()
           && viewer->header()->y() == -viewer->header()->height() && shadow && !shadow->isVisible();
}

/// The strip's renderers hang in the item tree only.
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

} // namespace

TEST(PresentationViewer, PagesJumpsByTheStripGoesFullScreenFollowsTheLinkAndComesBackToTheSlide)
{
    ViewerStage stage("desktop");
    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    PresentationPopUp* viewer = stage.current<PresentationPopUp>();
    ASSERT_NE(viewer, nullptr);
    const QPointer<PresentationPopUp> first = viewer;
    PageWatch page(viewer);
    ASSERT_TRUE(page.waitForLoad());
    EXPECT_EQ(stage.probe(viewer, "qyv.slideCount() + ':' + qyv.currentIndex()"), "4:0");
    EXPECT_THAT(ViewerStage::tracked(), testing::ElementsAre("200 pres_breeze", "210 slide_breeze_1"));
    EXPECT_TRUE(barHidden(viewer));
    EXPECT_EQ(stage.runtime().frames().frameRate(), AWebViewPopUp::REDUCED_FRAMERATE);
    // The app's own frames run slowly; the page draws at its own pace.
    stage.probe(viewer, "(function () { window.framesDrawn = 0; (function count() { ++window.framesDrawn;"
                        " requestAnimationFrame(count); })(); return 1; })()");
    (void)waitUntil([] { return false; }, 1s);
    EXPECT_GT(stage.probe(viewer, "window.framesDrawn").value_or("0").toInt(),
              3 * AWebViewPopUp::REDUCED_FRAMERATE);
    // A swipe with the mouse over a slide's picture pages, rather than dragging the picture away.
    EXPECT_EQ(stage.probe(viewer,
                          "(function () { var drag = new DragEvent('dragstart', {bubbles: true,"
                          " cancelable: true}); document.querySelector('.slide img').dispatchEvent(drag);"
                          " return drag.defaultPrevented; })()"),
              "true");

    // The arrow goes to the page, which reports the slide it shows.
    stage.scene().key(Qt::Key_Right);
    ASSERT_SOON(viewer->presentationHeader()->selectedIndex() == 1);
    EXPECT_EQ(stage.probe(viewer, "qyv.currentIndex()"), "1");
    EXPECT_TRUE(ViewerStage::tracked().contains("210 slide_breeze_2"));

    // Return brings the tool bar over the frozen page; a thumbnail jumps there and the bar goes.
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    EXPECT_EQ(viewer->webView()->opacity(), AWebViewPopUp::DIMMED);
    EXPECT_NE(stage.runtime().frames().frameRate(), AWebViewPopUp::REDUCED_FRAMERATE);
    stage.scene().keepScreenshot("presentation-viewer-desktop");
    ASSERT_NE(thumbnail(viewer->header(), 3), nullptr);
    stage.scene().click(thumbnail(viewer->header(), 3));
    ASSERT_SOON(barHidden(viewer));
    EXPECT_EQ(stage.probe(viewer, "qyv.currentIndex()"), "3");
    EXPECT_EQ(viewer->lastSlideIndex(), 3);

    // Full screen reloads the page, which is told its slide again.
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    const int loads = page.loads;
    stage.scene().click(button(viewer->header(), "fullScreenButton"));
    ASSERT_TRUE(page.waitForLoad(loads));
    ASSERT_SOON(barHidden(viewer));
    ASSERT_SOON(stage.probe(viewer, "qyv.currentIndex()") == "3");

    // The link opens the web page over the presentation, which closes and is remembered.
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    stage.scene().click(button(viewer->header(), "uriButton"));
    ASSERT_SOON(stage.current<UrlPopUp>() != nullptr);
    EXPECT_TRUE(stage.ui().actions.last().startsWith("url#"));
    EXPECT_TRUE(ViewerStage::tracked().contains("290 pres_breeze"));
    ASSERT_SOON(ViewerStage::temporaryPages().isEmpty());

    // Closing the web page brings the presentation back at the slide it showed.
    UrlPopUp* web = stage.current<UrlPopUp>();
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(web));
    stage.scene().click(button(web->header(), "closeButton"));
    ASSERT_SOON(stage.current<PresentationPopUp>() != nullptr);
    PresentationPopUp* again = stage.current<PresentationPopUp>();
    // A new viewer: the first one is gone, whatever address the new one took.
    EXPECT_TRUE(first.isNull());
    PageWatch reopened(again);
    ASSERT_TRUE(reopened.waitForLoad());
    EXPECT_EQ(again->presentationHeader()->selectedIndex(), 3);
    EXPECT_EQ(stage.probe(again, "qyv.currentIndex()"), "3");
    EXPECT_TRUE(QString::fromUtf8(readFile(again->pageUrl()->toLocalFile()))
                    .contains("jsSetPageQyvLaunchIndex = 3;"));

    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(again));
    stage.scene().click(button(again->header(), "closeButton"));
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);
    ASSERT_SOON(ViewerStage::temporaryPages().isEmpty());
    EXPECT_EQ(stage.runtime().frames().frameRate(), FrameClock::DEFAULT_FRAME_RATE);
    EXPECT_TRUE(stage.ui().alerts.isEmpty());
}
