/*
 * Shows the list screens (grid, rows, phone lists, history, favourites, search results, generic
 * pages) on a stage with simulated time and input, and checks what they draw, announce and store.
 * Each test builds its own ListsStage, shows a screen through the navigator, clicks or touches the
 * scene, lets time pass, and then compares the list's renderers with the contents behind them. The
 * helpers at the top reduce renderers, contents and stored items to plain strings and maps for
 * that comparison. Filter, Environment, Content and StoreWriter are shared state reached through
 * static calls, so their settings must be made before the step that reads them. Reading the store
 * comes after StoreWriter's flush.
 */
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Filter.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "lists/ListsStage.h"
#include "platform/Clock.h"
#include "platform/store/StoreWriter.h"
#include "support/Test.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/common/FillIn.h"
#include "ui/kit/Callout.h"
#include "ui/kit/Look.h"
#include "ui/renderers/AContentListRenderer.h"
#include "ui/renderers/ContentGridListRenderer.h"
#include "ui/renderers/ContentItemText.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/renderers/ContentRowListRenderer.h"
#include "ui/screens/lists/CommonFillInScreen.h"
#include "ui/screens/lists/ComplexContentListScreen.h"
#include "ui/screens/lists/FavoritesListScreen.h"
#include "ui/screens/lists/GenericScreen.h"
#include "ui/screens/lists/HistoryListScreen.h"
#include "ui/screens/lists/MixedContentListRenderer.h"
#include "ui/screens/lists/MixedContentListScreen.h"
#include "ui/screens/lists/SearchResultsListScreen.h"
#include "ui/screens/navigators/CalloutNavigator.h"

#include <QFontMetricsF>
#include <QSignalSpy>

using Style = ContentNavigator::Style;

namespace {

// The casts are unchecked: every item passed in must be an ItemRenderer that holds a content, as a
// null one would crash here. The order of the renderers is kept.
QStringList idsOf(const QList<QQuickItem*>& renderers)
{
    QStringList ids;
    for (const QQuickItem* renderer : renderers)
        ids.append(static_cast<const ItemRenderer*>(renderer)->item().value<ContentPtr>()->id);
    return ids;
}

// Collects the contents' ids in their order, so that a screen's rows compare directly with what
// idsOf reads from the renderers.
QStringList titlesOf(const ContentList& contents)
{
    QStringList titles;
    for (const ContentPtr& content : contents)
        titles.append(content->id);
    return titles;
}

/// The titles that the list's tiles show in their views, in the list's order: what the user reads, not what
/// the renderers hold.
QStringList shownTitles(const QQuickItem* list)
{
    QStringList titles;
    for (const QQuickItem* tile : renderersOf(list))
        titles.append(itemNamed(tile, "titleTextField")->property("text").toString());
    return titles;
}

/// The titles that renderers of these contents show.
QStringList rendererTitles(const ContentList& contents, int maxLength)
{
    QStringList titles;
    // A content's title is a resource key, so it is looked up first and cut to maxLength
    // afterwards. A content without a title is looked up with an empty key.
    for (const ContentPtr& content : contents)
        titles.append(ContentItemText::cut(Resource::string(content->title.value_or(QString())), maxLength));
    return titles;
}

/// The item as the content store holds it now.
QVariantMap storedItem(const QString& id)
{
    // Reads the cache and not the live Content, so changes still waiting in StoreWriter are
    // missing until its flush. An unknown id, or a store without contents, gives an empty map,
    // whose fields read as 0.
    const QVariantMap stored = Cache::getObject(Cache::KEY_CONTENT).value_or(QVariant()).toMap();
    for (const QVariant& item : stored.value("contents").toList())
        if (item.toMap().value("id") == id)
            return item.toMap();
    return {};
}

} // namespace

// Checks the tile arithmetic alone, with no list shown. The widths are design pixels, scaled by
// the device's dpi factor before the call, so the same cases hold at any scale.
TEST(GridScreen, FitsAsManyTilesAsTheMinimumWidthAllowsAndKeepsRoomForTheDesktopScrollBar)
{
    ListsStage stage("android-tablet");
    const double d = Environment::dpiScale();
    struct Case
    {
        double width;
        bool desktop;
        int columns;
    };
    // 35 design pixels on each side and between tiles, tiles at least 256 wide.
    for (const Case& c : {Case{1024, false, 3}, Case{500, false, 1}, Case{640, false, 2}, Case{640, true, 1},
                          Case{1400, false, 4}}) {
        // A width of 640 leaves 570 between the margins, and two tiles get (570 - 35) / 2 = 267.5
        // each, which is enough. On the desktop only 522 remain, two tiles would get 243.5, below
        // 256, and so one column is left.
        const auto tiles = ComplexContentListScreen::tileSize(c.width * d, c.desktop);
        // 70 is the margin of 35 on both sides; the desktop gives up another 48 for its scroll
        // bar.
        const double available = (c.width - 70 - (c.desktop ? 48 : 0)) * d;
        EXPECT_EQ(tiles.columns, c.columns) << c.width << " at " << d << ": " << tiles.width;
        // Between n columns lie n - 1 gaps. For 1024 that is (954 - 70) / 3, about 294.7 per tile;
        // a fourth column would press them down to 212.25. The tolerance of 2 leaves room for
        // rounding.
        EXPECT_NEAR(tiles.width, (available - 35 * d * (c.columns - 1)) / c.columns, 2) << c.width;
        EXPECT_NEAR(tiles.height, 1.66 * tiles.width, 0.01) << c.width;
        // The minimum width binds only from two columns on: a single tile takes whatever width
        // there is, even when that is below 256.
        EXPECT_GE(tiles.width, c.columns > 1 ? 256 * d - 1 : 0) << c.width;
    }
}

TEST(GridScreen, HoldsItsDataBackAMomentThenShowsTheFoldersContentsAndOpensATappedOne)
{
    ListsStage stage;
    // Set through the navigator and not by stage.show, after which the other tests find their
    // lists already filled: here the start delay must still be running.
    auto* screen = qobject_cast<ComplexContentListScreen*>(
        stage.navigator->setContent(Content::withId("turbines"), Style::Folder));
    ASSERT_TRUE(screen);
    // Settling draws the screen but is too short to end the start delay, so the list has no
    // renderers yet and the fill-in stands in its place.
    stage.settle();
    EXPECT_TRUE(screen->isStartDelayPending());
    EXPECT_TRUE(renderersOf(screen->list()).isEmpty());
    EXPECT_TRUE(screen->fillIn()->isVisible());

    // Long enough to outlast the start delay, after which the list is built and the fill-in goes.
    stage.pass(400ms);
    const QList<QQuickItem*> tiles = renderersOf(screen->list());
    EXPECT_EQ(idsOf(tiles), QStringList({"pres_breeze", "pdf_breeze_sheet", "pdf_gale_sheet"}));
    EXPECT_FALSE(screen->fillIn()->isVisible());
    // The picture need not be there as soon as the tile is, so time moves on until the second tile
    // has a source for it.
    ASSERT_TRUE(stage.advanceUntil(
        [&] { return !static_cast<AContentListRenderer*>(tiles[1])->imageSource().isEmpty(); }));
    // Side by side, in tiles of the grid's size.
    EXPECT_LT(tiles[0]->x(), tiles[1]->x());
    EXPECT_NEAR(tiles[0]->height(), 1.66 * tiles[0]->width(), 1);

    stage.app.scene().click(itemNamed(tiles[1], "button"));
    stage.settle();
    EXPECT_TRUE(stage.userInterface.calls.filter("viewer").join(",").contains("pdf_breeze_sheet"))
        << stage.userInterface.calls.join("\n").toStdString();
    // The tap leaves no tile selected in the model, although it opened the content.
    EXPECT_EQ(
        static_cast<ContentListModel*>(screen->list()->property("model").value<QObject*>())->selectedIndex(),
        -1);
}

// Follows one screen through a filter set before its data exists, repeated changes of layout, and
// the reset that comes with leaving the folder.
TEST(GridScreen, SwitchesBetweenTilesAndRowsAndFollowsTheFilterUntilItIsLeft)
{
    ListsStage stage;
    auto* screen = qobject_cast<ComplexContentListScreen*>(
        stage.navigator->setContent(Content::withId("turbines"), Style::Folder));
    ASSERT_TRUE(screen);
    // A change during the start delay builds nothing at once; the data built after it follows the filter.
    Filter::instance()->setTypes(QStringList{"pdf"});
    stage.settle();
    EXPECT_TRUE(renderersOf(screen->list()).isEmpty());
    stage.pass(400ms);
    EXPECT_EQ(idsOf(renderersOf(screen->list())), QStringList({"pdf_breeze_sheet", "pdf_gale_sheet"}));

    // "list" comes twice to cover a request for the mode already shown; "grid" then leads back to
    // the tiles.
    for (const QString mode : {"list", "list", "grid"}) {
        // Kept to compare by pointer: a renderer that was reused instead of made anew would turn
        // up in both lists.
        const QList<QQuickItem*> before = renderersOf(screen->list());
        screen->requestLayoutChange(mode);
        stage.settle();
        const QList<QQuickItem*> after = renderersOf(screen->list());
        ASSERT_EQ(after.size(), 2) << mode.toStdString();
        EXPECT_EQ(qobject_cast<ContentRowListRenderer*>(after[0]) != nullptr, mode == "list");
        // Every item is made anew, also for the same mode.
        for (QQuickItem* renderer : after)
            EXPECT_FALSE(before.contains(renderer)) << mode.toStdString();
    }

    Filter::instance()->setTypes(std::nullopt);
    stage.settle();
    // Without the type filter the presentation joins the two PDFs again, which makes three.
    EXPECT_EQ(renderersOf(screen->list()).size(), 3);
    Filter::instance()->setSortBy(Filter::SortBy::Title);
    Filter::instance()->setSortDir(Filter::SortDir::Desc);
    // Leaving the folder resets the filter: the next one shows its contents in the registry's order.
    stage.show<ComplexContentListScreen>("accessories");
    EXPECT_FALSE(Filter::instance()->sortBy());
    EXPECT_FALSE(Filter::instance()->types());
}

// Shares the same tile twice. What differs is whether the navigator is known as the main area's:
// at first its share signal carries the content, afterwards the root is asked to open the form.
TEST(GridScreen, AnItemsShareGoesToTheHostAndDirectlyInTheMainAreaOpensTheShareFormInACallout)
{
    ListsStage stage;
    Environment::config().useShare = true;
    QSignalSpy hostShares(stage.navigator, &ContentNavigator::share);
    auto* screen = stage.show<ComplexContentListScreen>("turbines");
    ASSERT_TRUE(screen);
    const auto shareFirst = [&] {
        // value(0) gives null for an empty list, which the assertion then reports, where an index
        // would fail hard.
        QQuickItem* tile = renderersOf(screen->list()).value(0);
        ASSERT_TRUE(tile);
        stage.app.scene().click(itemNamed(tile, "ellipsisButton"));
        // The item's actions open in a callout, and its share button can be clicked only once that
        // has come in.
        stage.pass(500ms);
        stage.app.scene().click(stage.app.scene().find<QQuickItem>("share"));
        stage.settle();
    };

    shareFirst();
    ASSERT_EQ(hostShares.size(), 1);
    EXPECT_EQ(hostShares[0][0].value<ContentPtr>()->id, "pres_breeze");

    // Created after the first share on purpose, so that the first one finds no main area. It has
    // to live until the delegations have been read.
    MainAreaRoot mainArea;
    mainArea.main = stage.navigator;
    shareFirst();
    // Still one: the second share went to the root alone and did not reach the host's signal as
    // well.
    EXPECT_EQ(hostShares.size(), 1);
    ASSERT_EQ(mainArea.delegations.size(), 1);
    const RecordingShellRoot::Call& call = mainArea.delegations[0];
    EXPECT_TRUE(call.how.useCallout);
    // The delegated content is an action, not the item: "shareSimple" is what opens, and the item
    // to share travels inside it as the action's content.
    EXPECT_EQ(call.content->actionName(), "shareSimple");
    ASSERT_TRUE(call.content->actionContent());
    EXPECT_EQ(call.content->actionContent()->id, "pres_breeze");
}

TEST(GridScreen, AnItemsActionsCloseOnATouchThatBeginsOutsideThemOnly)
{
    ListsStage stage;
    auto* screen = stage.show<ComplexContentListScreen>("turbines");
    ASSERT_TRUE(screen);
    auto* tile = qobject_cast<AContentListRenderer*>(renderersOf(screen->list()).value(0));
    ASSERT_TRUE(tile);
    stage.app.scene().click(itemNamed(tile, "ellipsisButton"));
    stage.pass(500ms);
    ASSERT_TRUE(tile->isActionsOpen());

    // Four pixels in from the window's bottom right corner: still inside the window, so the touch
    // is delivered, yet away from the actions.
    const QPoint outside(int(stage.app.scene().window().width()) - 4,
                         int(stage.app.scene().window().height()) - 4);
    // A finger that slides off an action and lifts outside leaves the actions open.
    auto* share = stage.app.scene().find<QQuickItem>("share");
    ASSERT_TRUE(share);
    // The press lands on the action and only the release lies outside. Where the touch began
    // decides, so this must not count as a tap outside.
    stage.app.scene().touchPress(QuickScene::pointIn(share));
    stage.app.scene().touchMove(outside);
    stage.app.scene().touchRelease(outside);
    stage.settle();
    EXPECT_TRUE(tile->isActionsOpen());

    // Here press and release both lie outside, which closes the actions.
    stage.app.scene().tap(outside);
    stage.settle();
    EXPECT_FALSE(tile->isActionsOpen());
}

// Measures contrast in the drawn picture, since the icon's colour and the callout's colour meet
// only there.
TEST(GridScreen, TheItemActionsIconsStandOutOnTheCalloutsColour)
{
    ListsStage stage;
    Environment::config().useShare = true;
    auto* screen = stage.show<ComplexContentListScreen>("turbines");
    ASSERT_TRUE(screen);
    stage.app.scene().click(itemNamed(renderersOf(screen->list()).value(0), "ellipsisButton"));
    stage.pass(500ms);
    auto* share = stage.app.scene().find<QQuickItem>("share");
    ASSERT_TRUE(share);
    stage.app.scene().keepScreenshot("item-actions-callout");
    const QImage shown = stage.app.scene().grab();
    // The grabbed image counts device pixels while the item's box is in scene units, so each
    // coordinate is multiplied by this ratio. At a ratio of 2, a box starting at 30 starts at
    // pixel 60.
    const double ratio = shown.devicePixelRatio();
    const QRectF box = share->mapRectToScene(QRectF(0, 0, share->width(), share->height()));
    // The button's left part holds the icon; its corner shows the callout's colour.
    const QColor ground = shown.pixelColor(int(box.left() * ratio) + 2, int(box.top() * ratio) + 2);
    // Keeps the largest difference in lightness between the ground and the icon's area. Lightness
    // runs from 0 to 1, so on a ground of 0.3 some pixel must be lighter than 0.7.
    double most = 0;
    for (int y = int(box.top() * ratio); y < int(box.bottom() * ratio); ++y) {
        // The scan is as wide as the button is high, a square at its left end, which keeps the
        // label's text from counting as the icon.
        for (int x = int(box.left() * ratio); x < int((box.left() + box.height()) * ratio); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            most = std::max(most, std::abs(double(pixel.lightnessF()) - ground.lightnessF()));
        }
    }
    EXPECT_GT(most, 0.4) << "The share icon hardly shows on " << ground.name().toStdString();
}

TEST(GridScreen, AFolderWithNothingToShowGivesTheFillIn)
{
    ListsStage stage;
    // The folder holds a presentation and two PDFs, so a filter for movies leaves nothing. It is
    // set before the screen is shown, so the first build already finds the list empty.
    Filter::instance()->setTypes(QStringList{"movie"});
    auto* screen = stage.show<ComplexContentListScreen>("turbines");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->list()->isVisible());
    EXPECT_TRUE(screen->fillIn()->isVisible());
    EXPECT_DOUBLE_EQ(screen->fillIn()->opacity(), 1);
    // Below the top level the edition shows no picture there.
    EXPECT_EQ(screen->fillIn()->useImage(), Environment::config().useFillInImageAlways);
}

TEST(SearchResults, CountAllHitsWhileTheTypeFilterHidesSomeAndSortAsTheFilterSays)
{
    ListsStage stage;
    const ContentList hits = Content::withTags({""}).value_or(ContentList());
    ASSERT_GE(hits.size(), 4);
    ContentPtr result = Content::create();
    // A search result is a content of its own that belongs to no folder: its type marks it as one
    // and its data carries the hits, from which the screen builds rows and title.
    result->type = Content::TYPE_SEARCH_RESULT;
    result->data = hits;
    auto* screen = stage.show<SearchResultsListScreen>(result);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->title().contains(QString::number(hits.size()))) << screen->title().toStdString();

    Filter::instance()->setTypes(QStringList{"pdf"});
    Filter::instance()->setSortBy(Filter::SortBy::Date);
    Filter::instance()->setSortDir(Filter::SortDir::Desc);
    stage.settle();
    const ContentList shown = screen->rows();
    // An empty list would pass the loops below without checking anything, and the comparison of
    // first rows further down needs one.
    ASSERT_FALSE(shown.isEmpty());
    for (const ContentPtr& content : shown)
        EXPECT_TRUE(content->isType(Content::TYPE_PDF)) << content->id.toStdString();
    // Compares neighbours only, which is enough to show that the whole list falls by date; equal
    // dates are allowed.
    for (qsizetype i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i - 1]->dataAs<PdfModel>()->date, shown[i]->dataAs<PdfModel>()->date);
    // The title goes on counting all hits, not just the PDFs that the filter lets through.
    EXPECT_TRUE(screen->title().contains(QString::number(hits.size())));

    Filter::instance()->setSortDir(Filter::SortDir::Asc);
    stage.settle();
    // The last row of the descending order must lead the ascending one. Only the first rows are
    // compared.
    ContentList oldestFirst = shown;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    EXPECT_EQ(titlesOf(screen->rows()).first(), titlesOf(oldestFirst).first());
}

TEST(SearchResults, AHitDeletedFromTheListStaysOutOfItAndOfTheCountWhenTheListIsBuiltAgain)
{
    ListsStage stage;
    // Has to exist before the search by tag below, or it would not be among the hits that the
    // result carries.
    Content::create(QVariantMap{{"id", "custom_own"},
                                {"pId", Content::CUSTOM_PRESENTATION_CONTENT_PARENT_ID},
                                {"title", "Aaa my own"},
                                {"type", "presentation"},
                                {"tags", QVariantList{"breeze"}},
                                {"data", QVariantMap{{"isCustom", 1}, {"slides", QVariantList{}}}}});
    const ContentList hits = Content::withTags({"breeze"}).value_or(ContentList());
    ASSERT_GE(hits.size(), 2);
    ContentPtr result = Content::create();
    result->type = Content::TYPE_SEARCH_RESULT;
    result->data = hits;
    auto* screen = stage.show<SearchResultsListScreen>(result);
    ASSERT_TRUE(screen);
    // The steps below click the first tile, so the user's own presentation must be the one
    // standing there.
    ASSERT_EQ(idsOf(renderersOf(screen->list())).first(), "custom_own");

    stage.app.scene().click(itemNamed(renderersOf(screen->list()).first(), "ellipsisButton"));
    stage.pass(500ms);
    stage.app.scene().click(stage.app.scene().find<QQuickItem>("delete"));
    stage.pass(500ms);
    // Deleting asks first: the content goes only after the dialog's button has been pressed.
    auto* ok = stage.app.scene().find<QQuickItem>("okButton");
    ASSERT_TRUE(ok);
    stage.app.scene().click(ok);
    stage.pass(500ms);
    // The content stays in the registry, only marked as deleted. The search's hits still hold it
    // too, so each rebuild of the list has to leave it out again.
    EXPECT_TRUE(Content::withId("custom_own")->deleted);
    EXPECT_FALSE(idsOf(renderersOf(screen->list())).contains("custom_own"));
    // Every tile in the grid shows the row that it stands for.
    const auto expectShownRows = [&](int maxTitleLength) {
        const QStringList shown = shownTitles(screen->list());
        ASSERT_FALSE(shown.isEmpty());
        // A list need not have a tile for every row, so only as many titles are taken as there are
        // tiles. The size check below then fails if there are more tiles than rows.
        const QStringList titles = rendererTitles(screen->rows(), maxTitleLength).mid(0, shown.size());
        ASSERT_EQ(shown.size(), titles.size());
        // A title longer than its tile's room shows its first lines, ending in "...".
        for (int i = 0; i < shown.size(); ++i) {
            // A tile showing "Breeze data..." matches the title "Breeze data sheet": without the
            // three dots, the rest must be the title's beginning.
            const bool cut = shown[i].endsWith("...") && titles[i].startsWith(shown[i].chopped(3));
            EXPECT_TRUE(shown[i] == titles[i] || cut)
                << shown[i].toStdString() << " for " << titles[i].toStdString();
        }
    };
    expectShownRows(ContentGridListRenderer::MAX_TITLE_LENGTH);

    // A filter change and the switch to rows build the list again from the search's hits.
    const QString count = QString::number(hits.size() - 1);
    Filter::instance()->setSortBy(Filter::SortBy::Title);
    stage.pass(1s);
    EXPECT_FALSE(titlesOf(screen->rows()).contains("custom_own"));
    EXPECT_EQ(screen->rows().size(), hits.size() - 1);
    EXPECT_TRUE(screen->title().contains(count)) << screen->title().toStdString();
    expectShownRows(ContentGridListRenderer::MAX_TITLE_LENGTH);
    screen->requestLayoutChange(ComplexContentListScreen::VIEW_MODE_LIST);
    stage.pass(1s);
    EXPECT_FALSE(titlesOf(screen->rows()).contains("custom_own"));
    // Rows cut titles at another length than tiles do, so the expected titles are made with the
    // row renderer's limit.
    expectShownRows(ContentRowListRenderer::MAX_TITLE_LENGTH);
}

TEST(PhoneList, ListsSubFoldersAndContentsInTheirOwnRowsAndAnnouncesATappedOne)
{
    ListsStage stage("android-phone");
    auto* screen = stage.show<MixedContentListScreen>("products", Style::None);
    ASSERT_TRUE(screen);
    const QList<QQuickItem*> rows = renderersOf(screen->list());
    // The phone's list mixes folders and contents in the registry's order, without sorting them
    // into groups.
    EXPECT_EQ(idsOf(rows), titlesOf(*Content::withParentId("products")));
    QStringList kinds;
    for (QQuickItem* row : rows)
        kinds.append(static_cast<SimpleListRenderer*>(row)->factoryId());
    EXPECT_EQ(kinds.mid(0, 3), QStringList({"folderRenderer", "folderRenderer", "contentRenderer"}));
    // A content's row may grow beyond its minimum of 146, while a folder's row has a fixed height
    // of 140.
    EXPECT_GE(rows[2]->height(), dip(146) - 1);
    EXPECT_NEAR(rows[0]->height(), dip(140), 1);

    QSignalSpy picked(screen, &AScreen::contentChange);
    // Clicked twice because a row that stayed selected could swallow the second tap; both must
    // announce the folder.
    stage.app.scene().click(rows[0]);
    stage.app.scene().click(rows[0]);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[1][0].value<ContentPtr>()->id, "turbines");
}

TEST(PhoneList, StoresTheLastFavouriteToggleOnceAlsoWhenTheRowGoesBeforeTheWrite)
{
    ListsStage stage("android-phone");
    auto* screen = stage.show<MixedContentListScreen>("turbines", Style::None);
    ASSERT_TRUE(screen);
    QQuickItem* row = renderersOf(screen->list()).value(1);
    ASSERT_TRUE(row);
    const QString id = static_cast<ItemRenderer*>(row)->item().value<ContentPtr>()->id;
    // The expectations are relative to this state, so the test does not depend on whether the
    // sample content starts as a favourite.
    const bool before = Content::withId(id)->favorite();
    QQuickItem* toggle = itemNamed(row, "favoriteBtn");
    // An odd number of clicks ends on the opposite state: from false it goes true, false, true,
    // and the store must hold 1. Two clicks would end where they began and prove nothing.
    stage.app.scene().click(toggle);
    stage.app.scene().click(toggle);
    stage.app.scene().click(toggle);
    // Within the 100 ms the list goes: the write is made then, with the last state.
    stage.show<MixedContentListScreen>("accessories", Style::None);
    StoreWriter::instance()->flush();
    EXPECT_EQ(Content::withId(id)->favorite(), !before);
    EXPECT_EQ(storedItem(id).value("favorite").toInt(), before ? 0 : 1);
}

TEST(PhoneList, AnEmptyListShowsTheFillIn)
{
    ListsStage stage("android-phone");
    // Clears the favourites that the sample contents may bring along, so that the list is empty.
    for (const ContentPtr& content : Content::contents())
        content->setFavorite(false);
    auto* screen = stage.show<MixedContentListScreen>("action_favorites", Style::None);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->list()->isVisible());
    EXPECT_TRUE(screen->fillIn()->isVisible());
}

TEST(CalloutLists, TheHistoryListsTheSixteenLatestViewsAndAHintWhenThereAreNone)
{
    ListsStage stage;
    ContentList viewed;
    // Takes one content more than the history keeps. Deleted contents and those in an unsupported
    // language are passed over, so that each of the 17 is fit to be listed.
    for (const ContentPtr& content : Content::contents())
        if (!content->deleted && content->isLanguageSupported() && viewed.size() < 17)
            viewed.append(content);
    ASSERT_EQ(viewed.size(), 17);
    // The times run from 1000 to 17000. They start above 0, because 0 stands for never viewed, as
    // the second half of this test uses it.
    for (qsizetype i = 0; i < viewed.size(); ++i)
        viewed[i]->historyTime = 1000.0 * (i + 1);
    // A title is shown as it stands, never read as markup.
    const QString typed = "R&D <b>2027</b>";
    viewed.last()->title = typed;
    auto* screen = stage.show<HistoryListScreen>("action_history", Style::Callout);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->rows());
    EXPECT_EQ(screen->rows()->rowCount(), 16);
    // The latest view comes first. The earliest one, with time 1000, is the seventeenth and falls
    // out.
    EXPECT_EQ(screen->rows()->at(0), viewed.last());
    EXPECT_FALSE(screen->rows()->items().contains(viewed.first()));
    EXPECT_FALSE(screen->hint()->isVisible());

    // The same row tapped again announces its content again.
    QSignalSpy picked(screen, &AScreen::contentChange);
    QQuickItem* first = renderersOf(screen->list()).value(0);
    ASSERT_TRUE(first);
    const auto* label = first->findChild<QQuickItem*>("label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), typed);
    // The text property holds the tags either way, so the drawn width decides: read as markup, the
    // tags would vanish and the label would be narrower than the typed characters.
    EXPECT_NEAR(label->property("contentWidth").toReal(),
                QFontMetricsF(label->property("font").value<QFont>()).horizontalAdvance(typed), 2);
    stage.app.scene().click(first);
    stage.app.scene().click(first);
    EXPECT_EQ(picked.size(), 2);

    for (const ContentPtr& content : viewed)
        content->historyTime = 0;
    // Takes the filled list away, so that the history shown next is built from the cleared times.
    stage.navigator->removeAllScreens();
    auto* empty = stage.show<HistoryListScreen>("action_history", Style::Callout);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->list()->isVisible());
    EXPECT_TRUE(empty->hint()->isVisible());
    EXPECT_EQ(empty->hint()->property("text").toString(), Resource::string("tooltip_history"));
    // The empty callout is just as high as the hint with a margin of 35 above and below it.
    EXPECT_NEAR(empty->implicitHeight(), 2 * dip(35) + empty->hint()->height(), 1);
}

// Plays the whole life of the favourites' callout by touch: a drag that ends over the list, one
// that removes a row, and one that removes the last row and the callout with it.
TEST(Favourites, ARowDraggedOutStopsBeingAFavouriteAndTheLastOneGoneClosesTheCallout)
{
    ListsStage stage;
    // Leaves exactly two favourites, whatever the sample contents had, so that the second removal
    // is the last.
    for (const ContentPtr& content : Content::contents())
        content->setFavorite(content->id == "pdf_gale_sheet" || content->id == "pres_pitch");
    // As the root opens the favourites.
    QPointer<CalloutNavigator> holder = new CalloutNavigator;
    holder->setContent(Content::withId("action_favorites"));
    Callout* callout = AnimatedCallout::showAnimated(holder, nullptr);
    ASSERT_TRUE(callout);
    holder->setCallout(callout);
    QSignalSpy closed(callout, &Callout::closed);
    stage.pass(600ms);
    ASSERT_TRUE(holder);
    ASSERT_EQ(closed.size(), 0);
    QQuickItem* shown = holder->navigator()->activeScreen();
    auto* screen = qobject_cast<FavoritesListScreen*>(shown);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isInCallout());
    ASSERT_EQ(renderersOf(screen->list()).size(), 2);

    const auto drag = [&](QQuickItem* row, QPoint to) {
        const QPoint from = QuickScene::pointIn(row);
        stage.app.scene().touchPress(from);
        // The row can be dragged only after a long press. Moving at once would be taken for
        // something else, such as scrolling.
        stage.app.advance(ItemRenderer::LONG_PRESS);
        for (int step = 1; step <= 6; ++step) {
            // Six moves, one per 16 ms frame, with the last exactly on the target. A drag of 300
            // pixels moves 50 at a time, so the row sees a path and not one jump.
            stage.app.scene().touchMove(from + (to - from) * step / 6);
            stage.app.advance(16ms);
        }
        stage.app.scene().touchRelease(to);
        // Writes the change out so that storedItem can see it; the time that follows lets the
        // list, and at the end the callout, catch up.
        StoreWriter::instance()->flush();
        stage.pass(300ms);
    };
    const QPoint outside(int(stage.app.scene().root()->width()) - 5,
                         int(stage.app.scene().root()->height()) - 5);

    // Released back over the list, it stays a favourite.
    QQuickItem* first = renderersOf(screen->list()).value(0);
    // The id is kept because the renderer is gone once its row has been dragged out.
    const QString firstId = static_cast<ItemRenderer*>(first)->item().value<ContentPtr>()->id;
    drag(first, QuickScene::pointIn(renderersOf(screen->list()).value(1)));
    EXPECT_TRUE(Content::withId(firstId)->favorite());
    EXPECT_EQ(screen->rows()->rowCount(), 2);

    drag(renderersOf(screen->list()).value(0), outside);
    EXPECT_FALSE(Content::withId(firstId)->favorite());
    EXPECT_EQ(storedItem(firstId).value("favorite").toInt(), 0);
    ASSERT_EQ(screen->rows()->rowCount(), 1);
    EXPECT_EQ(closed.size(), 0);

    // The remaining favourite has moved up to row 0.
    drag(renderersOf(screen->list()).value(0), outside);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(Content::favorites());
}

// Goes through the page's elements and the screen's entries side by side, then puts a content
// without a page in its place.
TEST(GenericPage, ShowsItsElementsInTheirOrderUnderItsTitleAndTheFillInWithoutAPage)
{
    ListsStage stage;
    auto* screen = stage.show<GenericScreen>("generic_service");
    ASSERT_TRUE(screen);
    const GenericModel* page = Content::withId("generic_service")->dataAs<GenericModel>();
    ASSERT_TRUE(page && page->elements);
    // Equal sizes let one index stand for the same element in both lists below.
    ASSERT_EQ(screen->elements().size(), page->elements->size());
    EXPECT_FALSE(screen->isFillInVisible());
    for (int i = 0; i < int(page->elements->size()); ++i) {
        const QVariantMap shown = screen->elements()[i].toMap();
        const GenericElement& element = page->elements->at(i);
        if (const auto* link = std::get_if<GenericLinkModel>(&element)) {
            EXPECT_EQ(shown.value("kind"), "link");
            // The number in the name is the position among all elements, not among the links: a
            // link that follows two texts is "link2".
            const QQuickItem* button = itemNamed(screen, "link" + QString::number(i));
            EXPECT_EQ(button->property("text"), Resource::string(*link->labelResKey));
            // In the app's action button colours, as every other action button.
            EXPECT_EQ(button->property("look").value<Look>().background,
                      QColor::fromRgb(Resource::color("default_button_up")));
            EXPECT_EQ(screen->linkAddress(screen->pageNumber(), i), Resource::string(*link->linkResKey));
        } else if (std::holds_alternative<GenericImageModel>(element)) {
            EXPECT_EQ(shown.value("kind"), "image");
        } else {
            EXPECT_TRUE(itemNamed(screen, "text" + QString::number(i))->isVisible());
        }
    }
    // A page built later forgets the buttons of the one before.
    const int before = screen->pageNumber();
    // Has the type of a generic page but no data, so there are no elements to show.
    ContentPtr bare =
        Content::create(QVariantMap{{"id", "bare"}, {"pId", "media"}, {"type", "generic"}}, true);
    screen->setContent(bare);
    stage.settle();
    EXPECT_TRUE(screen->isFillInVisible());
    EXPECT_TRUE(screen->elements().isEmpty());
    for (int i = 0; i < int(page->elements->size()); ++i)
        EXPECT_FALSE(screen->linkAddress(before, i));
}

TEST(GenericPage, ReadsItsTextsFontSizesAsPixels)
{
    ListsStage stage;
    // The text is stored under the language in use, or under "en" where none is set, so that the
    // page's lookup finds it.
    const QString language = Environment::language().value_or("en");
    Resource::create(QVariantMap{{"key", "page_big_paragraph"},
                                 {"lang", language},
                                 {"type", "string"},
                                 {"value", "<font size=\"60\" color=\"#ff\">Rated power</font>"}});
    const ContentPtr page = Content::create(
        QVariantMap{{"id", "big_page"},
                    {"pId", "media"},
                    {"type", "generic"},
                    {"data", QVariantMap{{"elements",
                                          QVariantList{QVariantMap{{"paragraph", "page_big_paragraph"}}}}}}},
        true);
    auto* screen = stage.show<GenericScreen>(page);
    ASSERT_TRUE(screen);
    const QQuickItem* text = itemNamed(screen, "text0");
    ASSERT_TRUE(text && text->isVisible());
    // Sixty pixels, not the largest of seven steps, nor the style's own size.
    EXPECT_GE(text->property("contentHeight").toDouble(), 60);
    // A second line of this size would reach at least 120, so the bound also shows that the text
    // stands on one line.
    EXPECT_LT(text->property("contentHeight").toDouble(), 100);
}

TEST(CommonFillIn, ShowsThePictureAloneOnAPhone)
{
    ListsStage stage("android-phone");
    // Shown with no content at all, which this screen has to accept.
    auto* screen = stage.show<CommonFillInScreen>(ContentPtr(), Style::None);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->subHeader());
    EXPECT_TRUE(screen->fillIn()->isVisible());
    // Without a sub-header the fill-in takes the screen's whole area.
    EXPECT_EQ(screen->fillIn()->size(), screen->size());
}
