#include "ViewerStage.h"
#include "core/Cache.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedPrintService.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/popups/FxListRenderer.h"
#include "ui/popups/FxListScreen.h"
#include "ui/popups/PdfPopUp.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/popups/PresentationPopUpHeaderListRenderer.h"
#include "ui/popups/UrlPopUp.h"

#include <QQuickWindow>

namespace {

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

/// The renderer of a list's row `index`; the renderers hang in the item tree only.
template <typename Renderer>
QQuickItem* shownRenderer(QQuickItem* item, int index)
{
    auto* renderer = qobject_cast<Renderer*>(item);
    if (renderer && renderer->index() == index && renderer->isVisible())
        return renderer;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = shownRenderer<Renderer>(child, index))
            return found;
    }
    return nullptr;
}

QQuickItem* thumbnail(QQuickItem* item, int index)
{
    return shownRenderer<PresentationPopUpHeaderListRenderer>(item, index);
}

/// Keeps the settings records that the page is given from now on.
void watchSettings(ViewerStage& stage, AWebViewPopUp* viewer)
{
    // Read as the page reads a parameter: the text, or a record's "value", holding the record's JSON.
    EXPECT_EQ(stage.probe(viewer,
                          "(function () { window.givenSettings = [];"
                          " var apply = qyv.setPresentationSettings;"
                          " qyv.setPresentationSettings = function (parameter) { var record = parameter;"
                          " try { record = JSON.parse(record); } catch (error) {}"
                          " if (record && typeof record === 'object' && 'value' in record)"
                          " record = record.value;"
                          " if (typeof record === 'string') record = JSON.parse(record);"
                          " window.givenSettings.push(record); apply(parameter); }; return 1; })()"),
              "1");
}

/// The last settings record that the page was given, as "delay shuffle effect", and how the page's deck
/// shows its transitions; "none" before any record.
QString givenSettings(ViewerStage& stage, AWebViewPopUp* viewer)
{
    return stage
        .probe(viewer, "(function () { var all = window.givenSettings; if (!all.length) return 'none';"
                       " var last = all[all.length - 1]; return last.autoPlayDelay + ' ' + last.shuffle + ' '"
                       " + last.fx + ' ' + document.getElementById('deck').className; })()")
        .value_or("no page");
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
    runEventsFor(1s);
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

TEST(PresentationViewer, GivesThePageItsSettingsEachTimeTheBarHasGone)
{
    ViewerStage stage("desktop");
    FxListScreen::setSelectedFx(FxListScreen::FX_SLIDE);
    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    PresentationPopUp* viewer = stage.current<PresentationPopUp>();
    ASSERT_NE(viewer, nullptr);
    PageWatch page(viewer);
    ASSERT_TRUE(page.waitForLoad());
    watchSettings(stage, viewer);
    WebViewPopUpHeader* bar = viewer->header();

    // A click on the right of the page pages on and gives the page the keyboard; an arrow typed there
    // pages on in the page and reaches the app as well, whose strip follows it.
    const WebView* shown = viewer->webView();
    stage.scene().click(QuickScene::pointIn(shown, QPointF(shown->width() * 0.75, shown->height() / 2)));
    ASSERT_SOON(viewer->presentationHeader()->selectedIndex() == 1);
    stage.scene().key(Qt::Key_Right);
    ASSERT_SOON(page.calls.contains("setKeyCode 39"));
    ASSERT_SOON(viewer->presentationHeader()->selectedIndex() == 2);
    // Once: the app does not page as well.
    runEventsFor(500ms);
    EXPECT_EQ(stage.probe(viewer, "qyv.currentIndex()"), "2");

    // Autoplay at the slider's least delay: nothing reaches the page until the bar has gone, and then the
    // page moves on by itself.
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    stage.scene().click(button(bar, "autoPlayButton"));
    QQuickItem* slider = button(bar, "autoPlaySlider");
    ASSERT_SOON(slider->isVisible() && slider->width() > 0);
    stage.scene().click(QuickScene::pointIn(slider, QPointF(1, slider->height() / 2)));
    EXPECT_EQ(bar->sliderValue(), 1);
    EXPECT_EQ(givenSettings(stage, viewer), "none");
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barHidden(viewer));
    ASSERT_SOON(givenSettings(stage, viewer) == "1 false slide fx-slide");
    ASSERT_SOON(stage.probe(viewer, "qyv.currentIndex()") != "2");

    // Fade, picked in the effects list at its button, raises the delay while autoplay runs.
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    stage.scene().click(button(bar, "fxButton"));
    ASSERT_SOON(stage.root().callout && stage.root().callout->isOpen()
                && shownRenderer<FxListRenderer>(stage.root().callout, 1));
    stage.scene().click(shownRenderer<FxListRenderer>(stage.root().callout, 1));
    ASSERT_SOON(!stage.root().callout || !stage.root().callout->isOpen());
    EXPECT_EQ(bar->sliderValue(), 5);
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barHidden(viewer));
    ASSERT_SOON(givenSettings(stage, viewer) == "5 false fade fx-fade");

    // Shuffle slides again.
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    stage.scene().click(button(bar, "shuffleButton"));
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barHidden(viewer));
    ASSERT_SOON(givenSettings(stage, viewer) == "5 true slide fx-slide");
    EXPECT_TRUE(stage.ui().alerts.isEmpty());
}

TEST(PresentationViewer, TheRemoteButtonSubscribesThePageAndAFailureSwitchesItOff)
{
    ViewerStage stage("android-tablet", true, true);
    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    PresentationPopUp* viewer = stage.current<PresentationPopUp>();
    ASSERT_NE(viewer, nullptr);
    PageWatch page(viewer);
    ASSERT_TRUE(page.waitForLoad());
    WebViewPopUpHeader* bar = viewer->header();
    const auto remoteLines = [&stage] {
        QStringList lines = stage.server().logLines().filter("remote user=");
        for (QString& line : lines)
            line = LibraryServer::loggedField(line, "token") + ' '
                   + LibraryServer::loggedField(line, "presentation");
        return lines;
    };

    // On: the server learns of a new token for the presentation, and the page follows it.
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    stage.scene().tap(button(bar, "remoteButton"));
    ASSERT_SOON(bar->remoteActive());
    const QString token = stage.probe(viewer, "qyv.remoteToken()").value_or(QString());
    EXPECT_EQ(token.size(), 32);
    EXPECT_THAT(remoteLines(), testing::ElementsAre(token + " pres_breeze"));
    EXPECT_TRUE(bar->selectedButtons() & WebViewPopUpHeader::Remote);

    // Off: the page leaves the token and the server hears the presentation go.
    stage.scene().tap(button(bar, "remoteButton"));
    ASSERT_SOON(stage.probe(viewer, "String(qyv.remoteToken())") == "null");
    EXPECT_FALSE(bar->remoteActive());
    ASSERT_SOON(remoteLines().size() == 2);
    EXPECT_EQ(remoteLines().last(), token + " ");

    // A refused request turns the button off again, and the page follows nothing.
    ASSERT_TRUE(
        stage.server().setFault("api/remoteControl/setPresentation", LibraryServer::Fault::ServerError));
    stage.scene().tap(button(bar, "remoteButton"));
    EXPECT_TRUE(bar->selectedButtons() & WebViewPopUpHeader::Remote);
    ASSERT_SOON(!(bar->selectedButtons() & WebViewPopUpHeader::Remote));
    EXPECT_FALSE(bar->remoteActive());
    EXPECT_EQ(stage.probe(viewer, "String(qyv.remoteToken())"), "null");
    EXPECT_EQ(remoteLines().size(), 2);
}

TEST(PresentationViewer, TracksNothingOfACustomPresentation)
{
    ViewerStage stage("desktop");
    QVariantMap data = Content::withId("pres_breeze")->dataAs<PresentationModel>()->reduce();
    data["isCustom"] = 1;
    const ContentPtr own = Content::create(QVariantMap{{"id", "custom_tour"},
                                                       {"pId", "-2"},
                                                       {"type", "presentation"},
                                                       {"title", "My tour"},
                                                       {"data", data}},
                                           true);
    const QStringList before = ViewerStage::tracked();
    ASSERT_TRUE(Content::view(own));
    PresentationPopUp* viewer = stage.current<PresentationPopUp>();
    ASSERT_NE(viewer, nullptr);
    PageWatch page(viewer);
    ASSERT_TRUE(page.waitForLoad());
    stage.scene().key(Qt::Key_Right);
    ASSERT_SOON(viewer->presentationHeader()->selectedIndex() == 1);
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    EXPECT_FALSE(button(viewer->header(), "remoteButton")->isVisible());
    stage.scene().click(button(viewer->header(), "closeButton"));
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);
    EXPECT_EQ(ViewerStage::tracked(), before);
}

TEST(PresentationViewer, PrintsOnAnIpadThroughThePdfViewerInPrintMode)
{
    ViewerStage stage("ios-tablet");
    auto* printer = static_cast<SimulatedDevice&>(stage.runtime().device()).simulatedPrint();
    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    PresentationPopUp* viewer = stage.current<PresentationPopUp>();
    ASSERT_NE(viewer, nullptr);
    PageWatch page(viewer);
    ASSERT_TRUE(page.waitForLoad());
    stage.scene().key(Qt::Key_Return);
    ASSERT_SOON(barShown(viewer));
    stage.scene().tap(button(viewer->header(), "printButton"));
    ASSERT_SOON(stage.current<PdfPopUp>() != nullptr);
    EXPECT_TRUE(stage.current<PdfPopUp>()->printMode());
    ASSERT_SOON(printer->openDialog().has_value());
    EXPECT_EQ(printer->openDialog()->document,
              QUrl::fromLocalFile(*Cache::getFileUrlByResKey("file_breeze_print",
                                                             {.nativePath = true, .fallbackToUrl = false})));
}
