#include "core/Cache.h"
#include "core/ChangeLog.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "net/DownloadQueue.h"
#include "shell/ShellApp.h"
#include "shell/Sight.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/Callout.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/kit/ScreenNavigator.h"
#include "ui/menubar/NativeMenuBar.h"
#include "ui/popups/AWebViewPopUp.h"
#include "ui/screens/base/AScreen.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/startscreen/AStartScreenTile.h"
#include "webview/EngineStart.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

// Every screen id and every named action, reached in the signed-in app the way the user or the app reaches
// it: by taps on the menus, tiles, rows and the desktop menu bar where one leads there, else through the
// root's delegation or the action's own entry point. What it reaches must be the real screen of its id,
// laid out and filled, with no text left as its key; or the question, alert or viewer that the action
// shows.

namespace {

enum Profile { Desktop = 1, Tablet = 2, Phone = 4, Wide = Desktop | Tablet, Every = Wide | Phone };

/// Where what a case reaches shows.
enum class Shows {
    /// A screen in the root's main area.
    Main,
    /// A screen in the callout that the root opened.
    Callout,
    /// A question or an alert, whose title is given by its key.
    Dialog,
    /// A full-screen viewer.
    Viewer,
    /// No viewer is left open, no dialog and no callout.
    Nothing,
};

/// One id or action, how it is reached and what must show. A step is a content id whose row, tile or menu
/// entry in sight is tapped, or one of:
///   @menu, @search      the phone header's menu or search button (tablets and desktops show theirs)
///   click:NAME          the item of that object name in sight
///   type:TEXT           typed, then Return
///   bar:COMMAND         the desktop menu bar's File menu entry
///   delegate:ID         the root's delegation of that content, in the main area
///   run:ACTION          the action's own entry point, as pushes, invocations and viewers use it
///   view:ID             the content opened in its viewer
///   start, tile:URI     the start screen shown again, and its tile that leads to the address
///   hold                a file's download held up by the server and paused, as a lost network leaves it
///   entry, entry-callout  a change-log entry handed to the root, in the main area or a callout
struct Case
{
    const char* reached;
    int profiles;
    QStringList steps;
    Shows shows;
    /// The screen's or viewer's class; the dialog's title key.
    const char* what;
    /// The id that the screen's navigator shows it under ("*": followed by a content's id); none where no
    /// navigator shows it.
    const char* screenId = nullptr;
    /// The object name of a part that must show on the screen as well.
    const char* part = nullptr;
};

// clang-format off
/// The screen ids that contents lead to.
const QList<Case>& screenCases()
{
    static const QList<Case> table{
        {"folderAndContentNavigatorScreen", Wide, {"products"}, Shows::Main, "FolderAndContentNavigatorScreen",
         "folderAndContentNavigatorScreen"},
        {"foldersMenuScreen", Wide, {"products"}, Shows::Main, "FoldersMenuScreen", "foldersMenuScreenproducts"},
        {"complexContentListScreen", Wide, {"products", "turbines"}, Shows::Main, "ComplexContentListScreen",
         "complexContentListScreen"},
        {"complexContentListScreen, a deep folder in the main area", Wide, {"delegate:turbines"}, Shows::Main,
         "ComplexContentListScreen", "complexContentListScreen"},
        {"calloutContentListScreen", Wide, {"settings"}, Shows::Callout, "CalloutContentListScreen",
         "calloutContentListScreensettings"},
        {"phoneContentNavigatorScreen", Phone, {"@menu", "0"}, Shows::Main, "PhoneContentNavigatorScreen",
         "phoneContentNavigatorScreen0"},
        {"mixedContentListScreen", Phone, {"products"}, Shows::Main, "MixedContentListScreen",
         "mixedContentListScreenproducts"},
        {"generic", Every, {"media", "generic_about"}, Shows::Main, "GenericScreen", "generic"},
        {"searchResultsListScreen", Wide, {"action_search", "click:searchField", "type:breeze"}, Shows::Main,
         "SearchResultsListScreen", "searchResultsListScreen"},
        {"mixedContentListScreen, search results", Phone, {"@search", "click:searchField", "type:breeze"},
         Shows::Main, "MixedContentListScreen", "mixedContentListScreen"},
        // No list makes entry contents; the screen shows one that is handed to the root.
        {"changeLogEntryScreen", Every, {"entry"}, Shows::Main, "ChangeLogEntryScreen", "changeLogEntryScreen"},
        {"changeLogEntryScreen", Wide, {"entry-callout"}, Shows::Callout, "ChangeLogEntryScreen",
         "changeLogEntryScreen"},
        // An empty folder: the fill-in's picture, and on a phone its text.
        {"commonFillInScreen", Wide, {"delegate:-2"}, Shows::Main, "CommonFillInScreen", "commonFillInScreen",
         "picture"},
        {"commonFillInScreen", Phone, {"delegate:-2"}, Shows::Main, "CommonFillInScreen", "commonFillInScreen",
         "label"},
        {"editorScreen", Wide, {"toolbox", "action_editor"}, Shows::Main, "EditorScreen", "editorScreen"},
        {"editorPresentationsMenuScreen", Wide, {"toolbox", "action_editor"}, Shows::Main,
         "EditorPresentationsMenuScreen", "editorPresentationsMenuScreen"},
        {"editorSlidesMenuScreen", Wide, {"toolbox", "action_editor", "pres_breeze"}, Shows::Main,
         "EditorSlidesMenuScreen", "editorSlidesMenuScreen"},
    };
    return table;
}

/// The named actions, from every entry point that the app gives them.
const QList<Case>& actionCases()
{
    static const QList<Case> table{
        // The actions that name a screen; they come first, while nothing has been downloaded again.
        {"update, downloads paused", Wide, {"hold", "action_update"}, Shows::Callout, "UpdateScreen",
         "updateScreen"},
        {"update, downloads paused", Phone, {"hold", "@menu", "action_update"}, Shows::Main, "UpdateScreen",
         "updateScreen"},
        {"update, the screen behind the question", Phone, {"@menu", "action_update"}, Shows::Main,
         "UpdateScreen", "updateScreen"},
        {"favorites", Wide, {"action_favorites"}, Shows::Callout, "FavoritesListScreen", "favoritesListScreen"},
        // A phone lists its favourites and its history as a folder's children.
        {"favorites", Phone, {"@menu", "action_favorites"}, Shows::Main, "MixedContentListScreen",
         "mixedContentListScreenaction_favorites"},
        {"history", Wide, {"action_history"}, Shows::Callout, "HistoryListScreen", "historyListScreen"},
        {"history", Phone, {"@menu", "action_history"}, Shows::Main, "MixedContentListScreen",
         "mixedContentListScreenaction_history"},
        {"search", Wide, {"action_search"}, Shows::Callout, "CalloutSearchScreen", "searchScreen"},
        {"search", Phone, {"@search"}, Shows::Callout, "CalloutSearchScreen", "searchScreen"},
        {"filter", Wide, {"action_filter"}, Shows::Callout, "CalloutFilterScreen", "filterScreen"},
        {"filter", Phone, {"@menu", "action_filter"}, Shows::Main, "CalloutFilterScreen", "filterScreen"},
        {"changelog", Wide, {"action_changelog"}, Shows::Callout, "ChangeLogListScreen", "changeLogListScreen"},
        {"changelog", Phone, {"@menu", "action_changelog"}, Shows::Main, "ChangeLogListScreen",
         "changeLogListScreen"},
        {"user", Wide, {"settings", "action_user"}, Shows::Callout, "UserListScreen", "userListScreen"},
        {"user", Phone, {"@menu", "settings", "action_user"}, Shows::Main, "UserListScreen", "userListScreen"},
        {"language", Wide, {"settings", "action_language"}, Shows::Callout, "LanguageListScreen",
         "languageListScreen"},
        {"language", Phone, {"@menu", "settings", "action_language"}, Shows::Main, "LanguageListScreen",
         "languageListScreen"},
        {"changePassword", Wide, {"settings", "action_change_password"}, Shows::Callout, "ChangePasswordScreen",
         "changePasswordScreen"},
        {"changePassword", Phone, {"@menu", "settings", "action_change_password"}, Shows::Main,
         "ChangePasswordScreen", "changePasswordScreen"},
        {"diskUsage", Wide, {"settings", "action_disk_usage"}, Shows::Callout, "DiskUsageScreen",
         "diskUsageScreen"},
        {"diskUsage", Phone, {"@menu", "settings", "action_disk_usage"}, Shows::Main, "DiskUsageScreen",
         "diskUsageScreen"},
        {"version", Wide, {"settings", "action_version"}, Shows::Callout, "VersionScreen", "versionScreen"},
        {"version", Phone, {"@menu", "settings", "action_version"}, Shows::Main, "VersionScreen",
         "versionScreen"},
        {"shareSimple", Every, {"toolbox", "action_share_simple"}, Shows::Main, "CalloutShareScreen",
         "calloutShareScreen"},
        {"shareComplex", Wide, {"toolbox", "action_share_complex"}, Shows::Main, "ShareScreen", "shareScreen"},
        {"shareComplex", Phone, {"toolbox", "action_share_complex"}, Shows::Main, "PhoneShareScreen",
         "phoneShareScreen"},
        {"fxSelection", Every, {"toolbox", "action_fx"}, Shows::Main, "FxListScreen", "fxListScreen"},
        {"editor", Desktop, {"bar:editor"}, Shows::Main, "EditorScreen", "editorScreen"},

        // The start screen's action tiles.
        {"favorites, its tile", Wide, {"start", "tile:action://favorites"}, Shows::Callout,
         "FavoritesListScreen", "favoritesListScreen"},
        {"favorites, its tile", Phone, {"start", "tile:action://favorites"}, Shows::Main,
         "MixedContentListScreen", "mixedContentListScreen*"},
        {"search, its tile", Wide, {"start", "tile:action://search"}, Shows::Callout, "CalloutSearchScreen",
         "searchScreen"},
        {"search, its tile", Phone, {"start", "tile:action://search"}, Shows::Main, "CalloutSearchScreen",
         "searchScreen"},
        {"changelog, its tile", Wide, {"start", "tile:action://changelog"}, Shows::Callout,
         "ChangeLogListScreen", "changeLogListScreen"},
        {"changelog, its tile", Phone, {"start", "tile:action://changelog"}, Shows::Main,
         "ChangeLogListScreen", "changeLogListScreen"},
        {"editor, its tile", Wide, {"start", "tile:action://editor"}, Shows::Main, "EditorScreen",
         "editorScreen"},
        {"editor, its tile", Phone, {"start", "tile:action://editor"}, Shows::Dialog,
         "dialog_title_editor_not_available"},

        // The actions that act by themselves.
        {"update", Wide, {"action_update"}, Shows::Dialog, "dialog_title_update"},
        {"update", Phone, {"@menu", "action_update"}, Shows::Dialog, "dialog_title_update"},
        {"update", Desktop, {"bar:update"}, Shows::Dialog, "dialog_title_update"},
        {"reset", Every, {"@menu", "settings", "action_reset"}, Shows::Dialog, "dialog_title_reset"},
        {"reset", Desktop, {"bar:reset"}, Shows::Dialog, "dialog_title_reset"},
        {"deleteAccount", Every, {"@menu", "settings", "action_delete_account"}, Shows::Dialog,
         "dialog_title_delete_account"},
        {"logout", Every, {"@menu", "settings", "action_logout"}, Shows::Dialog, "dialog_title_logout"},
        {"logout", Desktop, {"bar:logout"}, Shows::Dialog, "dialog_title_logout"},
        {"customPresentations", Wide, {"toolbox", "action_custom_presentations"}, Shows::Dialog,
         "dialog_title_no_custom_presentation"},
        {"customPresentations", Phone, {"toolbox", "action_custom_presentations"}, Shows::Dialog,
         "dialog_title_no_custom_presentation_phone"},
        {"url", Every, {"toolbox", "action_help"}, Shows::Viewer, "UrlPopUp"},
        {"url", Every, {"run:url#{cdn}sample/file_web_valdoro.html"}, Shows::Viewer, "UrlPopUp"},
        {"close", Every, {"view:url_website", "run:close"}, Shows::Nothing, ""},
    };
    return table;
}
// clang-format on

QQuickItem* stage()
{
    return KRV::instance()->window()->contentItem();
}

template <typename Keep>
void collect(QQuickItem* item, const Keep& keep, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (keep(child))
            found.append(child);
        collect(child, keep, found);
    }
}

/// The items under `root` that the user sees and `keep` takes, in the order of the tree.
template <typename Keep>
QList<QQuickItem*> inSightUnder(QQuickItem* root, const Keep& keep)
{
    QList<QQuickItem*> found;
    collect(
        root, [&](QQuickItem* item) { return keep(item) && inSight(item); }, found);
    return found;
}

/// No screen slides and no drawer moves: what shows stands where it stays.
bool quiet()
{
    QList<QQuickItem*> sliding;
    collect(
        stage(),
        [](QQuickItem* item) {
            const auto* navigator = qobject_cast<ScreenNavigator*>(item);
            return navigator && navigator->isTransitionActive();
        },
        sliding);
    return sliding.isEmpty() && !KRV::instance()->isMoving();
}

/// The first item in sight that `keep` takes, once one shows and has held still.
template <typename Keep>
QQuickItem* settled(const Keep& keep, const std::string& what)
{
    QQuickItem* found = nullptr;
    QRectF last;
    const bool still = waitUntil(
        [&] {
            if (!quiet())
                return false;
            const QList<QQuickItem*> all = inSightUnder(stage(), keep);
            QQuickItem* now = all.isEmpty() ? nullptr : all.first();
            const QRectF at = now ? now->mapRectToScene(now->boundingRect()) : QRectF();
            const bool same = now && now == found && at == last;
            found = now;
            last = at;
            return same;
        },
        10s);
    if (!still)
        ADD_FAILURE() << "No " << what << " in sight";
    return still ? found : nullptr;
}

bool showsContent(QQuickItem* item, const QString& id)
{
    const auto* renderer = qobject_cast<ItemRenderer*>(item);
    const ContentPtr content = renderer ? renderer->item().value<ContentPtr>() : nullptr;
    return content && content->id == id;
}

/// The texts that the user reads under `root`, in sight.
QStringList textsUnder(QQuickItem* root)
{
    QStringList texts;
    // Only what draws text: a control's own text property says nothing of whether its view shows it.
    for (QQuickItem* item : inSightUnder(root, [](QQuickItem* item) {
             return item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                    || item->inherits("QQuickTextEdit");
         })) {
        const QVariant text = item->property("text");
        // Rich text is read as the user sees it, without its markup.
        static const QRegularExpression markup("<[^>]*>");
        const QString shown = text.toString().remove(markup).replace("&amp;", "&").trimmed();
        if (text.typeId() == QMetaType::QString && !shown.isEmpty())
            texts.append(shown);
    }
    return texts;
}

/// A text that shows a resource key instead of what it stands for.
bool isKey(const QString& text)
{
    static const QRegularExpression keyLike("^[a-z][a-z0-9]*(_[a-z0-9]+)+$");
    return Resource::find(text, Resource::Type::String) != nullptr || keyLike.match(text).hasMatch();
}

/// The item laid out and filled: something to read once its rows have faded in, and no text a key. False,
/// and nothing checked, when the app takes the item away meanwhile.
bool expectFilled(QQuickItem* item, const char* what)
{
    EXPECT_TRUE(item);
    if (!item)
        return true;
    EXPECT_GT(item->width(), 0) << what;
    EXPECT_GT(item->height(), 0) << what;
    // The app runs while the test waits.
    const QPointer<QQuickItem> watched(item);
    QStringList texts;
    const bool filled = waitUntil([&] { return !watched || !(texts = textsUnder(watched)).isEmpty(); }, 10s);
    if (!watched)
        return false;
    EXPECT_TRUE(filled) << "nothing to read on " << what;
    for (const QString& text : texts)
        EXPECT_FALSE(isKey(text)) << "the key " << text.toStdString() << " shows on " << what;
    return true;
}

QString withHosts(QString text, const LibraryServer& server)
{
    return text.replace("{cdn}", "http://cdn." + server.baseDomain() + "/");
}

struct SignedIn
{
    SignedIn(const QString& device, const QString& appId)
        : server(editionServer(appId))
        , started(server.start())
        , app(device, server.baseDomain(), appId)
    {}

    bool begin()
    {
        // Only the first edition opens with the introduction.
        if (!started || (Environment::config().useIntro && !app.passIntro()))
            return false;
        if (!app.signIn("anna.lind", "harbour-light"))
            return false;
        if (!waitUntil([] { return !DownloadQueue::instance()->isRunning(); }, 30s))
            return false;
        // Something to list in the favourites and the history.
        const ContentPtr seen = Content::withId("pres_breeze");
        seen->setFavorite(true);
        seen->historyTime = double(QDateTime::currentMSecsSinceEpoch());
        return Content::update(seen);
    }

    /// Back to where the user starts: no dialog, viewer, callout or menu open, the first screen in the main
    /// area and no start screen above it.
    void home()
    {
        KRV* root = KRV::instance();
        for (int turn = 0; turn < 5 && app.topDialog(); ++turn) {
            ADialog* dialog = app.topDialog();
            // A question is answered No; an alert is only taken note of.
            if (auto* question = qobject_cast<ConfirmDialog*>(dialog))
                question->reject();
            else if (auto* alert = qobject_cast<AlertDialog*>(dialog))
                alert->accept();
            else
                dialog->close();
            (void)waitUntil([&] { return app.topDialog() != dialog; }, 5s);
        }
        if (AFullScreenPopUp* viewer = AFullScreenPopUp::currentInstance())
            viewer->close();
        root->closeCallout();
        if (root->isLeftDrawerOpen() && !root->isLeftDrawerDocked())
            root->closeDrawer(Drawers::Edge::Left);
        // A held download ends with its case.
        if (DownloadQueue* downloads = DownloadQueue::instance();
            downloads->isRunning() || downloads->isPaused()) {
            downloads->cancel();
            EXPECT_TRUE(server.clearFaults());
        }
        // A folder first, so that the first screen is made anew and not handed its content again.
        root->delegateContent(Content::withId("media"));
        root->delegateContent(nullptr);
        root->removeStartScreen();
        EXPECT_TRUE(waitUntil(
            [&] {
                return !AFullScreenPopUp::currentInstance() && !root->activeCallout() && !app.topDialog()
                       && (root->isLeftDrawerDocked() || !root->isLeftDrawerOpen()) && !root->startScreen()
                       && !root->navigator()->isTransitionActive();
            },
            10s));
    }

    void step(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        KRV* root = KRV::instance();
        const QString arg = step.section(':', 1);
        if (step == "@menu" || step == "@search") {
            // Tablets and desktops have their menus in sight.
            PhoneHeader* header = root->phoneHeader();
            if (!header)
                return;
            // At the top level the navigation button opens the menu; below it, it goes back.
            if (step == "@menu") {
                ASSERT_TRUE(waitUntil([&] { return !header->isBackButtonVisible(); }, 5s));
            }
            QQuickItem* button = settled(
                [&](QQuickItem* item) {
                    return header->isAncestorOf(item)
                           && item->objectName() == (step == "@menu" ? "navigationButton" : "searchButton");
                },
                step.toStdString());
            ASSERT_TRUE(button);
            app.scene->click(button);
            if (step == "@menu") {
                ASSERT_TRUE(waitUntil([&] { return root->isLeftDrawerOpen(); }, 5s));
            }
        } else if (step.startsWith("click:")) {
            QQuickItem* item =
                settled([&](QQuickItem* item) { return item->objectName() == arg; }, arg.toStdString());
            ASSERT_TRUE(item);
            app.scene->click(item);
        } else if (step.startsWith("type:")) {
            app.scene->type(arg);
            app.scene->key(Qt::Key_Return);
        } else if (step.startsWith("bar:")) {
            NativeMenuBar* bar = NativeMenuBar::instance();
            ASSERT_TRUE(bar->barItem());
            QQuickItem* title = settled(
                [&](QQuickItem* item) {
                    return bar->barItem()->isAncestorOf(item) && item->objectName() == "menu-0";
                },
                "the File menu");
            ASSERT_TRUE(title);
            app.scene->click(title);
            QQuickItem* entry = settled(
                [&](QQuickItem* item) { return item->objectName() == "entry-" + arg; }, arg.toStdString());
            ASSERT_TRUE(entry);
            app.scene->click(entry);
        } else if (step.startsWith("delegate:")) {
            root->delegateContent(Content::withId(arg));
        } else if (step.startsWith("run:")) {
            UserInterface::instance().runAction(withHosts(arg, server));
        } else if (step.startsWith("view:")) {
            ASSERT_TRUE(Content::view(Content::withId(arg)));
            ASSERT_TRUE(waitUntil([] { return AFullScreenPopUp::currentInstance() != nullptr; }, 10s));
        } else if (step == "start") {
            root->createStartScreen();
            ASSERT_TRUE(waitUntil([&] { return root->startScreen() != nullptr; }, 5s));
        } else if (step.startsWith("tile:")) {
            QQuickItem* tile = settled(
                [&](QQuickItem* item) {
                    const auto* tile = qobject_cast<AStartScreenTile*>(item);
                    return tile && tile->data() && tile->data()->uri == arg;
                },
                arg.toStdString());
            ASSERT_TRUE(tile);
            app.scene->click(tile);
        } else if (step == "hold") {
            // The movie gone from the device and slow to come again.
            const QString key = "file_turbine_movie";
            const std::optional<FileModel> movie = Resource::file(key);
            const std::optional<QString> cached = Cache::getFileByResKey(key);
            ASSERT_TRUE(movie && cached);
            const QString served = QUrl(movie->url()).path().mid(1).remove("filestorage/");
            ASSERT_TRUE(server.setFault(served, LibraryServer::Fault::Stall, 0, 60s));
            ASSERT_TRUE(QFile::remove(*cached));
            DownloadQueue* downloads = DownloadQueue::instance();
            downloads->loadResources(Resource::resources());
            ASSERT_TRUE(waitUntil([&] { return downloads->isRunning(); }, 10s));
            downloads->pause();
            ASSERT_TRUE(downloads->isPaused());
        } else if (step.startsWith("entry")) {
            const User* user = User::activeUser();
            ASSERT_TRUE(user && user->language);
            const auto entries = ChangeLog::getEntriesByLanguage(*user->language);
            ASSERT_TRUE(entries && !entries->isEmpty());
            ContentPtr entry = Content::create();
            entry->title = "menu_changelog";
            entry->type = Content::TYPE_CHANGE_LOG_ENTRY;
            entry->data = entries->first();
            Delegation how;
            if (step == "entry-callout") {
                // At the change log's header entry, as the header's callouts stand.
                how.useCallout = true;
                how.calloutTarget =
                    settled([](QQuickItem* item) { return showsContent(item, "action_changelog"); },
                            "the change log's entry");
                ASSERT_TRUE(how.calloutTarget);
            }
            root->delegateContent(entry, how);
        } else {
            // The phone's menu closes a moment after its tap; what lies beneath is tapped once it has.
            const auto covered = [&](QQuickItem* item) {
                QQuickItem* menu = root->leftDrawer();
                return menu && !menu->isAncestorOf(item) && !root->isLeftDrawerDocked()
                       && (root->isLeftDrawerOpen() || root->isMoving());
            };
            const auto isEntry = [&](QQuickItem* item) { return showsContent(item, step) && !covered(item); };
            // A callout's last rows may lie below its fold.
            if (QQuickItem* callout = root->activeCallout();
                callout && waitUntil(quiet, 10s) && inSightUnder(stage(), isEntry).isEmpty())
                (void)scrolledTo(*app.scene, callout, isEntry, false);
            QQuickItem* entry = settled(isEntry, "entry of " + step.toStdString());
            ASSERT_TRUE(entry);
            app.scene->click(entry);
        }
    }

    void expectShown(const Case& reach)
    {
        KRV* root = KRV::instance();
        switch (reach.shows) {
        case Shows::Main:
        case Shows::Callout: {
            QQuickItem* area = reach.shows == Shows::Main ? root->contentArea() : nullptr;
            // The screen of the class, on display under the id; not one that slides out, nor one inside such
            // a screen.
            const auto shownUnderId = [&](QQuickItem* item) {
                QQuickItem* under = area ? area : root->activeCallout();
                if (!under || !under->isAncestorOf(item)
                    || item->metaObject()->className() != QByteArray(reach.what))
                    return false;
                for (QQuickItem* up = item; up; up = up->parentItem())
                    if (const auto* screen = qobject_cast<AScreen*>(up);
                        screen && screen->owner() && screen->owner()->activeScreen() != up)
                        return false;
                const ScreenNavigator* owner = qobject_cast<AScreen*>(item)->owner();
                if (!reach.screenId)
                    return true;
                const QString id = reach.screenId;
                const QString shown = owner ? owner->activeScreenId() : QString();
                return id.endsWith('*') ? shown.startsWith(id.chopped(1)) && shown.size() >= id.size()
                                        : shown == id;
            };
            // A screen that settled can still give way to the one that the last tap asked for: the test
            // then takes the screen shown after it.
            QPointer<QQuickItem> screen;
            for (int tries = 0; tries < 3 && !screen; ++tries) {
                screen = settled(shownUnderId, std::string(reach.what) + " under "
                                                   + (reach.screenId ? reach.screenId : "its own navigator"));
                if (!screen) {
                    const ScreenNavigator* main = root->navigator();
                    ADD_FAILURE() << "The main area shows " << main->activeScreenId().toStdString() << ", a "
                                  << (main->activeScreen() ? main->activeScreen()->metaObject()->className()
                                                           : "nothing");
                    return;
                }
                if (!expectFilled(screen, reach.what))
                    screen = nullptr;
            }
            ASSERT_TRUE(screen) << "every " << reach.what << " shown went while it filled";
            if (reach.part) {
                const auto isPart = [&](QQuickItem* item) { return item->objectName() == reach.part; };
                EXPECT_TRUE(waitUntil([&] { return !screen || !inSightUnder(screen, isPart).isEmpty(); }, 10s)
                            && screen)
                    << "no " << reach.part << " on " << reach.what;
            }
            break;
        }
        case Shows::Dialog: {
            // Its face is laid out and faded in.
            ASSERT_TRUE(waitUntil(
                [&] { return app.topDialog() && inSight(app.topDialog()->content()) && app.settled(); },
                10s));
            auto* dialog = qobject_cast<MessageDialog*>(app.topDialog());
            ASSERT_TRUE(dialog) << app.topDialog()->metaObject()->className();
            EXPECT_EQ(dialog->titleText(), Resource::string(reach.what));
            EXPECT_TRUE(inSight(dialog->content()));
            EXPECT_TRUE(expectFilled(dialog->content(), dialog->metaObject()->className()))
                << "the dialog went while it filled";
            break;
        }
        case Shows::Viewer: {
            AFullScreenPopUp* viewer = nullptr;
            ASSERT_TRUE(waitUntil(
                [&] { return (viewer = AFullScreenPopUp::currentInstance()) && inSight(viewer); }, 10s));
            EXPECT_STREQ(viewer->metaObject()->className(), reach.what);
            // The page has loaded and has a title of its own.
            auto* web = qobject_cast<AWebViewPopUp*>(viewer);
            ASSERT_TRUE(web && web->webView());
            QQuickItem* page = nullptr;
            ASSERT_TRUE(waitUntil(
                [&] {
                    const QList<QQuickItem*> pages = inSightUnder(web->webView(), [](QQuickItem* item) {
                        return item->metaObject()->indexOfProperty("loadProgress") >= 0;
                    });
                    page = pages.value(0);
                    return page && page->property("loadProgress").toInt() == 100
                           && !page->property("loading").toBool();
                },
                10s));
            EXPECT_FALSE(page->property("title").toString().isEmpty());
            EXPECT_FALSE(isKey(web->header()->title())) << web->header()->title().toStdString();
            break;
        }
        case Shows::Nothing:
            EXPECT_TRUE(waitUntil([&] { return !AFullScreenPopUp::currentInstance(); }, 10s));
            EXPECT_FALSE(root->activeCallout());
            EXPECT_FALSE(app.topDialog());
            break;
        }
    }

    LibraryServer server;
    bool started;
    ShellApp app;
};

int profileOf(const QString& device)
{
    if (device == "desktop")
        return Desktop;
    return device.endsWith("phone") ? Phone : Tablet;
}

/// One signed-in app: a device, an edition, and one of the two tables.
struct Run
{
    const char* device;
    const char* appId;
    bool actions;
};

std::string nameOf(const testing::TestParamInfo<Run>& info)
{
    return QString("%1_%2_%3")
        .arg(info.param.device, info.param.appId, info.param.actions ? "actions" : "screens")
        .replace(QRegularExpression("[^A-Za-z0-9]"), "_")
        .toStdString();
}

} // namespace

class Reach : public testing::TestWithParam<Run>
{
};

TEST_P(Reach, EveryCaseShowsItsRealScreen)
{
    const auto [device, appId, actions] = GetParam();
    SignedIn app(device, appId);
    ASSERT_TRUE(app.begin());
    const QList<Case>& cases = actions ? actionCases() : screenCases();
    for (const Case& reach : cases) {
        if (!(reach.profiles & profileOf(device)))
            continue;
        SCOPED_TRACE(std::string(reach.reached) + " by " + reach.steps.join(", ").toStdString());
        app.home();
        const auto failures = [] {
            return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        };
        const int before = failures();
        for (const QString& step : reach.steps) {
            app.step(step);
            if (failures() > before)
                break;
        }
        if (failures() == before)
            app.expectShown(reach);
        app.app.scene->keepScreenshot(QString("reach-%1-%2-%3")
                                          .arg(device)
                                          .arg(&reach - cases.data())
                                          .arg(reach.reached)
                                          .replace(' ', '-'));
    }
}

// Both editions: each has texts and looks of its own, so each must show its screens with its own texts.
INSTANTIATE_TEST_SUITE_P(
    Profiles, Reach,
    testing::Values(Run{"desktop", "com.kestrova", false}, Run{"desktop", "com.kestrova", true},
                    Run{"android-tablet", "com.kestrova", false}, Run{"android-tablet", "com.kestrova", true},
                    Run{"android-phone", "com.kestrova", false}, Run{"android-phone", "com.kestrova", true},
                    Run{"desktop", "com.ondrix.velto", false}, Run{"desktop", "com.ondrix.velto", true},
                    Run{"android-phone", "com.ondrix.velto", false},
                    Run{"android-phone", "com.ondrix.velto", true}),
    nameOf);
