#include "SignedIn.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "platform/runtime/Runtime.h"
#include "quicksupport/Surroundings.h"
#include "support/RecordingUserInterface.h"
#include "support/Test.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/startscreen/ExtImageLoader.h"
#include "ui/startscreen/StartScreenImageTile.h"
#include "ui/startscreen/StartScreenLayouter.h"
#include "ui/theme/FittedImageLoader.h"

namespace {

/// Every text of the start screen shows whole inside its tile, and none is a resource key; every picture
/// with an address came.
void expectWhole(const StartScreen* screen, const QString& where)
{
    const std::string at = where.toStdString();
    int texts = 0;
    for (const QQuickItem* item : screen->findChildren<QQuickItem*>()) {
        const QVariant text = item->property("text");
        if (!item->isVisible() || text.typeId() != QMetaType::QString || text.toString().isEmpty()
            || !item->property("truncated").isValid())
            continue;
        ++texts;
        const QString shown = text.toString();
        EXPECT_FALSE(shown.contains('_')) << at << ": a raw key " << shown.toStdString();
        EXPECT_FALSE(item->property("truncated").toBool()) << at << ": cut short " << shown.toStdString();
        const QQuickItem* tile = item->parentItem();
        while (tile && !qobject_cast<const AStartScreenTile*>(tile))
            tile = tile->parentItem();
        ASSERT_NE(tile, nullptr) << at << ": " << shown.toStdString();
        const QRectF rect = item->mapRectToItem(tile, item->boundingRect());
        EXPECT_TRUE(QRectF(0, 0, tile->width(), tile->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
            << at << ": " << shown.toStdString() << " runs out of its tile";
    }
    EXPECT_GT(texts, 0) << at;
    int pictures = 0;
    for (const FittedImageLoader* image : screen->findChildren<FittedImageLoader*>()) {
        EXPECT_FALSE(image->source().isEmpty()) << at << ": " << image->objectName().toStdString();
        EXPECT_TRUE(image->isLoaded()) << at << ": " << image->source().toStdString();
        EXPECT_FALSE(image->loaderRect().isEmpty()) << at << ": " << image->source().toStdString();
        ++pictures;
    }
    // The header, and each image tile's picture and icon and each action tile's icon.
    EXPECT_EQ(pictures, 1 + 2 * 5 + 4) << at;
    // The header picture is as wide as its proportions ask at the header's height: not boxed in a square.
    const auto* header = screen->findChild<FittedImageLoader*>("headerImage");
    ASSERT_NE(header, nullptr) << at;
    EXPECT_EQ(header->height(), screen->headerHeight()) << at;
    EXPECT_NEAR(header->loaderRect().width(), header->width(), 1) << at;
    EXPECT_NEAR(header->loaderRect().height(), header->height(), 1) << at;
}

/// The arrangement that the stage's shape asks for is the one drawn.
void expectArrangement(SignedIn& app)
{
    const StartScreenLayouter::Sizes& sizes = StartScreenLayouter::sizes();
    const QList<AStartScreenTile*> tiles = app.tiles();
    ASSERT_EQ(tiles.size(), 9);
    const bool portrait = app.scene().window().height() > app.scene().window().width();
    EXPECT_EQ(sizes.isPortrait, portrait);
    EXPECT_EQ(tiles[0]->width(), sizes.bigTileWidth);
    EXPECT_EQ(tiles[0]->height(), portrait ? 0.5625 * sizes.bigTileHeight : sizes.bigTileHeight);
    EXPECT_EQ(app.root.screen->size(), QSizeF(app.scene().window().size()));
}

} // namespace

/// The start screen of the sample library in both editions, on a desktop, a tablet and a phone, the latter
/// two held both ways; KESTROVA_SCREENSHOTS keeps the pictures.
class StartScreenLooks : public testing::TestWithParam<Surroundings>
{
};

TEST_P(StartScreenLooks, ShowsEveryTileWholeWithItsPicturesInEachOrientation)
{
    const QString device = std::get<0>(GetParam());
    const QString appId = std::get<1>(GetParam());
    SignedIn app(device, appId);
    ASSERT_TRUE(StartScreen::isAvailable());
    StartScreen* screen = app.showStartScreen();
    ASSERT_NE(screen, nullptr);
    const QString name = QString("startscreen-%1-%2").arg(device, appId.section('.', -1));
    expectArrangement(app);
    expectWhole(screen, name);
    app.scene().keepScreenshot(name);
    if (device == "desktop")
        return;
    // Turning the device lays the tiles out anew.
    app.rotate();
    expectArrangement(app);
    expectWhole(screen, name + "-turned");
    app.scene().keepScreenshot(name + "-turned");
}

INSTANTIATE_TEST_SUITE_P(EditionsAndDevices, StartScreenLooks, everySurrounding(), nameOf);

namespace {

/// Where a tap on a tile led.
struct Outcome
{
    QString uri;
    /// The content delegated, and whether into a callout at the tile; none when nothing was delegated.
    std::optional<QString> delegated;
    bool inCallout = false;
    bool removed = false;
    QStringList calls;
    QStringList forcedSelections = {};
};

/// Shows a fresh start screen, opens the tile of `uri` (a real click where the sample has such a tile),
/// and tells what came of it.
Outcome open(SignedIn& app, RecordingUserInterface& ui, const QString& uri)
{
    app.root.delegations.clear();
    app.root.forcedSelections.clear();
    ui.calls.clear();
    StartScreen* screen = app.showStartScreen();
    const int removals = app.root.startScreenRemovals;
    AStartScreenTile* tile = app.tileFor(uri);
    if (tile)
        app.click(tile);
    else
        screen->openTile({std::nullopt, std::nullopt, "menu_logout", std::nullopt, uri}, nullptr);
    app.settle();
    Outcome outcome;
    outcome.uri = uri;
    if (!app.root.delegations.isEmpty()) {
        const RecordingShellRoot::Call& call = app.root.delegations.last();
        outcome.delegated = call.content->isType(Content::TYPE_ACTION)
                                ? "action " + call.content->actionName().value_or("")
                                : call.content->id;
        outcome.inCallout = call.how.useCallout;
        if (call.how.useCallout) {
            EXPECT_EQ(call.how.calloutTarget, tile) << uri.toStdString();
        }
    }
    outcome.removed = app.root.startScreenRemovals > removals;
    EXPECT_EQ(outcome.removed, app.root.screen == nullptr) << uri.toStdString();
    outcome.calls = ui.calls;
    for (const ContentPtr& folder : app.root.forcedSelections)
        outcome.forcedSelections.append(folder->id);
    return outcome;
}

void expectOutcomes(SignedIn& app, const std::vector<Outcome>& expected)
{
    RecordingUserInterface ui;
    for (const Outcome& want : expected) {
        const Outcome got = open(app, ui, want.uri);
        const std::string at = want.uri.toStdString();
        EXPECT_EQ(got.delegated, want.delegated) << at;
        EXPECT_EQ(got.inCallout, want.inCallout) << at;
        EXPECT_EQ(got.removed, want.removed) << at;
        EXPECT_EQ(got.calls, want.calls) << at;
        EXPECT_EQ(got.forcedSelections, want.forcedSelections) << at;
    }
}

} // namespace

TEST(StartScreenTiles, LeadOnATabletToTheMainAreaACalloutAtTheTileOrAViewerAbove)
{
    SignedIn app("android-tablet");
    expectOutcomes(app,
                   {
                       // Viewers open above the start screen, which the user finds again when they close.
                       {"app://pres_breeze", "pres_breeze", false, false, {}},
                       {"app://movie_turbine", "movie_turbine", false, false, {}},
                       // A generic page shows in the layout beneath: the start screen goes.
                       {"app://generic_about", "generic_about", false, true, {}},
                       // A folder below the first level opens its parent's column with the folder selected.
                       {"app://turbines", "products", false, true, {}, {"turbines"}},
                       {"app://products", "products", false, true, {}},
                       {"action://favorites", "action favorites", true, false, {}},
                       {"action://editor", "action editor", false, true, {}},
                       {"action://logout", std::nullopt, false, false, {"action logout"}},
                       {"action://update", std::nullopt, false, false, {"action update"}},
                       // Nothing to go to: the start screen stays.
                       {"app://no_such_content", std::nullopt, false, false, {}},
                       {"pres_breeze", std::nullopt, false, false, {}},
                       {"mail://pres_breeze", std::nullopt, false, false, {}},
                   });
}

TEST(StartScreenTiles, LeadOnAPhoneToTheMainAreaOnly)
{
    SignedIn app("android-phone");
    // A folder of the library whose contents are all gone.
    const ContentPtr empty = Content::create(
        QVariantMap{{"id", "empty_folder"}, {"pId", "turbines"}, {"title", "folder_turbines"}});
    ASSERT_NE(empty, nullptr);
    Content::update(empty);
    expectOutcomes(
        app, {
                 {"app://pres_breeze", "pres_breeze", false, false, {}},
                 {"app://turbines", "turbines", false, true, {}},
                 {"app://empty_folder", "turbines", false, true, {}},
                 {"action://favorites", "action favorites", false, true, {}},
                 {"action://editor",
                  std::nullopt,
                  false,
                  false,
                  {"alert dialog_title_editor_not_available / dialog_description_editor_not_available"}},
                 {"action://reset", std::nullopt, false, false, {"action reset"}},
             });
}

TEST(StartScreenTiles, TheBackKeyAndTheHeaderPictureTakeTheStartScreenAway)
{
    SignedIn app("android-tablet");
    std::optional<bool> seenHandled;
    app.showStartScreen();

    // A dialog above it takes the key first.
    QObject dialogContext;
    const auto dialog =
        app.runtime().keys().listen(KeyPriorities::DIALOG, &dialogContext, [](KeyEvent& event) {
            if (event.key() == Qt::Key_Back)
                event.markHandled();
        });
    app.scene().key(Qt::Key_Escape);
    app.settle();
    EXPECT_NE(app.root.screen, nullptr);
    app.runtime().keys().stopListening(dialog);

    QObject context;
    app.runtime().keys().listen(KeyPriorities::ROOT, &context,
                                [&](KeyEvent& event) { seenHandled = event.isHandled(); });
    app.scene().key(Qt::Key_Escape);
    app.settle();
    EXPECT_EQ(app.root.screen, nullptr);
    // The press goes on down the chain, unmarked.
    EXPECT_EQ(seenHandled, false);

    app.showStartScreen();
    auto* header = app.scene().find<ExtImageLoader>("headerImage");
    ASSERT_NE(header, nullptr);
    // A flick over the picture is no tap.
    const QPoint from = QuickScene::pointIn(header);
    app.scene().swipe(from, from + QPoint(header->width() / 2, 0), 2);
    app.settle();
    EXPECT_NE(app.root.screen, nullptr);
    app.scene().tap(header);
    app.settle();
    EXPECT_EQ(app.root.screen, nullptr);
}
