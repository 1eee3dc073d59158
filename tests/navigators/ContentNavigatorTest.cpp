/*
 * Opens library nodes in a ContentNavigator and checks which screen comes, what navigation is
 * tracked and which screens stay registered. A table drives the choice of screen by device, style
 * and content, with a new navigator for each row. The other tests run sequences of calls on one
 * navigator, where a result depends on the screen, history and return content left by the call
 * before. The nodes come from the tree that Library fills, so each test builds its Library first.
 */
#include "ui/screens/navigators/ContentNavigator.h"

#include "core/Tracker.h"
#include "navigators/Library.h"
#include "support/Test.h"

#include <QPointer>
#include <QQuickItem>

namespace {

using Style = ContentNavigator::Style;

/// A main-area navigator filling the stage.
ContentNavigator* navigatorOn(Library& library)
{
    auto* navigator = new ContentNavigator(library.app.scene().root());
    navigator->setSize(library.app.scene().root()->size());
    return navigator;
}

struct Case
{
    const char* device;
    // An id in the library's tree. Null hands setContent a null content, for which no navigation
    // may be tracked.
    const char* content;
    Style style;
    // The expected screen id. Adjacent literals join, so "calloutContentListScreen" "f11" reads
    // calloutContentListScreenf11: that id carries the folder, while complexContentListScreen is
    // the same for f11 and f1.
    const char* id;
};

} // namespace

class Picks : public testing::TestWithParam<const char*>
{
};

TEST_P(Picks, TheScreenByDeviceStyleAndContent)
{
    const Case cases[] = {
        {"desktop", "f1", Style::Folder, "folderAndContentNavigatorScreen"},
        {"desktop", "f2", Style::Folder, "folderAndContentNavigatorScreen"},
        {"desktop", "f11", Style::Folder, "complexContentListScreen"},
        {"desktop", "f11", Style::Callout,
         "calloutContentListScreen"
         "f11"},
        {"desktop", "f1", Style::None, "complexContentListScreen"},
        {"desktop", "page", Style::Callout, "generic"},
        {"desktop", "favs", Style::Callout, "favoritesListScreen"},
        {"desktop", "empty", Style::Folder, "commonFillInScreen"},
        {"desktop", nullptr, Style::Folder, "commonFillInScreen"},
        {"android-tablet", "f11", Style::None, "complexContentListScreen"},
        {"android-phone", "0", Style::Folder,
         "phoneContentNavigatorScreen"
         "0"},
        {"android-phone", "f1", Style::None,
         "mixedContentListScreen"
         "f1"},
        {"android-phone", "f1", Style::Callout,
         "phoneContentNavigatorScreen"
         "f1"},
        // The phone lists its favourites as a folder.
        {"android-phone", "favs", Style::None,
         "mixedContentListScreen"
         "favs"},
    };
    Library library(GetParam());
    for (const Case& example : cases) {
        // The device is fixed when the Library is built, so a pass runs only the rows of its own
        // device.
        if (QString(example.device) != GetParam())
            continue;
        const std::string which =
            std::string(example.device) + " " + (example.content ? example.content : "none");
        // navigations() reads from this index to the end, so it moves up before each row. Left
        // alone, the second desktop row would report f1 and f2 instead of f2. Without a track list
        // the count is 0.
        library.trackedBefore = Tracker::tracks() ? Tracker::tracks()->size() : 0;
        ContentNavigator* navigator = navigatorOn(library);
        const ContentPtr content = example.content ? Library::node(example.content) : nullptr;
        AScreen* screen = navigator->setContent(content, example.style);
        ASSERT_NE(screen, nullptr) << which;
        EXPECT_EQ(navigator->activeScreenId(), example.id) << which;
        EXPECT_EQ(screen->content(), content) << which;
        EXPECT_EQ(library.navigations(), example.content ? QStringList{example.content} : QStringList())
            << which;
        EXPECT_TRUE(library.ui.calls.isEmpty()) << which << " " << library.ui.calls.join("; ").toStdString();
        // The next row must not inherit a screen or a history from this one.
        delete navigator;
    }
}

// These strings have to match Case::device: a row for a device not named here would never run.
INSTANTIATE_TEST_SUITE_P(Devices, Picks, testing::Values("desktop", "android-tablet", "android-phone"));

TEST(ContentNavigator, AViewerOrAnActionThatActsKeepsTheScreenAndTracksNothing)
{
    Library library;
    ContentNavigator* navigator = navigatorOn(library);
    AScreen* shown = navigator->setContent(Library::node("f11"), Style::Folder);
    ASSERT_NE(shown, nullptr);
    // Steps over the entry for opening f11, so that navigations() sees only what the next two
    // calls add.
    library.trackedBefore += 1;

    // Null means that no screen was opened: the presentation goes to the viewer and the logout
    // asks for confirmation, as the recorded calls show in this order.
    EXPECT_EQ(navigator->setContent(Library::node("p1"), Style::Folder), nullptr);
    EXPECT_EQ(navigator->setContent(Library::node("logout"), Style::Folder), nullptr);
    EXPECT_EQ(library.ui.calls,
              (QStringList{"viewer 0 p1", "confirm dialog_title_logout / dialog_description_logout [, ]"}));
    EXPECT_EQ(navigator->activeScreen(), shown);
    EXPECT_EQ(navigator->content(), Library::node("f11"));
    EXPECT_TRUE(library.navigations().isEmpty());
}

TEST(ContentNavigator, ASearchResultReturnsToWhatWasShownBefore)
{
    Library library;
    ContentNavigator* navigator = navigatorOn(library);
    // On the desktop the style decides the screen for a folder, so starting as a callout lets the
    // check below tell which style the return uses.
    navigator->setContent(Library::node("f1"), Style::Callout);
    ContentPtr result = Content::create();
    result->type = Content::TYPE_SEARCH_RESULT;
    result->data = ContentList{Library::node("p1")};

    navigator->setContent(result, Style::Folder);
    EXPECT_EQ(navigator->activeScreenId(), "searchResultsListScreen");
    EXPECT_TRUE(navigator->hasExplicitReturnContent());

    navigator->explicitReturn();
    EXPECT_FALSE(navigator->hasExplicitReturnContent());
    EXPECT_EQ(navigator->content(), Library::node("f1"));
    // Shown again in the style of the search, not in the one it had.
    EXPECT_EQ(navigator->activeScreenId(), "folderAndContentNavigatorScreen");

    // Any other content forgets the return.
    navigator->setContent(result, Style::Folder);
    navigator->setContent(Library::node("f2"), Style::Folder);
    EXPECT_FALSE(navigator->hasExplicitReturnContent());
}

TEST(ContentNavigator, KeepsTheRegistrationsOfACalloutAndDropsThoseOfTheMainArea)
{
    Library library;
    ContentNavigator* navigator = navigatorOn(library);
    navigator->setContent(Library::node("f1"), Style::Callout, true);
    navigator->setContent(Library::node("f11"), Style::Callout, true);
    navigator->setContent(Library::node("f1"), Style::Callout, true);
    // The screen on display under the same id takes the content again rather than sliding in a copy.
    AScreen* shown = navigator->activeContentScreen();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(navigator->setContent(Library::node("f1"), Style::Callout, true), shown);
    EXPECT_TRUE(navigator->hasScreen("calloutContentListScreenf1"));
    EXPECT_TRUE(navigator->hasScreen("calloutContentListScreenf11"));
    // The history holds the screens that were left, f1 and then f11, and not the f1 on display;
    // taking f1 again added nothing. Its last entry is where historyBack() leads.
    EXPECT_EQ(navigator->screenHistory(),
              (QStringList{"calloutContentListScreenf1", "calloutContentListScreenf11"}));
    // Going back finds the folder's own screen with its content.
    auto* back = qobject_cast<AScreen*>(navigator->historyBack());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->content(), Library::node("f11"));

    // A change of screens that still slides keeps them; one that has ended does not.
    library.app.advance(1s);
    navigator->setContent(Library::node("f2"), Style::Folder);
    EXPECT_FALSE(navigator->hasScreen("calloutContentListScreenf1"));
    EXPECT_FALSE(navigator->hasScreen("calloutContentListScreenf11"));
}

TEST(ContentNavigator, PassesAShareOfItsScreenOnOnce)
{
    Library library;
    ContentNavigator* navigator = navigatorOn(library);
    QList<ContentPtr> shared;
    QObject::connect(navigator, &ContentNavigator::share,
                     [&](const ContentPtr& content) { shared.append(content); });
    // A QPointer turns null when the screen is destroyed, which a raw pointer could not show.
    const QPointer<AScreen> first = navigator->setContent(Library::node("f1"), Style::Folder);
    AScreen* second = navigator->setContent(Library::node("f2"), Style::Callout, true);
    ASSERT_NE(second, first.data());
    // Gives the slide time to end before the first screen is expected to be gone.
    library.app.advance(1s);

    emit second->share(Library::node("p2"));
    // Exactly one entry: a share passed on twice would show here as p2, p2.
    EXPECT_EQ(shared, (QList<ContentPtr>{Library::node("p2")}));
    // The screen that was left has gone, and its shares with it.
    EXPECT_TRUE(first.isNull());
}
