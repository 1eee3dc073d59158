/*
 * Plays whole user sessions against a library server that runs inside the test, and checks which
 * screens, rows and titles the clicks and keys bring up. A shared fixture starts the server,
 * builds the app on a named device and signs in; the tests then find items by renderer, id or
 * object name and act on them through the scene. The tablet and desktop session runs as one chain,
 * so a step starts from what the one before it left behind. The phone sessions follow the nested
 * navigator with its sliding lists, and the header that titles them.
 */
#include "core/Cache.h"
#include "core/Content.h"
#include "core/Filter.h"
#include "core/Resource.h"
#include "shell/ShellApp.h"
#include "shell/Sight.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/editor/EditorHeader.h"
#include "ui/editor/EditorScreen.h"
#include "ui/kit/Callout.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/popups/AFullScreenPopUp.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/screens/lists/GenericScreen.h"
#include "ui/screens/lists/HistoryListScreen.h"
#include "ui/screens/lists/MixedContentListRenderer.h"
#include "ui/screens/lists/MixedContentListScreen.h"
#include "ui/screens/lists/SearchResultsListScreen.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/FolderAndContentNavigatorScreen.h"
#include "ui/screens/navigators/PhoneContentNavigatorScreen.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/startscreen/AStartScreenTile.h"

#include <QQuickWindow>
#include <QTest>

namespace {

// Yields null without a navigator, without an active screen, or when that screen is of another
// type. The waits below rely on this: they poll it until the expected type appears, and a screen
// still on its way in counts as "not yet".
template <typename T>
T* activeScreenOf(const ContentNavigator* navigator)
{
    return navigator ? qobject_cast<T*>(navigator->activeScreen()) : nullptr;
}

struct Browsing
{
    explicit Browsing(const QString& device)
        : server(editionServer())
        , started(server.start())
        , app(device, server.baseDomain())
    {}

    /// Signs in and closes the start screen with its header picture where there is one.
    bool begin()
    {
        // The order matters, as && and || stop early: without a running server the app is not
        // touched, and the sign-in is not tried before the introduction has passed. The function
        // reports by its result because the ASSERT macros need a function that returns void.
        if (!started || !app.passIntro() || !app.signIn("anna.lind", "harbour-light"))
            return false;
        // The login dialog may outlast a successful sign-in, so its going is waited for separately
        // before anything beneath it is clicked.
        if (!waitUntil([] { return KRV::instance()->loginDialog() == nullptr; }, 10s))
            return false;
        if (QQuickItem* start = KRV::instance()->startScreen()) {
            app.scene->click(shown("headerImage", start));
            if (!waitUntil([] { return KRV::instance()->startScreen() == nullptr; }, 10s))
                return false;
        }
        return true;
    }
    void click(const QQuickItem* item)
    {
        // A failure here leaves click() alone, not the calling test, which runs on to its next
        // check. A missing item is therefore reported at this line and often a second time by the
        // step that depended on the click.
        ASSERT_TRUE(item);
        app.scene->click(item);
    }
    ContentNavigator* main() const { return KRV::instance()->navigator(); }

    // Members are built in the order of their declaration, so the server exists and has been
    // started before the app asks for its base domain. They go in reverse, so the app is gone
    // before its server. Moving a line here changes both.
    LibraryServer server;
    bool started;
    ShellApp app;
};

} // namespace

// The parameter is the name of the simulated device, which also ends up in the names of the
// screenshots.
class TabletBrowsing : public testing::TestWithParam<const char*>
{
};

// One long session: the favourite marked in the rows is looked for in the favourites callout
// later, and the switch from grid to rows stays in force for the steps that follow. Steps cannot
// be reordered freely.
TEST_P(TabletBrowsing, TheFoldersGridRowsFilterSearchAndTheCalloutsAnswerClicks)
{
    const QString device = GetParam();
    Browsing browse(device);
    ASSERT_TRUE(browse.begin());

    // A main-menu folder with sub-folders: the column lists them, the area shows its own contents.
    browse.click(rowOf("MainMenuRenderer", "products"));
    FolderAndContentNavigatorScreen* folders = nullptr;
    // The assignment inside the condition does two jobs: its value ends the wait once it is not
    // null, and the pointer stays for the checks after it. The same pattern returns for the other
    // screens.
    ASSERT_TRUE(waitUntil(
        [&] { return (folders = activeScreenOf<FolderAndContentNavigatorScreen>(browse.main())); }));
    EXPECT_TRUE(shows("FolderMenuRenderer", QStringList({"turbines", "accessories"})));
    ASSERT_TRUE(rowOf("ContentGridListRenderer", "pdf_pricelist_en"));
    browse.app.scene->keepScreenshot("browse-products-" + device);

    browse.click(rowOf("FolderMenuRenderer", "turbines"));
    ASSERT_TRUE(rowOf("ContentGridListRenderer", "pdf_gale_sheet"));
    EXPECT_TRUE(
        shows("ContentGridListRenderer", QStringList({"pres_breeze", "pdf_breeze_sheet", "pdf_gale_sheet"})));
    // This is still the screen found before the click on "turbines": going into a sub-folder is
    // expected to change what the screen shows, not to replace the screen.
    SubHeader* bar = folders->bar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->shownTitle(), Resource::string("folder_turbines").toUpper());
    EXPECT_TRUE(bar->backButtonShown());
    browse.app.scene->keepScreenshot("browse-grid-" + device);

    // Rows, and a favourite marked in one of them.
    browse.click(shown("listButton", bar));
    ASSERT_TRUE(rowOf("ContentRowListRenderer", "pres_breeze"));
    // The rows must take the place of the tiles. Checking for the rows alone would also pass if
    // both lists were shown at once.
    EXPECT_TRUE(shownIds("ContentGridListRenderer").isEmpty());
    // The button is looked up inside the row of this one content, so that the button of another
    // row cannot be taken for it.
    browse.click(shown("favoriteButton", rowOf("ContentRowListRenderer", "pres_breeze")));
    EXPECT_TRUE(Content::withId("pres_breeze")->favorite());
    browse.app.scene->keepScreenshot("browse-rows-" + device);

    // The filter callout sorts the rows by title, the last first.
    browse.click(shown("filterButton", bar));
    ASSERT_SOON(KRV::instance()->activeCallout());
    browse.click(shown("sortByTitle"));
    browse.click(shown("sortDesc"));
    // This shows just the sort key. That the direction was taken over as well is proven by the
    // order of the rows further down.
    EXPECT_EQ(Filter::instance()->sortBy(), Filter::SortBy::Title);
    browse.app.scene->keepScreenshot("browse-filter-" + device);
    browse.click(shown("closeButton", KRV::instance()->activeCallout()));
    // Waiting for the old callout to go keeps the next wait for an active callout from being met
    // by this one.
    ASSERT_SOON(!KRV::instance()->activeCallout());
    QStringList sorted = {"pres_breeze", "pdf_breeze_sheet", "pdf_gale_sheet"};
    // The expected order is worked out from the titles in the current language, as the order of
    // the ids says nothing about it. With ">" the list descends: titles A, C, B come out as C, B,
    // A. Each id must belong to a content with a title, since both are dereferenced.
    std::ranges::sort(sorted, [](const QString& a, const QString& b) {
        const auto title = [](const QString& id) { return Resource::string(*Content::withId(id)->title); };
        return title(a) > title(b);
    });
    // The whole list is compared, so a missing, extra or misplaced row keeps the wait going until
    // it fails; the message then names the rows that were really there.
    EXPECT_TRUE(waitUntil([&] { return shownIds("ContentRowListRenderer") == sorted; }, 10s))
        << shownIds("ContentRowListRenderer").join(",").toStdString();

    // A tag search shows its hits in the main area, under their own bar.
    browse.click(shown("searchButton", bar));
    ASSERT_SOON(KRV::instance()->activeCallout());
    // The click puts the focus in the field first; typed keys go to whatever holds it.
    browse.click(shown("searchField", KRV::instance()->activeCallout()));
    browse.app.scene->type("breeze");
    browse.app.scene->key(Qt::Key_Return);
    SearchResultsListScreen* hits = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (hits = activeScreenOf<SearchResultsListScreen>(browse.main())); }));
    ASSERT_TRUE(hits->subHeader());
    // Hits may come as rows or as tiles, and either is accepted: this step is about what was
    // found, not how it is laid out.
    EXPECT_TRUE(waitUntil(
        [&] {
            return shownIds("ContentRowListRenderer").contains("pres_breeze")
                   || shownIds("ContentGridListRenderer").contains("pres_breeze");
        },
        10s));
    // Two is a lower bound, so a library with more matching contents still passes.
    EXPECT_TRUE(hits->searchResults() && hits->searchResults()->size() >= 2);
    browse.app.scene->keepScreenshot("browse-search-" + device);

    // The favourites and the history in their callouts, from the header menu.
    browse.click(rowOf("HeaderMenuRenderer", "action_favorites"));
    ASSERT_SOON(KRV::instance()->activeCallout());
    // The one favourite expected is the row marked earlier in this session.
    ASSERT_TRUE(rowOf("FavoriteListRenderer", "pres_breeze"));
    EXPECT_TRUE(shows("FavoriteListRenderer", QStringList({"pres_breeze"})));
    browse.app.scene->keepScreenshot("browse-favourites-" + device);
    browse.click(shown("closeButton", KRV::instance()->activeCallout()));
    ASSERT_SOON(!KRV::instance()->activeCallout());

    browse.click(rowOf("HeaderMenuRenderer", "action_history"));
    ASSERT_SOON(KRV::instance()->activeCallout());
    // The callout is dereferenced without a check on each pass, which relies on the wait above
    // having found it and on nothing closing it meanwhile.
    EXPECT_TRUE(waitUntil(
        [] { return !KRV::instance()->activeCallout()->findChildren<HistoryListScreen*>().isEmpty(); }, 10s));
    browse.app.scene->keepScreenshot("browse-history-" + device);
    browse.click(shown("closeButton", KRV::instance()->activeCallout()));
    ASSERT_SOON(!KRV::instance()->activeCallout());

    // A generic page among a folder's tiles has no viewer: it shows in the main area.
    browse.click(rowOf("MainMenuRenderer", "products"));
    browse.click(rowOf("FolderMenuRenderer", "accessories"));
    browse.click(rowOf("ContentGridListRenderer", "generic_service"));
    GenericScreen* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = activeScreenOf<GenericScreen>(browse.main())); }));
    EXPECT_EQ(page->content()->id, "generic_service");
    ASSERT_TRUE(shown("subHeader", page));
    browse.app.scene->keepScreenshot("browse-generic-" + device);

    // So does an action among a folder's tiles: the toolbox's tile opens the editor.
    browse.click(rowOf("MainMenuRenderer", "toolbox"));
    browse.click(rowOf("ContentGridListRenderer", "action_editor"));
    EditorScreen* editor = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (editor = activeScreenOf<EditorScreen>(browse.main())); }));

    // With a title typed the editor holds a change: leaving it asks first, and a cancel stays.
    QQuickItem* title = shown("titleInput", editor->editorHeader());
    ASSERT_TRUE(title);
    // The editor lays out after it comes in: the click waits until the field stands still.
    QPointF lastAt(-1, -1);
    // The first pass cannot succeed, as it compares with (-1, -1). If the field is read at (40,
    // 30), (40, 12) and (40, 12), the exchange hands back the previous reading each time, and the
    // third pass ends the wait. The pause lies between the readings; without it two passes could
    // fall into the same frame of a moving layout.
    ASSERT_TRUE(waitUntil([&] {
        const QPointF at = title->mapToScene(QPointF(0, 0));
        QTest::qWait(100);
        return std::exchange(lastAt, at) == at;
    }));
    browse.click(title);
    // Text typed before the field has the focus would go elsewhere, and the editor would hold no
    // change to ask about.
    ASSERT_SOON(title->hasActiveFocus());
    browse.app.scene->type("Nordhof visit");
    ASSERT_SOON(editor->editorHeader()->title() == "Nordhof visit");
    // Tries to leave by the main menu and answers the question that comes up. The asserts inside
    // end this lambda only, so the checks after a call run even if the dialog never came.
    const auto leaveAndAnswer = [&](bool ok) {
        browse.click(rowOf("MainMenuRenderer", "products"));
        ASSERT_TRUE(waitUntil([&] { return browse.app.top<ConfirmDialog>() != nullptr; }, 5s));
        EXPECT_EQ(browse.app.top<ConfirmDialog>()->title(), Resource::string("dialog_title_close_editor"));
        browse.app.scene->keepScreenshot("browse-leave-editor-" + device);
        browse.app.press(ok ? "okButton" : "cancelButton");
        // The dialog has to be gone before the next call, which would otherwise find this one and
        // press a button in it.
        ASSERT_TRUE(waitUntil([&] { return browse.app.top<ConfirmDialog>() == nullptr; }, 5s));
    };
    leaveAndAnswer(false);
    // After a cancel nothing changes that could be waited for, so a fixed pause gives an unwanted
    // change of screen time to happen.
    QTest::qWait(300);
    // Comparing pointers shows that the very same editor stayed, not a new one opened in its
    // place.
    EXPECT_EQ(activeScreenOf<EditorScreen>(browse.main()), editor);
    EXPECT_EQ(editor->editorHeader()->title(), "Nordhof visit");
    leaveAndAnswer(true);
    ASSERT_TRUE(waitUntil([&] { return activeScreenOf<FolderAndContentNavigatorScreen>(browse.main()); }));
    EXPECT_TRUE(rowOf("ContentGridListRenderer", "pdf_pricelist_en"));
}

// Both devices get the folder column beside the content area. The phone has a navigator of its own
// and is covered by separate tests.
INSTANTIATE_TEST_SUITE_P(Devices, TabletBrowsing, testing::Values("desktop", "android-tablet"));

TEST(PhoneBrowsing, SlidingListsGoDownByTapsAndBackByTheHeaderAndTheBackKey)
{
    Browsing browse("android-phone");
    ASSERT_TRUE(browse.begin());
    PhoneContentNavigatorScreen* phone = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (phone = activeScreenOf<PhoneContentNavigatorScreen>(browse.main())); }));
    // The list is asked for anew on every call, because each step down or back can bring another
    // screen. The main navigator holds the phone screen, and that screen's own navigator holds the
    // lists.
    const auto shownList = [&]() -> MixedContentListScreen* {
        return activeScreenOf<MixedContentListScreen>(phone->contentNavigator());
    };
    PhoneHeader* header = KRV::instance()->phoneHeader();
    ASSERT_TRUE(header);

    browse.click(rowOf("MixedContentListRenderer", "products"));
    // The checks run from left to right, so the id is read only once there is both a list and a
    // content in it.
    ASSERT_SOON(shownList() && shownList()->content() && shownList()->content()->id == "products");
    // On the phone, sub-folders and documents share one list; the tablet splits the same folder
    // into column and grid.
    EXPECT_TRUE(
        shows("MixedContentListRenderer", QStringList({"turbines", "accessories", "pdf_pricelist_en"})));
    // The slide must be over before the picture is taken and before the next row is clicked, as a
    // moving row may no longer lie where it was found.
    ASSERT_SOON(!phone->contentNavigator()->isTransitionActive());
    browse.app.scene->keepScreenshot("browse-phone-products");

    browse.click(rowOf("MixedContentListRenderer", "turbines"));
    ASSERT_SOON(shownList() && shownList()->content()->id == "turbines");
    ASSERT_TRUE(rowOf("MixedContentListRenderer", "pdf_gale_sheet"));
    EXPECT_TRUE(shows("MixedContentListRenderer",
                      QStringList({"pres_breeze", "pdf_breeze_sheet", "pdf_gale_sheet"})));
    EXPECT_EQ(header->content(), Content::withId("turbines"));
    EXPECT_TRUE(header->isBackButtonVisible());
    ASSERT_SOON(!phone->contentNavigator()->isTransitionActive());
    // Once the slide has ended the rows show their downloaded pictures.
    for (const QString id : {"pres_breeze", "pdf_breeze_sheet", "pdf_gale_sheet"}) {
        auto* row = qobject_cast<MixedContentListRenderer*>(rowOf("MixedContentListRenderer", id));
        ASSERT_TRUE(row);
        EXPECT_TRUE(waitUntil([&] { return shown("thumb", row) != nullptr; }, 10s)) << id.toStdString();
    }
    browse.app.scene->keepScreenshot("browse-phone-turbines");

    // The header's back goes up to the parent; the Back key back to the folder seen before.
    browse.click(shown("navigationButton", header));
    ASSERT_SOON(shownList() && shownList()->content()->id == "products");
    ASSERT_TRUE(rowOf("MixedContentListRenderer", "turbines"));
    // The folders seen so far are products, turbines, products. Going back in that history gives
    // turbines, while going up once more would have left products for its parent, so the two ways
    // of going back are told apart here.
    browse.app.scene->key(Qt::Key_Escape);
    ASSERT_SOON(shownList() && shownList()->content()->id == "turbines");
    EXPECT_TRUE(rowOf("MixedContentListRenderer", "pres_breeze"));
    EXPECT_EQ(header->content(), Content::withId("turbines"));
}

namespace {

/// The start screen's tile that leads to `uri`.
AStartScreenTile* tileTo(QQuickItem* item, const QString& uri)
{
    // Searches depth first: a child is tested before its own children, and the first match ends
    // the search. The item passed in is not tested itself and must not be null; without a match
    // the result is null.
    for (QQuickItem* child : item->childItems()) {
        if (auto* tile = qobject_cast<AStartScreenTile*>(child);
            tile && tile->data() && tile->data()->uri == uri)
            return tile;
        if (AStartScreenTile* found = tileTo(child, uri))
            return found;
    }
    return nullptr;
}

} // namespace

TEST(PhoneBrowsing, TheHeaderTitlesTheTopLevelAgainOnceATilesViewerAndTheStartScreenHaveClosed)
{
    Browsing browse("android-phone");
    // The shared begin() would close the start screen, which this test needs open, so the steps
    // before that are done here one by one.
    ASSERT_TRUE(browse.started && browse.app.passIntro() && browse.app.signIn("anna.lind", "harbour-light"));
    KRV* root = KRV::instance();
    ASSERT_SOON(root->loginDialog() == nullptr && root->startScreen() && root->phoneHeader());
    PhoneHeader* header = root->phoneHeader();
    const ContentPtr top = Content::withId(Content::MAIN_MENU_CONTENT_PARENT_ID);
    ASSERT_SOON(header->content() == top);
    const QString topTitle = header->title();
    // Two empty titles would be equal as well, so the comparison at the end means something only
    // if this one has text.
    ASSERT_FALSE(topTitle.isEmpty());

    AStartScreenTile* tile = nullptr;
    // The tile is searched for again on each pass, as the start screen may not have built it yet,
    // and it must also be in sight before it can be clicked.
    ASSERT_SOON((tile = tileTo(root->startScreen(), "app://pres_breeze")) && inSight(tile));
    browse.click(tile);
    ASSERT_SOON(AFullScreenPopUp::currentInstance() != nullptr);
    AFullScreenPopUp::currentInstance()->close();
    // Closing may take a moment; the start screen is looked at only after the viewer has gone.
    ASSERT_SOON(AFullScreenPopUp::currentInstance() == nullptr);

    // Beneath the start screen the top level still stands, and the header says so.
    ASSERT_TRUE(root->startScreen());
    browse.click(shown("headerImage", root->startScreen()));
    ASSERT_SOON(root->startScreen() == nullptr);
    EXPECT_EQ(header->content(), top);
    EXPECT_EQ(header->title(), topTitle);
}
