#include "controllers/ShareController.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "shell/ShellApp.h"
#include "shell/Sight.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/Callout.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/popups/WebViewPopUpHeader.h"
#include "ui/renderers/EllipsisCalloutContent.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/FolderAndContentNavigatorScreen.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "webview/EngineStart.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>

namespace {

struct Profile
{
    const char* device;
    const char* appId;
};

void PrintTo(const Profile& profile, std::ostream* out)
{
    *out << profile.device << " " << profile.appId;
}

constexpr auto USER = "anna.lind";
constexpr auto PASSWORD = "harbour-light";
constexpr auto BREEZE = "pres_breeze";
// How long a page of the web engine may take to answer a tap or a key: its renderer is a process of its
// own, which a machine running every test at once can leave far behind the app.
constexpr auto PAGE_ANSWER = 30s;
/// The contents that the sample library tags or titles "breeze".
const QStringList BREEZE_HITS = {"movie_turbine", "pdf_breeze_sheet", "pres_breeze"};

void settle(std::chrono::milliseconds time)
{
    QElapsedTimer clock;
    clock.start();
    (void)waitUntil([&] { return clock.elapsed() >= time.count(); }, time + 1s);
}

PresentationPopUp* presentation()
{
    return qobject_cast<PresentationPopUp*>(AFullScreenPopUp::currentInstance());
}

/// One user's day with the app on one profile: the server behind it, the app started on it (again), and the
/// input of that device: the mouse on desktops, a finger elsewhere; the layout of a phone or of a tablet.
struct Trip
{
    explicit Trip(const Profile& profile)
        : device(profile.device)
        , appId(profile.appId)
        , phone(device.endsWith("phone"))
        , touch(device != "desktop" && device != "mac")
        , server(editionServer(appId))
    {}

    void start() { app = std::make_unique<ShellApp>(device, server.baseDomain(), appId); }
    /// Ends the app as the user quits it; what it stored stays on the device.
    void quit() { app.reset(); }

    void tap(const QQuickItem* item)
    {
        ASSERT_TRUE(item);
        if (touch)
            app->scene->tap(item);
        else
            app->scene->click(item);
        settle(100ms);
    }
    void tap(QPoint at)
    {
        if (touch)
            app->scene->tap(at);
        else
            app->scene->click(at);
        settle(100ms);
    }
    /// Taps into the field, selects what it holds, and types over it.
    void retype(QQuickItem* field, const QString& text)
    {
        tap(field);
        app->scene->key(Qt::Key_A, Qt::ControlModifier);
        app->scene->type(text);
    }
    void shot(const QString& step)
    {
        app->scene->keepScreenshot("journey-" + step + "-" + device + "-" + appId);
    }

    /// The signed-in layout of the device is what the user sees.
    bool layoutShown() const
    {
        KRV* root = KRV::instance();
        if (phone)
            return inSight(root->phoneHeader()) && root->navigator() && inSight(root->navigator());
        return shown("headerMenu") && shown("mainMenu") && root->navigator() && inSight(root->navigator());
    }

    /// Types the credentials into the login form over what it shows, where it asks, and waits for the layout.
    bool signIn()
    {
        const auto formShown = [&] {
            return app->loginDialog() && app->loginDialog()->screen() == LoginDialog::Screen::Form;
        };
        // A user who signed in before with automatic login is signed in again at once, from the stored copy.
        if (!waitUntil([&] { return formShown() || KRV::instance()->contentReady(); }, 20s)) {
            shot("no-login-form");
            ADD_FAILURE() << "Neither the login form nor the layout showed";
            return false;
        }
        // The dialog fades out over the layout; an alert that the layout brought may stand above it.
        const auto signedIn = [] {
            return KRV::instance()->contentReady() && !KRV::instance()->loginDialog();
        };
        if (KRV::instance()->contentReady())
            return waitUntil(signedIn, 10s);
        if (!app->settled()) {
            shot("no-login-form");
            ADD_FAILURE() << "The login form never showed";
            return false;
        }
        for (const auto& [field, text] : {std::pair{"username", USER}, std::pair{"password", PASSWORD}}) {
            app->scene->click(app->inTop(field));
            app->scene->key(Qt::Key_A, Qt::ControlModifier);
            app->scene->type(text);
        }
        app->scene->key(Qt::Key_Return);
        const bool ready = waitUntil(signedIn, 30s);
        EXPECT_TRUE(ready) << "Never signed in";
        return ready;
    }

    /// Answers the dialog on top, which must be of that class, with its button of that name.
    template <typename T>
    void answer(const QString& button)
    {
        ASSERT_TRUE(waitUntil([&] { return app->top<T>() != nullptr; }, 10s))
            << "No " << T::staticMetaObject.className();
        app->press(button);
        ASSERT_TRUE(waitUntil([&] { return app->top<T>() == nullptr; }, 10s));
    }

    /// The start screen greets the signed-in user; its header picture takes it away.
    void passStartScreen()
    {
        QQuickItem* start = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (start = KRV::instance()->startScreen()) && inSight(start); }, 10s))
            << "No start screen";
        tap(shown("headerImage", start));
        ASSERT_TRUE(waitUntil([] { return KRV::instance()->startScreen() == nullptr; }, 10s));
    }

    /// The kind of renderer that lists a folder's contents in the main area.
    const char* contentRows() const { return phone ? "MixedContentListRenderer" : "ContentRowListRenderer"; }
    /// The rows of the favourites and of the history: screens of the phone's own, a tablet's callouts.
    const char* favouriteRows() const { return phone ? "MixedContentListRenderer" : "FavoriteListRenderer"; }
    const char* historyRows() const { return phone ? "MixedContentListRenderer" : "HistoryListRenderer"; }

    /// Goes down to the turbines by the menus, and sees their contents as rows.
    void openTurbines()
    {
        if (phone) {
            tap(rowOf("MixedContentListRenderer", "products"));
            tap(rowOf("MixedContentListRenderer", "turbines"));
            ASSERT_TRUE(waitUntil(
                [] { return KRV::instance()->phoneHeader()->title() == Resource::string("folder_turbines"); },
                10s))
                << KRV::instance()->phoneHeader()->title().toStdString();
        } else {
            tap(rowOf("MainMenuRenderer", "products"));
            EXPECT_TRUE(shows("FolderMenuRenderer", QStringList({"turbines", "accessories"})));
            tap(rowOf("FolderMenuRenderer", "turbines"));
            EXPECT_TRUE(shows("ContentGridListRenderer",
                              QStringList({"pres_breeze", "pdf_breeze_sheet", "pdf_gale_sheet"})));
            SubHeader* header = bar();
            ASSERT_TRUE(header);
            EXPECT_EQ(header->shownTitle(), Resource::string("folder_turbines").toUpper());
            tap(shown("listButton", header));
        }
        EXPECT_TRUE(shows(contentRows(), QStringList({"pres_breeze", "pdf_breeze_sheet", "pdf_gale_sheet"})));
    }

    SubHeader* bar() const
    {
        ContentNavigator* main = KRV::instance()->navigator();
        auto* folders = main ? qobject_cast<FolderAndContentNavigatorScreen*>(main->activeScreen()) : nullptr;
        return folders ? folders->bar() : nullptr;
    }

    /// The favourite marker of the content's row.
    QQuickItem* favouriteMarker(const QString& id) const
    {
        return shown(phone ? "favoriteBtn" : "favoriteButton", rowOf(contentRows(), id));
    }

    /// Opens the search from the header of the phone or of the folder's bar, and searches for `term`.
    void search(const QString& term)
    {
        tap(phone ? shown("searchButton", KRV::instance()->phoneHeader()) : shown("searchButton", bar()));
        Callout* callout = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (callout = KRV::instance()->activeCallout()) && callout->isOpen(); }, 10s));
        // The field may hold the last search; the user types over it.
        retype(shown("searchField", callout), term);
        app->scene->key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([] { return KRV::instance()->activeCallout() == nullptr; }, 10s));
    }

    /// The hits that the result list shows, by id.
    QStringList hits() const
    {
        QStringList ids;
        (void)waitUntil(
            [&] {
                ids = shownIds(contentRows()) + (phone ? QStringList() : shownIds("ContentGridListRenderer"));
                std::ranges::sort(ids);
                return ids == BREEZE_HITS;
            },
            10s);
        return ids;
    }

    /// Opens the presentation from its row and waits for the page's first slide, as the engine shows it.
    void present(QQuickItem* row)
    {
        tap(row);
        ASSERT_TRUE(waitUntil([] { return presentation() && presentation()->isShown(); }, PAGE_ANSWER));
        ASSERT_TRUE(
            waitUntil([] { return evaluateInPage(presentation()->webView(), "qyv.currentIndex()") == "0"; },
                      PAGE_ANSWER));
        EXPECT_EQ(evaluateInPage(presentation()->webView(),
                                 "document.querySelectorAll('.slide')[qyv.currentIndex()].querySelector('h1')"
                                 ".textContent"),
                  "Valdoro Breeze 3");
    }

    /// Steps to the next slide as the device does: a swipe on a touch screen, a click on the page's right.
    void nextSlide()
    {
        WebView* page = presentation()->webView();
        const QPoint middle = QuickScene::pointIn(page);
        const QPoint right = QuickScene::pointIn(page, QPointF(page->width() * 0.8, page->height() / 2));
        if (touch)
            app->scene->swipe(right, middle - QPoint(middle.x() / 2, 0));
        else
            app->scene->click(right);
        EXPECT_TRUE(
            waitUntil([&] { return evaluateInPage(page, "qyv.currentIndex()") == "1"; }, PAGE_ANSWER));
        EXPECT_EQ(
            evaluateInPage(page, "document.querySelectorAll('.slide')[1].querySelector('h2').textContent"),
            "Built for real weather");
    }

    /// Calls the tool bar (a tap at the page's top, Escape on a keyboard) and closes the viewer by its
    /// button.
    void closePresentation()
    {
        const QPointer<PresentationPopUp> shown = presentation();
        ASSERT_TRUE(shown);
        if (touch)
            tap(QuickScene::pointIn(shown->webView(), QPointF(shown->webView()->width() / 2, 40)));
        else
            app->scene->key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return shown && shown->menuVisible() && shown->header()->y() == 0; },
                              PAGE_ANSWER));
        QQuickItem* close = shown->header()->buttonInstance(WebViewPopUpHeader::Close);
        ASSERT_TRUE(inSight(close));
        tap(close);
        ASSERT_TRUE(waitUntil([] { return AFullScreenPopUp::currentInstance() == nullptr; }, 10s));
    }

    /// Opens the share form of the content's row (the phone's own form, or the side panel from the row's
    /// actions), fills it in by keys, and sends it.
    void share(const QString& id, const QString& to, const QString& subject, const QString& message)
    {
        if (phone) {
            tap(shown("shareBtn", rowOf(contentRows(), id)));
        } else {
            tap(shown("ellipsisButton", rowOf(contentRows(), id)));
            QQuickItem* actions =
                seen([](QQuickItem* item) { return qobject_cast<EllipsisCalloutContent*>(item); },
                     "row's actions");
            ASSERT_TRUE(actions);
            tap(shown("share", actions));
        }
        QQuickItem* recipients = shown("recipientField");
        ASSERT_TRUE(recipients);
        // The side panel gives the field the keyboard; the phone's form waits for a tap, which brings the
        // soft keyboard up, once the form has slid in.
        if (phone) {
            ASSERT_TRUE(waitUntil([&] { return !sliding(recipients); }, 10s));
            tap(recipients);
        }
        ASSERT_TRUE(waitUntil([&] { return recipients->hasActiveFocus(); }, 10s));
        shot("share");
        app->scene->type(to);
        retype(shown("subjectField"), subject);
        retype(shown("messageField"), message);
        tap(shown("shareButton"));
        answer<AlertDialog>("okButton");
        EXPECT_FALSE(ShareController::instance()->isLoading());
        // The phone's form stays until its back arrow leads to the shared content's folder.
        if (phone) {
            tap(shown("navigationButton", KRV::instance()->phoneHeader()));
            ASSERT_TRUE(rowOf(contentRows(), id));
        }
    }

    /// Opens the phone's menu drawer by the header's button, which is a back arrow below the top level.
    void openDrawer()
    {
        PhoneHeader* header = KRV::instance()->phoneHeader();
        for (int up = 0; up < 5 && header->isBackButtonVisible(); ++up) {
            tap(shown("navigationButton", header));
            settle(500ms);
        }
        tap(shown("navigationButton", header));
    }

    /// Taps the drawer's entry, and sees the drawer slide away from over what the entry shows.
    void tapInDrawer(const QString& id)
    {
        tap(rowOf("PhoneMainMenuRenderer", id));
        KRV* root = KRV::instance();
        EXPECT_TRUE(waitUntil([&] { return !inSight(root->leftDrawer()) && !root->isMoving(); }, 10s))
            << "The drawer stayed over the screen";
    }

    /// Opens one of the lists of the header menu, or of the phone's menu drawer.
    void openMenuEntry(const QString& id)
    {
        if (phone) {
            openDrawer();
            tapInDrawer(id);
        } else {
            tap(rowOf("HeaderMenuRenderer", id));
        }
    }

    /// Closes what the menu entry opened: a tablet's callout; on a phone, the drawer's "Home" leads back.
    void closeMenuEntry()
    {
        if (phone) {
            openDrawer();
            tapInDrawer(Content::MAIN_MENU_CONTENT_PARENT_ID);
        } else {
            tap(shown("closeButton", KRV::instance()->activeCallout()));
            ASSERT_TRUE(waitUntil([] { return KRV::instance()->activeCallout() == nullptr; }, 10s));
        }
    }

    /// Signs out from the settings, answering the question.
    void signOut()
    {
        if (phone) {
            openDrawer();
            tapInDrawer("settings");
            tap(rowOf("MixedContentListRenderer", "action_logout"));
        } else {
            tap(rowOf("HeaderMenuRenderer", "settings"));
            // The settings' last row may lie below the callout's fold.
            ASSERT_TRUE(scrolledTo(
                *app->scene, KRV::instance()->activeCallout(),
                [](QQuickItem* item) {
                    const auto* row = qobject_cast<ItemRenderer*>(item);
                    const ContentPtr content = row ? row->item().value<ContentPtr>() : nullptr;
                    return content && content->id == "action_logout";
                },
                touch));
            tap(rowOf("CalloutContentListRenderer", "action_logout"));
        }
        answer<ConfirmDialog>("okButton");
        ASSERT_TRUE(waitUntil([&] { return app->loginDialog() && !KRV::instance()->contentReady(); }, 10s));
    }

    QString device;
    QString appId;
    bool phone;
    bool touch;
    LibraryServer server;
    std::unique_ptr<ShellApp> app;
};

} // namespace

class Journey : public testing::TestWithParam<Profile>
{
};

TEST_P(Journey, SignInBrowseSearchPresentMarkShareThenFindItAllAgainOfflineAndSignOut)
{
    allowSoftwareDrawing();
    Trip trip(GetParam());
    ASSERT_TRUE(trip.server.start());
    const QString sent = "M.Osei@Brightfield-Farms.example; jonas.keller@valdoro.example";
    const QString subject = QString::fromUtf8("Grüße; R&D <2027>");
    const QString message = QString::fromUtf8("Hallo Jörg, anbei die Breeze 3 & mehr");

    // First start: the introduction where the edition has one, the sign-in by keys, the start screen, the
    // device's own layout.
    trip.start();
    if (Environment::config().useIntro) {
        ASSERT_TRUE(trip.app->passIntro());
    }
    ASSERT_TRUE(trip.app->signIn(USER, PASSWORD));
    trip.passStartScreen();
    ASSERT_TRUE(trip.layoutShown());
    trip.shot("signed-in");
    // Everything comes down before the server goes.
    ASSERT_TRUE(waitUntil([] { return !DownloadQueue::instance()->isRunning(); }, 60s));

    trip.openTurbines();
    trip.shot("turbines");

    // A favourite, marked in its row.
    QQuickItem* marker = trip.favouriteMarker(BREEZE);
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->property("checked").toBool());
    trip.tap(marker);
    EXPECT_TRUE(waitUntil([&] { return trip.favouriteMarker(BREEZE)->property("checked").toBool(); }, 10s));

    // The share reaches the server exactly as typed.
    trip.share(BREEZE, sent, subject, message);
    QStringList shares;
    for (const QString& line : trip.server.logLines())
        if (line.startsWith("share mail "))
            shares.append(line);
    ASSERT_EQ(shares.size(), 1);
    EXPECT_EQ(LibraryServer::loggedField(shares.first(), "to"),
              "m.osei@brightfield-farms.example,jonas.keller@valdoro.example");
    EXPECT_EQ(LibraryServer::loggedField(shares.first(), "subject"), subject);
    EXPECT_EQ(LibraryServer::loggedField(shares.first(), "message"), message);
    EXPECT_EQ(LibraryServer::loggedField(shares.first(), "content"), BREEZE);

    // The presentation, from its row: the first slide in the engine, a step to the next, closed again.
    trip.present(rowOf(trip.contentRows(), BREEZE));
    trip.shot("presenting");
    trip.nextSlide();
    trip.closePresentation();

    // The search finds what the library tags or titles so.
    trip.search("breeze");
    EXPECT_EQ(trip.hits(), BREEZE_HITS);
    trip.shot("search");

    // Before a customer: the app starts again with no server to reach.
    trip.quit();
    trip.server.stop();
    ASSERT_FALSE(trip.server.isRunning());
    trip.start();
    ASSERT_TRUE(trip.signIn());
    // Signed in from the stored copy. An edition that asks the server at every sign-in says that the stored
    // contents stand in; where the user takes the stored copy by choice, nothing is said.
    const bool asked = !Environment::config().useOfflineMode;
    EXPECT_EQ(waitUntil([&] { return trip.app->top<AlertDialog>() != nullptr; }, 2s), asked);
    if (const auto* alert = trip.app->top<AlertDialog>()) {
        EXPECT_EQ(alert->titleText(), Resource::string("alert_title_content_from_cache"));
        trip.answer<AlertDialog>("okButton");
    }
    trip.passStartScreen();
    ASSERT_TRUE(trip.layoutShown());
    trip.shot("offline");

    // The favourite is still marked in its row and listed among the favourites.
    trip.openTurbines();
    EXPECT_TRUE(trip.favouriteMarker(BREEZE)->property("checked").toBool());
    trip.openMenuEntry("action_favorites");
    EXPECT_TRUE(shows(trip.favouriteRows(), QStringList({BREEZE})));
    trip.shot("favourites");

    // The presentation opens offline from the favourites and shows its slide.
    trip.present(rowOf(trip.favouriteRows(), BREEZE));
    trip.closePresentation();
    if (KRV::instance()->activeCallout())
        trip.closeMenuEntry();

    // The history lists what was opened; the search finds the same.
    trip.openMenuEntry("action_history");
    EXPECT_TRUE(shows(trip.historyRows(), QStringList({BREEZE})));
    trip.shot("history");
    trip.closeMenuEntry();
    trip.openTurbines();
    trip.search("breeze");
    trip.shot("search-offline");
    EXPECT_EQ(trip.hits(), BREEZE_HITS);

    // Signed out, the next start shows the login form.
    trip.signOut();
    trip.quit();
    trip.start();
    EXPECT_TRUE(waitUntil([&] { return trip.app->formReady(); }, 20s));
    EXPECT_FALSE(KRV::instance()->contentReady());
    trip.shot("signed-out");
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, Journey,
    testing::Values(Profile{"desktop", "com.kestrova"}, Profile{"mac", "com.kestrova"},
                    Profile{"ios-phone", "com.kestrova"}, Profile{"ios-tablet", "com.kestrova"},
                    Profile{"android-phone", "com.kestrova"}, Profile{"android-tablet", "com.kestrova"},
                    Profile{"desktop", "com.ondrix.velto"}, Profile{"android-phone", "com.ondrix.velto"}),
    [](const testing::TestParamInfo<Profile>& info) {
        QString name = QString(info.param.device) + "_" + info.param.appId;
        return name.replace('-', '_').replace('.', '_').toStdString();
    });
