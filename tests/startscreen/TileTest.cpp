/*
 * Tests tiles, the tappable image loader and the start screen's data at their edges. The first
 * test gives tiles records and reads back their labels and signals. The second plays touches step
 * by step, drawing a frame after each move so that the moves stay separate. The last feeds
 * start-screen data of many shapes into the static state of StartScreen, then builds and taps a
 * screen from each, so its cases run one after another on shared state.
 */
#include "TestRoot.h"
#include "core/Resource.h"
#include "support/Test.h"
#include "ui/AppStage.h"
#include "ui/startscreen/ExtImageLoader.h"
#include "ui/startscreen/StartScreenActionTile.h"
#include "ui/startscreen/StartScreenImageTile.h"
#include "ui/startscreen/StartScreenLayouter.h"

#include <QSignalSpy>

namespace {

QString textOf(const QQuickItem* tile, const char* name)
{
    const auto* label = tile->findChild<QQuickItem*>(name);
    return label ? label->property("text").toString() : "<none>";
}

/// Waits until the window has drawn a frame, which delivers the touches held for it.
void nextFrame(QQuickWindow& window)
{
    bool drawn = false;
    const QMetaObject::Connection connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
    // Asks for a frame explicitly, since a window with nothing to redraw may not swap one and the
    // wait would run out.
    window.update();
    EXPECT_TRUE(waitUntil([&] { return drawn; }, 2s));
    // The lambda writes to a local variable, so the connection must not outlive this call.
    QObject::disconnect(connection);
}

} // namespace

TEST(StartScreenTile, ShowsItsRecordAndReportsATapAnywhereOnIt)
{
    AppStage app;
    auto* image = app.scene().add(new StartScreenImageTile);
    image->setSize({400, 300});
    // The image key names no file, and icon and subtitle are absent, so one record covers a
    // picture that can't be found and fields that aren't there.
    const StartScreenTileData record{"no_such_file", std::nullopt, "dialog_title_editor_not_available",
                                     std::nullopt, "app://pres_breeze"};
    image->setData(record);
    app.settle();
    EXPECT_EQ(image->title(), Resource::string("dialog_title_editor_not_available"));
    EXPECT_EQ(textOf(image, "title"), image->title());
    // Without a subtitle the line stays empty and the title keeps its place; a file that is not there
    // leaves the picture empty and the layout as it was.
    EXPECT_EQ(textOf(image, "subtitle"), "");
    EXPECT_EQ(image->imageSource(), "");
    const auto* footer = image->findChild<QQuickItem*>("footer");
    ASSERT_NE(footer, nullptr);
    // The height comes from the icon and a gap on either side of it, not from the texts, which is
    // why an absent subtitle doesn't move anything.
    EXPECT_EQ(footer->height(), StartScreenImageTile::ICON_HEIGHT() + 2 * StartScreenImageTile::GAPS());

    QSignalSpy taps(image, &AStartScreenTile::triggered);
    // Clicks three different children; each click has to arrive as one signal of the tile itself,
    // hence the count of three.
    for (const char* part : {"picture", "title", "footer"})
        app.scene().click(image->findChild<QQuickItem*>(part));
    ASSERT_EQ(taps.size(), 3);
    // The signal carries the whole record, so a listener needs no access to the tile.
    EXPECT_EQ(taps.last().first().value<StartScreenTileData>(), record);

    // No record clears an image tile; an action tile keeps what it showed.
    image->setData(std::nullopt);
    app.settle();
    EXPECT_EQ(textOf(image, "title"), "");
    auto* action = app.scene().add(new StartScreenActionTile);
    action->setSize({200, 100});
    action->setData(StartScreenTileData{std::nullopt, std::nullopt, "dialog_title_editor_not_available",
                                        std::nullopt, "action://editor"});
    app.settle();
    // Unlike the image tile above, this one must still show its title after the record is cleared.
    action->setData(std::nullopt);
    app.settle();
    EXPECT_EQ(textOf(action, "title"), Resource::string("dialog_title_editor_not_available"));
    // A tile without a record reports nothing.
    QSignalSpy emptyTaps(image, &AStartScreenTile::triggered);
    app.scene().click(image);
    EXPECT_EQ(emptyTaps.size(), 0);
}

TEST(ExtImageLoader, TriggersOnATouchWhoseEveryStepIsSmallAndThatEndsOverIt)
{
    AppStage app;
    auto* loader = app.scene().add(new ExtImageLoader);
    loader->setPosition({100, 100});
    loader->setSize({300, 200});
    app.settle();
    struct Case
    {
        const char* name;
        QPoint start;
        QList<QPoint> steps;
        bool triggers;
    };
    // The loader spans x from 100 to 400. From 110, 25 steps of ten end at 360, inside it, while
    // 35 end at 460, outside. What counts is the length of each step on each axis, not the way
    // covered: ten still passes, eleven doesn't, even if later steps are small.
    const QPoint start(110, 150);
    const Case cases[] = {
        {"a tap", start, {}, true},
        {"a slow drag far across", start, QList<QPoint>(25, {10, 0}), true},
        {"steps of exactly ten on both axes", start, {{10, 10}, {-10, -10}, {10, -10}}, true},
        {"one step of eleven", start, {{5, 0}, {11, 0}, {-5, 0}}, false},
        {"one step of eleven upwards", start, {{0, -11}}, false},
        {"ending outside", start, QList<QPoint>(35, {10, 0}), false},
    };
    for (const Case& c : cases) {
        // A new spy for each case starts the count at zero, while the loader stays the same, so a
        // touch left over from one case would show in the next.
        QSignalSpy taps(loader, &ExtImageLoader::triggered);
        QPoint at = c.start;
        app.scene().touchPress(at);
        // One move a frame, as a finger gives them: the window joins the moves of one frame.
        for (QPoint step : c.steps) {
            // Moves the running position first and sends the result, as the steps are relative and
            // the window takes absolute points.
            app.scene().touchMove(at += step);
            nextFrame(app.scene().window());
        }
        app.scene().touchRelease(at);
        runPendingEvents();
        EXPECT_EQ(taps.size(), c.triggers ? 1 : 0) << c.name;
        // The touch must be let go whether or not it triggered; -1 stands for no touch being
        // followed.
        EXPECT_EQ(loader->touchId(), -1) << c.name;
    }
    // A mouse click is one tap.
    QSignalSpy clicks(loader, &ExtImageLoader::triggered);
    app.scene().click(QuickScene::pointIn(loader));
    EXPECT_EQ(clicks.size(), 1);
}

TEST(StartScreenData, OfAnyShapeNeverFailsTheStartScreen)
{
    AppStage app;
    TestRoot root;
    const QVariantMap tile{
        {"image", "img"}, {"icon", "icon"}, {"title", "t"}, {"subtitle", "s"}, {"uri", "app://x"}};
    struct Case
    {
        const char* name;
        std::optional<QVariant> data;
        bool available;
        qsizetype tiles, actionTiles;
    };
    // One tile of either kind is enough to make the start screen available. Entries that aren't
    // objects are dropped, so the list with a number, a text, a list and a null gives no tiles,
    // whereas an object whose fields have wrong shapes still counts as one.
    const Case cases[] = {
        {"none", std::nullopt, false, 0, 0},
        {"null", QVariant::fromValue(nullptr), false, 0, 0},
        {"a number", 7, false, 0, 0},
        {"a list of tiles", QVariantList{tile}, false, 0, 0},
        {"empty arrays",
         QVariantMap{{"layout", QVariantMap{}}, {"tiles", QVariantList{}}, {"actionTiles", QVariantList{}}},
         false, 0, 0},
        {"no layout", QVariantMap{{"tiles", QVariantList{tile}}}, true, 1, 0},
        {"layout of another shape", QVariantMap{{"layout", "big"}, {"actionTiles", QVariantList{tile, tile}}},
         true, 0, 2},
        {"header picture of another shape",
         QVariantMap{{"layout", QVariantMap{{"headerimage", QVariantList{1}}}},
                     {"tiles", QVariantList{tile}}},
         true, 1, 0},
        {"arrays of another shape", QVariantMap{{"tiles", tile}, {"actionTiles", "x"}}, false, 0, 0},
        {"tiles that are not objects",
         QVariantMap{{"tiles", QVariantList{1, "x", QVariantList{tile}, QVariant()}}}, false, 0, 0},
        {"fields of another shape",
         QVariantMap{{"tiles", QVariantList{QVariantMap{
                                   {"image", QVariantMap{}}, {"title", 12}, {"uri", QVariantList{}}}}}},
         true, 1, 0},
        {"many tiles",
         QVariantMap{{"tiles", QVariantList(40, tile)}, {"actionTiles", QVariantList(40, tile)}}, true, 40,
         40},
    };
    for (const Case& c : cases) {
        // Replaces the data of the case before; the screen is created only afterwards, so that it
        // is built from this case's data.
        StartScreen::init(c.data);
        EXPECT_EQ(StartScreen::isAvailable(), c.available) << c.name;
        EXPECT_EQ(StartScreen::tiles().size(), c.tiles) << c.name;
        EXPECT_EQ(StartScreen::actionTiles().size(), c.actionTiles) << c.name;
        // Shown, and every tile tapped.
        root.createStartScreen();
        app.settle();
        // Even without data the screen has a body, and the loop below depends on it.
        ASSERT_NE(root.screen->body(), nullptr) << c.name;
        for (QQuickItem* item : root.screen->body()->childItems()) {
            if (auto* tileItem = qobject_cast<AStartScreenTile*>(item))
                tileItem->trigger();
        }
        app.settle();
    }
    // A number given as a key is its text; a uri of another shape leads nowhere.
    ASSERT_EQ(StartScreen::tiles().size(), 40);
    // The check before this relies on "many tiles" being the last case; a case added after it
    // would change the count of 40.
    StartScreen::init(
        QVariantMap{{"tiles", QVariantList{QVariantMap{{"title", 12}, {"uri", QVariantList{}}}}}});
    EXPECT_EQ(StartScreen::tiles().first().titleResKey, "12");
    EXPECT_EQ(StartScreen::tiles().first().uri, std::nullopt);
    EXPECT_EQ(StartScreen::tiles().first().imageResKey, std::nullopt);
}
