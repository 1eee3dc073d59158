/*
 * Puts a tool bar on a stage by itself, without opening a viewer, drives it through setters,
 * toggles and clicks, and checks its button masks, its layout and the reports it sends. A helper
 * scene owns the bar and turns each report into a text line, so a test can compare a whole
 * sequence in order. The parameterised tests run once for each device name, while the others fix
 * the device whose behaviour they need. The chosen effect is static state of the effects list and
 * outlives a bar, so the test that depends on it sets it before building one.
 */
#include "ViewerStage.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/kit/Callout.h"
#include "ui/popups/FxListRenderer.h"
#include "ui/popups/FxListScreen.h"
#include "ui/popups/PresentationPopUpHeader.h"

#include <QQuickWindow>

namespace {

using Bar = WebViewPopUpHeader;

// Builds a presentation in memory with `slides` numbered slides: 3 gives "slide_0" to "slide_2",
// each with its matching thumb. A custom one differs only in its isCustom flag, which is enough to
// take the remote button away in the rows below.
ContentPtr presentation(int slides, bool custom = false)
{
    QVariantList list;
    for (int i = 0; i < slides; ++i)
        list.append(QVariantMap{{"html", QString("slide_%1").arg(i)}, {"thumb", QString("thumb_%1").arg(i)}});
    return Content::create(QVariantMap{{"id", "deck"},
                                       {"type", "presentation"},
                                       {"title", "Deck"},
                                       {"share", 1},
                                       {"data", QVariantMap{{"slides", list}, {"isCustom", custom ? 1 : 0}}}},
                           true);
}

// Content that is not a presentation, so the bar must offer neither autoplay, shuffle, effects nor
// remote for it.
ContentPtr movie()
{
    return Content::create(
        QVariantMap{
            {"id", "film"}, {"type", "movie"}, {"share", 1}, {"data", QVariantMap{{"resource", "m"}}}},
        true);
}

/// A bar on the stage, with what it reported as lines.
struct BarScene
{
    // The connection captures this scene's address, so a BarScene has to stay where it was built
    // and must not be copied. It is made after the stage and therefore destroyed before it.
    explicit BarScene(ViewerStage& stage)
    {
        bar = stage.scene().add(new PresentationPopUpHeader);
        bar->setWidth(stage.scene().root()->width());
        QObject::connect(bar, &Bar::reported, bar,
                         [this](Bar::Event event, int value) { events.append(name(event, value)); });
    }
    // Deleting the bar here gives each loop pass a fresh one on the same stage. The event list
    // still exists at this point, as members are destroyed after the destructor's body.
    ~BarScene() { delete bar; }

    // Only the start of autoplay keeps its value, so a delay of 5 reads "autoPlayOn 5". Events
    // without a case of their own, such as those of the remote button, become "other" and can be
    // counted but not told apart.
    static QString name(Bar::Event event, int value)
    {
        switch (event) {
        case Bar::Event::AutoPlayOn:
            return QString("autoPlayOn %1").arg(value);
        case Bar::Event::AutoPlayOff:
            return "autoPlayOff";
        case Bar::Event::ShuffleOn:
            return "shuffleOn";
        case Bar::Event::ShuffleOff:
            return "shuffleOff";
        case Bar::Event::FxSelection:
            return "fxSelection";
        case Bar::Event::FullScreenOn:
            return "fullScreenOn";
        case Bar::Event::FullScreenOff:
            return "fullScreenOff";
        case Bar::Event::Close:
            return "close";
        default:
            return "other";
        }
    }

    QQuickItem* button(const QString& name) const { return findItem(bar->view(), name); }

    PresentationPopUpHeader* bar;
    QStringList events;
};

// One case of the button table: setUp prepares a new bar, and the two masks say which buttons it
// must then show on a tablet or desktop and on a phone. Buttons that depend on the device alone
// are left out of the masks and added by the test.
struct Row
{
    const char* name;
    std::function<void(Bar&)> setUp;
    int tablet;
    int phone;
};

} // namespace

class ToolBar : public testing::TestWithParam<const char*>
{
};

// One device a process: the environment keeps the device class it found first.
INSTANTIATE_TEST_SUITE_P(Devices, ToolBar,
                         testing::Values("android-tablet", "android-phone", "desktop", "ios-tablet"),
                         [](const auto& info) { return QString(info.param).remove('-').toStdString(); });

// Compares the complete mask, so a button too many fails as well as a missing one.
TEST_P(ToolBar, ShowsTheButtonsThatTheDeviceTheEditionAndTheContentAllow)
{
    const QString device = GetParam();
    ViewerStage stage(device, false);
    const bool desktop = device == "desktop";
    const bool ios = device.startsWith("ios");
    // Printing is the device's, and the desktop's full screen is its own.
    const int extra = (desktop ? Bar::FullScreen : 0);
    const int print = ios ? Bar::Print : 0;
    const int presentationButtons = Bar::AutoPlay | Bar::Share | Bar::Remote | Bar::Close;
    const std::vector<Row> rows{
        {"no content", [](Bar&) {}, Bar::Close, Bar::Close},
        {"100 slides",
         [](Bar& bar) {
             // The largest deck that still gets shuffle and effects on a tablet. The next row, one
             // slide longer, loses both, and phones show them for neither.
             bar.setContent(presentation(100));
             bar.setShareable(true);
         },
         presentationButtons | Bar::Shuffle | Bar::Fx, presentationButtons},
        {"101 slides",
         [](Bar& bar) {
             bar.setContent(presentation(101));
             bar.setShareable(true);
         },
         presentationButtons, presentationButtons},
        {"custom, not shareable", [](Bar& bar) { bar.setContent(presentation(3, true)); },
         Bar::AutoPlay | Bar::Shuffle | Bar::Fx | Bar::Close, Bar::AutoPlay | Bar::Close},
        {"custom, shareable",
         [](Bar& bar) {
             bar.setContent(presentation(3, true));
             bar.setShareable(true);
         },
         Bar::AutoPlay | Bar::Shuffle | Bar::Fx | Bar::Share | Bar::Close,
         Bar::AutoPlay | Bar::Share | Bar::Close},
        {"presentation as a PDF",
         [](Bar& bar) {
             bar.setContent(presentation(3));
             bar.setPdfMode(true);
         },
         Bar::Close, Bar::Close},
        {"movie, printable",
         [](Bar& bar) {
             bar.setContent(movie());
             bar.setShareable(true);
             bar.setPrintable(true);
         },
         Bar::Share | Bar::Close | print, Bar::Share | Bar::Close | print},
        {"navigation and save",
         [](Bar& bar) {
             // Save is expected in the tablet mask only; a phone keeps Back and Close.
             bar.setNavigatable(true);
             bar.setCanGoBack(true);
             bar.setSaveable(true);
         },
         Bar::Back | Bar::Save | Bar::Close, Bar::Back | Bar::Close},
    };
    for (const Row& row : rows) {
        BarScene scene(stage);
        row.setUp(*scene.bar);
        // For the empty bar this gives Close alone on a tablet, and Close with FullScreen on the
        // desktop.
        const int expected = (Environment::isPhone() ? row.phone : row.tablet) | extra;
        EXPECT_EQ(scene.bar->buttons(), expected) << row.name;
        // The bar must answer for the device too: after setPrintable(true) in the movie row it is
        // printable on iOS but still not on Android or the desktop.
        EXPECT_EQ(scene.bar->printable(), ios && row.tablet & Bar::Print) << row.name;
    }
}

TEST_P(ToolBar, CutsLongTitlesOnPhonesOnly)
{
    ViewerStage stage(GetParam(), false);
    BarScene scene(stage);
    // This title has 21 characters and the limit is 20: a phone keeps the first 17 and adds three
    // dots, which makes 20 again. The next title has exactly 20 and stays whole.
    scene.bar->setTitle("Twenty-one characters");
    EXPECT_EQ(scene.bar->shownTitle(),
              Environment::isPhone() ? "Twenty-one charac..." : "Twenty-one characters");
    scene.bar->setTitle("Twenty characters ok");
    EXPECT_EQ(scene.bar->shownTitle(), "Twenty characters ok");
    // An empty title is ignored, and the previous one stays on show.
    scene.bar->setTitle("");
    EXPECT_EQ(scene.bar->shownTitle(), "Twenty characters ok");
}

TEST_P(ToolBar, GivesTheSliderHalfTheRowsFreeWidthAndAllOfItOnPhones)
{
    ViewerStage stage(GetParam(), false);
    // A short title leaves free width beside it, and one of 8 repeats competes with the buttons
    // for room.
    const std::vector<QString> titles{"Deck", QString("A title that goes on ").repeated(8)};
    for (const QString& text : titles) {
        BarScene scene(stage);
        scene.bar->setTitle(text);
        scene.bar->setContent(presentation(4));
        scene.bar->toggle(Bar::AutoPlay);
        stage.scene().grab();
        const QQuickItem* row = scene.button("buttons");
        const QQuickItem* slider = scene.button("autoPlaySlider");
        const QQuickItem* title = scene.button("title");
        ASSERT_TRUE(slider->isVisible()) << text.toStdString();
        EXPECT_GT(slider->width(), dip(40)) << text.toStdString();
        // What the slider leaves of the free width lies between the title's room and the row.
        const qreal rowStart = scene.bar->paddingLeft() + scene.bar->titleRoom();
        // Off phones the slider takes half of the free width, so the other half, equally wide,
        // must lie before the row: of 300 free, 150 go to the slider and 150 stay. On phones
        // nothing is left over. The tolerance of 1 absorbs rounding.
        EXPECT_NEAR(row->x() - rowStart, Environment::isPhone() ? 0 : slider->width(), 1)
            << text.toStdString();
        // A visible title has to end at least one gap before the row. A hidden one must reserve no
        // room, or the free width above would be counted wrongly.
        if (title->isVisible())
            EXPECT_LE(title->x() + title->width() + scene.bar->gap(), row->x() + 1) << text.toStdString();
        else
            EXPECT_EQ(scene.bar->titleRoom(), 0) << text.toStdString();
    }
}

TEST(ToolBarEffects, ShuffleAndTheEffectRaiseTheDelayButNeverStartAutoplay)
{
    ViewerStage stage("android-tablet", false);
    FxListScreen::setSelectedFx(FxListScreen::FX_FADE);
    BarScene scene(stage);
    scene.bar->setContent(presentation(4));
    stage.scene().grab();
    // Fade is already chosen when the bar is built, so the slider starts at 5 without any toggle.
    EXPECT_EQ(scene.bar->sliderValue(), 5);

    scene.bar->toggle(Bar::AutoPlay);
    // The slider may go below 5 while Fade is chosen; the delay is raised only when shuffle or an
    // effect is switched on.
    scene.bar->slide(3);
    scene.bar->toggle(Bar::Shuffle);
    // The first two lines come from autoplay and the slider, the other four from shuffle: it
    // changes the effect to Slide and lifts the delay from 3 to 5. Autoplay is running, so the new
    // delay is reported.
    EXPECT_THAT(scene.events, testing::ElementsAre("autoPlayOn 5", "autoPlayOn 3", "fxSelection", "shuffleOn",
                                                   "autoPlayOn 5", "fxSelection"));
    EXPECT_EQ(FxListScreen::selectedFx(), FxListScreen::FX_SLIDE);
    scene.events.clear();
    scene.bar->toggle(Bar::Shuffle);
    EXPECT_THAT(scene.events, testing::ElementsAre("shuffleOff", "fxSelection"));
    // Switching shuffle off lowers nothing: the minimum is 1, but the value stays at the raised 5.
    EXPECT_EQ(scene.bar->sliderMinimum(), 1);
    EXPECT_EQ(scene.bar->sliderValue(), 5);

    // With autoplay off, choosing "Fade" in the effects callout raises the delay and reports no start.
    scene.bar->slide(2);
    // Autoplay is still on from above, so this toggle stops it. The events are cleared afterwards
    // to leave only what the effects list causes.
    scene.bar->toggle(Bar::AutoPlay);
    scene.events.clear();
    stage.scene().grab();
    stage.scene().click(scene.button("fxButton"));
    ASSERT_SOON(stage.root().callout && stage.root().callout->isOpen());
    FxListScreen* list = nullptr;
    // The list is looked up again on each try, because the callout can be open before its model is
    // filled.
    ASSERT_SOON((list = stage.root().callout->findChild<FxListScreen*>()) && list->model()
                && list->model()->count() == 2);
    EXPECT_EQ(list->model()->selectedIndex(), 0);
    stage.scene().keepScreenshot("effects-list-tablet");
    // Picking the effect already chosen leaves the list open; the other closes it.
    list->model()->tap(0);
    runPendingEvents();
    EXPECT_TRUE(stage.root().callout && stage.root().callout->isOpen());
    list->model()->tap(1);
    ASSERT_SOON(scene.events.contains("fxSelection"));
    EXPECT_EQ(FxListScreen::selectedFx(), FxListScreen::FX_FADE);
    EXPECT_EQ(scene.bar->sliderValue(), 5);
    EXPECT_THAT(scene.events, testing::ElementsAre("fxSelection"));

    // With shuffle on, the list offers "Slide" alone, chosen. The effects button is still selected: one
    // tap deselects it, the next opens the list again.
    scene.bar->toggle(Bar::Shuffle);
    stage.scene().click(scene.button("fxButton"));
    stage.scene().click(scene.button("fxButton"));
    ASSERT_SOON(stage.root().callout && stage.root().callout->isOpen());
    // The earlier list belonged to a callout that has closed, so the pointer must be fetched anew.
    ASSERT_SOON((list = stage.root().callout->findChild<FxListScreen*>()) && list->model()
                && list->model()->count() == 1);
    EXPECT_EQ(list->model()->at(0).label, "Slide");
    EXPECT_EQ(list->model()->selectedIndex(), 0);
    stage.root().closeCallout();
}

TEST(ToolBarFullScreen, OnAndOffAgainAtOnceLeavesFullScreenAndCloseLeavesItFirst)
{
    ViewerStage stage("desktop", false);
    BarScene scene(stage);
    scene.bar->toggle(Bar::FullScreen);
    scene.bar->toggle(Bar::FullScreen);
    // Waits past the delay, so that a start still pending from the first toggle would show up.
    // Only the switch off may be reported.
    runEventsFor(Bar::FULL_SCREEN_DELAY + 150ms);
    EXPECT_THAT(scene.events, testing::ElementsAre("fullScreenOff"));
    EXPECT_FALSE(stage.scene().window().windowStates() & Qt::WindowFullScreen);

    scene.events.clear();
    scene.bar->toggle(Bar::FullScreen);
    ASSERT_SOON(scene.events.contains("fullScreenOn"));
    scene.bar->press(Bar::Close);
    // Closing while in full screen reports leaving it before the close itself, and the button ends
    // up deselected.
    EXPECT_THAT(scene.events, testing::ElementsAre("fullScreenOn", "fullScreenOff", "close"));
    EXPECT_FALSE(scene.bar->selectedButtons() & Bar::FullScreen);
}

TEST(ToolBarRemote, TheViewerSwitchesTheRemoteButtonOffWithoutAReport)
{
    ViewerStage stage("android-tablet", false);
    BarScene scene(stage);
    scene.bar->setContent(presentation(2));
    scene.bar->setShareable(true);
    scene.bar->toggle(Bar::Remote);
    scene.bar->setRemoteActive(false);
    EXPECT_FALSE(scene.bar->selectedButtons() & Bar::Remote);
    EXPECT_EQ(scene.bar->overlayOpacity(), 0);
    scene.bar->setRemoteActive(true);
    ASSERT_SOON(scene.bar->overlayOpacity() > 0.1);
    // The one report is that of the user's toggle; neither call of setRemoteActive adds another.
    EXPECT_EQ(scene.events.size(), 1);
}

TEST(SlideStrip, MarksTheSlideShownAndReportsOnlyAnotherOne)
{
    ViewerStage stage("android-phone", false);
    BarScene scene(stage);
    QList<int> reported;
    QObject::connect(scene.bar, &PresentationPopUpHeader::slideIndexChange, scene.bar,
                     [&](int index) { reported.append(index); });
    const ContentPtr deck = presentation(12);
    scene.bar->setContent(deck);
    scene.bar->setPresentation(*deck->dataAs<PresentationModel>());
    stage.scene().grab();
    // The first slide is marked from the start, before the page reports any, and stays so when the
    // viewer hands the presentation over again.
    EXPECT_EQ(scene.bar->slides()->selectedIndex(), 0);
    scene.bar->setPresentation(*deck->dataAs<PresentationModel>());
    EXPECT_EQ(scene.bar->selectedIndex(), 0);
    EXPECT_EQ(scene.bar->slides()->selectedIndex(), 0);
    EXPECT_EQ(scene.bar->stripHeight(), dip(PresentationPopUpHeader::LIST_HEIGHT_PHONE));
    // Any index below the first slide becomes -1, meaning no slide is marked.
    scene.bar->setSelectedIndex(-5);
    EXPECT_EQ(scene.bar->selectedIndex(), -1);
    EXPECT_EQ(scene.bar->slides()->selectedIndex(), -1);
    // With 12 slides the last index is 11, so 12 is just past the end and the strip marks nothing.
    scene.bar->setSelectedIndex(12);
    EXPECT_EQ(scene.bar->slides()->selectedIndex(), -1);
    scene.bar->setSelectedIndex(2);
    // Tapping the slide already marked reports nothing, and neither did the setSelectedIndex calls
    // before it. This keeps a slide reported by the page from being sent back as a jump.
    scene.bar->slides()->tap(2);
    EXPECT_TRUE(reported.isEmpty());
    scene.bar->slides()->tap(9);
    EXPECT_THAT(reported, testing::ElementsAre(9));
    EXPECT_TRUE(reported.size() == 1);
}
