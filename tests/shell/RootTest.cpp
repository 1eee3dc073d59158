/*
 * Checks how the root of the interface reacts to what happens around it: lost networks, the Back
 * key, an outdated or unreachable library, and taps in the phone's menu. Most tests begin signed
 * in on a simulated device with the first downloads finished, then change the network, the server
 * or the clock and look at the dialogs, notices and download queue that result. Singletons such as
 * the root, the queue and the clock are shared with the app under test, so changes made to them by
 * a test act on the running app directly.
 */
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/User.h"
#include "net/DownloadQueue.h"
#include "platform/Clock.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedLocalNotifications.h"
#include "platform/device/SimulatedReachability.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/PhoneContentNavigatorScreen.h"
#include "ui/screens/navigators/ScreenCatalogue.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LocalNotificationIds.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/WelcomeDialog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

/// Signed in on a device, the first run of downloads over.
struct SignedInApp
{
    explicit SignedInApp(const QString& device)
    {
        // The server must run before its base domain is handed to the app, which is why the app is
        // held by pointer and created here rather than as a plain member.
        EXPECT_TRUE(server.start());
        app = std::make_unique<ShellApp>(device, server.baseDomain());
        EXPECT_TRUE(app->passIntro());
        EXPECT_TRUE(app->signIn("anna.lind", "harbour-light"));
        // Downloads left over from signing in would make a loss of network look like one during a
        // run, so the queue has to be idle first.
        EXPECT_TRUE(waitUntil([] { return !DownloadQueue::instance()->isRunning(); }, 30s));
    }

    // The cast is not checked at run time. It holds for apps built from a device name, as here; an
    // app given a plain DeviceProfile, as the slow phone further down, must not be asked this way.
    SimulatedDevice& device() const { return static_cast<SimulatedDevice&>(app->runtime.device()); }

    LibraryServer server{editionServer()};
    std::unique_ptr<ShellApp> app;
};

} // namespace

TEST(Root, EveryScreenThatAContentOrAnActionNamesIsInTheCatalogueOnceTheRootStands)
{
    // The navigators name the screens by copies of their ids: a slip would show the fill-in silently.
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    // The introduction shows once the root has built its layout.
    ASSERT_TRUE(waitUntil([&] { return app.top<WelcomeDialog>() != nullptr; }, 10s));
    // A screen that gains an id of its own has to be added to this list by hand to be covered. The
    // check does not stop at the first gap, and its message names each id that is absent.
    for (const char* id : {ContentNavigator::MIXED_CONTENT_LIST_SCREEN,
                           ContentNavigator::PHONE_CONTENT_NAVIGATOR_SCREEN,
                           ContentNavigator::CALLOUT_CONTENT_LIST_SCREEN,
                           ContentNavigator::FOLDER_AND_CONTENT_NAVIGATOR_SCREEN,
                           ContentNavigator::COMPLEX_CONTENT_LIST_SCREEN,
                           ContentNavigator::FOLDERS_MENU_SCREEN,
                           ContentNavigator::GENERIC_SCREEN,
                           ContentNavigator::SEARCH_RESULTS_LIST_SCREEN,
                           ContentNavigator::CHANGE_LOG_ENTRY_SCREEN,
                           ContentNavigator::COMMON_FILL_IN_SCREEN,
                           Action::UPDATE_SCREEN,
                           Action::EDITOR_SCREEN,
                           Action::FAVORITES_LIST_SCREEN,
                           Action::HISTORY_LIST_SCREEN,
                           Action::USER_LIST_SCREEN,
                           Action::FILTER_SCREEN,
                           Action::SEARCH_SCREEN,
                           Action::LANGUAGE_LIST_SCREEN,
                           Action::DISK_USAGE_SCREEN,
                           Action::CALLOUT_SHARE_SCREEN,
                           Action::SHARE_SCREEN,
                           Action::PHONE_SHARE_SCREEN,
                           Action::VERSION_SCREEN,
                           Action::CHANGE_PASSWORD_SCREEN,
                           Action::FX_LIST_SCREEN,
                           Action::CHANGE_LOG_LIST_SCREEN,
                           PhoneContentNavigatorScreen::SHARE_SCREEN_ID})
        EXPECT_TRUE(ScreenCatalogue::contains(id)) << id;
}

// The loss is played twice, first with an idle queue, where nothing may show, and then during a
// run, where the pause, the alert and the notice all have to appear.
TEST(Root, ANetworkLostDuringTheDownloadsPausesThemWithAnAlertAndANoticeThatItsReturnTakesBack)
{
    SignedInApp signedIn("android-tablet");
    KRV* root = KRV::instance();
    DownloadQueue* queue = DownloadQueue::instance();
    SimulatedLocalNotifications* notices = signedIn.device().simulatedNotifications();
    SimulatedReachability* network = signedIn.device().simulatedReachability();

    // Without running downloads the loss is only noted.
    network->setKind(NetworkKind::Offline);
    EXPECT_EQ(root->networkAlert(), nullptr);
    EXPECT_TRUE(notices->scheduled().isEmpty());
    // The network has to be back before the run starts, so that the second loss is a real change
    // and not a repeat of the same state.
    network->setKind(NetworkKind::Wifi);

    // A new run, held back by a picture that has to come again and comes slowly.
    const std::optional<QString> avatar = Cache::getFileByResKey("AVATAR");
    ASSERT_TRUE(avatar);
    // With the stored file gone, the next run has something to download again.
    ASSERT_TRUE(QFile::remove(*avatar));
    // The stall of 20 seconds keeps the run open while the network is switched; a quick answer
    // could end it before the loss, and nothing would be left to pause.
    ASSERT_TRUE(signedIn.server.setFault("*", LibraryServer::Fault::Stall, 0, 20s));
    queue->loadResources(Resource::resources(), {});
    ASSERT_TRUE(waitUntil([&] { return queue->isRunning(); }, 5s));

    network->setKind(NetworkKind::Offline);
    // Read directly after the switch, without a wait: the queue has to be paused by the time
    // setKind() returns. The alert and the notice are held to the same.
    EXPECT_TRUE(queue->isPaused());
    ASSERT_NE(root->networkAlert(), nullptr);
    EXPECT_EQ(signedIn.app->top<AlertDialog>(), root->networkAlert());
    const QList<LocalNotification> scheduled = notices->scheduled();
    // The size is asserted first because the lines below read the first entry, which an empty list
    // does not have.
    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled.first().id, LocalNotificationIds::NO_WIFI);
    EXPECT_EQ(scheduled.first().title, Resource::string("dialog_title_no_connection_update_paused"));
    EXPECT_EQ(scheduled.first().message, Resource::string("dialog_description_no_connection_update_paused"));

    // The return is by mobile data on purpose: any connection that replaces the loss is enough to
    // go on, not just the Wi-Fi there was before.
    network->setKind(NetworkKind::MobileData);
    EXPECT_FALSE(queue->isPaused());
    EXPECT_TRUE(queue->isRunning());
    EXPECT_TRUE(notices->scheduled().isEmpty());
    EXPECT_EQ(root->networkAlert(), nullptr);
    // The root lets go of its alert at once, but the dialog itself may still be closing, so this
    // last step is waited for.
    ASSERT_TRUE(waitUntil([&] { return signedIn.app->top<AlertDialog>() == nullptr; }, 3s));

    // Ends the stalled run, so that it does not go on into the teardown of the app and the server.
    queue->cancel();
    signedIn.server.clearFaults();
}

TEST(Root, OnAndroidTheBackKeyThatNothingElseTakesAsksBeforeTheAppEnds)
{
    SignedInApp signedIn("android-phone");
    ShellApp& app = *signedIn.app;
    // The spy counts from its creation on, so it is set up before the first key is pressed.
    QSignalSpy exits(&app.runtime.lifecycle(), &AppLifecycle::exiting);
    // The start screen, if it shows, takes the first press.
    for (int press = 0; press < 3 && !app.top<ConfirmDialog>(); ++press) {
        // If the start screen shows, the first press closes it and the second brings the question;
        // without it the first press is enough. The loop stops at the dialog, so no further press
        // can reach it, and the limit of three keeps a failure from looping forever.
        app.scene->key(Qt::Key_Back);
        // The dialog may be opened by an event still in the queue, and the loop condition looks
        // for it right after this.
        runPendingEvents();
    }
    ASSERT_NE(app.top<ConfirmDialog>(), nullptr);
    EXPECT_EQ(app.top<ConfirmDialog>()->title(), Resource::string("dialog_title_confirm_exit"));
    ASSERT_TRUE(app.settled());
    app.press("cancelButton");
    EXPECT_TRUE(KRV::instance()->contentReady());
    EXPECT_EQ(exits.count(), 0);

    // One press must do now, as nothing is left above the content that could take it.
    app.scene->key(Qt::Key_Back);
    runPendingEvents();
    ASSERT_NE(app.top<ConfirmDialog>(), nullptr);
    ASSERT_TRUE(app.settled());
    app.press("okButton");
    // The app first signs out, keeping the files, then ends.
    EXPECT_TRUE(waitUntil([&] { return exits.count() == 1; }, 10s));
    EXPECT_FALSE(KRV::instance()->contentReady());
}

// An offer needs both a copy old enough and Wi-Fi. The first two cases each miss one of the two,
// the third meets both.
TEST(Root, AStoredCopyOlderThanFiveDaysOffersAnUpdateOnWifiAloneAndItsOkLoadsAfresh)
{
    SignedInApp signedIn("android-tablet");
    ShellApp& app = *signedIn.app;
    SimulatedReachability* network = signedIn.device().simulatedReachability();
    // Milliseconds in a day: 24 * 60 * 60 * 1000.
    constexpr double DAY = 86400000;
    // Counts the sign-ins that the server has seen. Comparing the count before and after tells a
    // sign-in from the stored copy, which leaves it unchanged, from one that asked the server.
    const auto logins = [&] {
        return signedIn.server.logLines().filter(QRegularExpression("^login ")).size();
    };
    // The second age is 432000000 - 60000 = 431940000 ms, one minute short of five days, which
    // leaves room for the time the test itself takes. The case with the offer has to stay last,
    // because its open dialog is what the steps after the loop answer.
    const struct
    {
        double age;
        NetworkKind network;
        bool offered;
    } cases[] = {
        {6 * DAY, NetworkKind::MobileData, false},
        {5 * DAY - 60000, NetworkKind::Wifi, false},
        {6 * DAY, NetworkKind::Wifi, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age / DAY);
        // The last answer of the server lies that long back.
        User::activeUser()->lastUpdateTime = double(Clock::instance()->now()) - c.age;
        // The time is changed before the logout, since afterwards there is no active user to
        // change it on.
        User::logout();
        network->setKind(c.network);
        ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
        const qsizetype before = logins();
        // A stored user who does not update by itself signs in from the stored copy, by choice.
        app.scene->type("anna.lind");
        app.scene->key(Qt::Key_Tab);
        app.scene->type("harbour-light");
        app.scene->key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
        ASSERT_TRUE(waitUntil([&] { return app.loginDialog() == nullptr; }, 10s));
        // An offer could still be waiting in the event queue; without this the cases that expect
        // none might pass too early.
        runPendingEvents();
        EXPECT_EQ(logins(), before);
        EXPECT_EQ(app.top<AlertDialog>(), nullptr) << "a copy taken by choice brings no alert";
        EXPECT_EQ(app.top<ConfirmDialog>() != nullptr, c.offered);
    }

    ASSERT_NE(app.top<ConfirmDialog>(), nullptr);
    EXPECT_EQ(app.top<ConfirmDialog>()->title(), Resource::string("alert_title_update_recommended"));
    const qsizetype before = logins();
    app.press("okButton");
    // The update signs in again, asking the server.
    ASSERT_TRUE(waitUntil([&] { return logins() == before + 1; }, 30s));
    ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    // The stored time was set six days back, so being within a minute of now shows that the update
    // has renewed it.
    EXPECT_NEAR(User::activeUser()->lastUpdateTime, double(Clock::instance()->now()), 60000);
}

namespace {

/// A phone of the oldest kind that the app knows, which counts as a slow device; it offers no services.
std::unique_ptr<DeviceProfile> oldPhone()
{
    // The facts come from a simulated phone and only the system text is replaced, so the rest of
    // the profile stays consistent.
    DeviceFacts facts = SimulatedDevice::create("ios-phone", ShellApp::storageFolder())->facts();
    facts.os = "iPhone OS 9.3 iPhone4,1";
    return std::make_unique<DeviceProfile>(facts, DeviceServices{});
}

} // namespace

// The parameter is true for the slow device and false for the one of medium speed.
class PhoneMenu : public testing::TestWithParam<bool>
{
};

TEST_P(PhoneMenu, ClosesAMomentAfterATapOnOneOfItsEntriesLaterOnASlowDevice)
{
    const bool slow = GetParam();
    LibraryServer server(editionServer());
    ASSERT_TRUE(server.start());
    ShellApp app(slow ? oldPhone() : SimulatedDevice::create("android-phone", ShellApp::storageFolder()),
                 server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    // The delay expected below depends on the speed, so a device classed otherwise stops the test
    // here rather than as a puzzling error in timing.
    ASSERT_EQ(Environment::deviceSpeed(), slow ? Environment::SPEED_SLOW : Environment::SPEED_MEDIUM);
    const auto delay = slow ? 500ms : 250ms;
    KRV* root = KRV::instance();
    // The start screen stands above the menus; its header picture takes it away.
    if (QQuickItem* start = root->startScreen()) {
        QQuickItem* picture = start->findChild<QQuickItem*>("headerImage");
        ASSERT_TRUE(picture);
        // An item without a width has no place to tap yet, so the layout is waited for.
        ASSERT_TRUE(waitUntil([&] { return picture->isVisible() && picture->width() > 0; }, 10s));
        app.scene->tap(picture);
        ASSERT_TRUE(waitUntil([&] { return root->startScreen() == nullptr; }, 10s));
    }
    root->openMenu();
    ASSERT_TRUE(waitUntil([&] { return root->isLeftDrawerOpen(); }, 5s));
    ItemRenderer* entry = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            entry = nullptr;
            QList<QQuickItem*> items{root->leftDrawer()};
            // Walks the drawer breadth first: an item is taken from the front and its children are
            // added at the back, until a row fits or no item is left. The walk starts over on each
            // pass of the wait, since rows may still be added.
            while (!items.isEmpty() && !entry) {
                QQuickItem* item = items.takeFirst();
                // A folder, which the main area shows, rather than a viewer above it.
                auto* row = qobject_cast<ItemRenderer*>(item);
                const ContentPtr content = row ? row->item().value<ContentPtr>() : nullptr;
                // The order protects the later checks: the row and the content are known not to be
                // null before they are used. The row at index 0 is passed over.
                if (row && row->isVisible() && row->index() > 0 && content && content->isFolder())
                    entry = row;
                items.append(item->childItems());
            }
            return entry != nullptr;
        },
        5s));

    // The id is kept from before the tap, so the check at the end does not depend on a row whose
    // menu has closed by then.
    const QString shown = entry->item().value<ContentPtr>()->id;
    // From here on time moves only by advance(), so the delay runs from the tap exactly, however
    // slow the machine is. Freezing after the tap would lose an unknown part of it.
    Clock::instance()->freeze();
    app.scene->tap(entry);
    // Stops 40 ms short of the delay: at 210 ms for the medium device and 460 ms for the slow one.
    // The 60 ms added below lead to 270 and 520 ms, just past 250 and 500, so the delay is fenced
    // in from both sides.
    Clock::instance()->advance(delay - 40ms);
    runPendingEvents();
    EXPECT_TRUE(root->isLeftDrawerOpen()) << "the tap shows first";
    // An open drawer alone would not do, as it may still count as open while it slides out;
    // nothing may have begun to move.
    EXPECT_FALSE(root->isMoving());
    Clock::instance()->advance(60ms);
    runPendingEvents();
    EXPECT_TRUE(root->isMoving()) << "the menu slides out";
    // Far longer than the slide needs, so that its end state can be checked.
    Clock::instance()->advance(2s);
    runPendingEvents();
    EXPECT_FALSE(root->isLeftDrawerOpen());
    ASSERT_TRUE(root->navigator()->content());
    EXPECT_EQ(root->navigator()->content()->id, shown);
}

// The generator gives the two runs readable names in place of their index.
INSTANTIATE_TEST_SUITE_P(Devices, PhoneMenu, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Slow" : "Medium";
                         });

TEST(Root, WhenTheServerFailsTheStoredCopyStandsInAndAnAlertSaysSo)
{
    SignedInApp signedIn("desktop");
    ShellApp& app = *signedIn.app;
    // Updating by itself, the user's typed credentials ask the server first.
    User::activeUser()->autoUpdate = true;
    // Automatic updating is switched on before this, while there is still an active user to carry
    // the setting.
    User::logout();
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    // The fault is set after the first sign-in has succeeded, so there is a stored copy to fall
    // back on, and it is limited to the one request named here.
    ASSERT_TRUE(signedIn.server.setFault("api/structure", LibraryServer::Fault::ServerError));
    app.scene->type("anna.lind");
    app.scene->key(Qt::Key_Tab);
    app.scene->type("harbour-light");
    app.scene->key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    // In contrast to a copy taken by choice, which brings no alert, the user asked for fresh
    // content here and has to be told that it is not.
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() != nullptr; }, 10s));
    EXPECT_EQ(app.top<AlertDialog>()->titleText(), Resource::string("alert_title_content_from_cache"));
    // The alert must stand alone: the user has just tried to update, so no offer to do so may come
    // with it.
    EXPECT_EQ(app.top<ConfirmDialog>(), nullptr);
}
