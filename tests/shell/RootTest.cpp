#include "core/Cache.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedLocalNotifications.h"
#include "platform/device/SimulatedReachability.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

#include <QFile>
#include <QSignalSpy>

namespace {

/// Signed in on a device, the first run of downloads over.
struct SignedInApp
{
    explicit SignedInApp(const QString& device)
    {
        EXPECT_TRUE(server.start());
        app = std::make_unique<ShellApp>(device, server.baseDomain());
        EXPECT_TRUE(app->passIntro());
        EXPECT_TRUE(app->signIn("anna.lind", "harbour-light"));
        EXPECT_TRUE(waitUntil([] { return !DownloadQueue::instance()->isRunning(); }, 30s));
    }

    SimulatedDevice& device() const { return static_cast<SimulatedDevice&>(app->runtime.device()); }

    LibraryServer server;
    std::unique_ptr<ShellApp> app;
};

} // namespace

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
    network->setKind(NetworkKind::Wifi);

    // A new run, held back by a picture that has to come again and comes slowly.
    const std::optional<QString> avatar = Cache::getFileByResKey("AVATAR");
    ASSERT_TRUE(avatar);
    ASSERT_TRUE(QFile::remove(*avatar));
    ASSERT_TRUE(signedIn.server.setFault("*", LibraryServer::Fault::Stall, 0, 20s));
    queue->loadResources(Resource::resources(), {});
    ASSERT_TRUE(waitUntil([&] { return queue->isRunning(); }, 5s));

    network->setKind(NetworkKind::Offline);
    EXPECT_TRUE(queue->isPaused());
    ASSERT_NE(root->networkAlert(), nullptr);
    EXPECT_EQ(signedIn.app->top<AlertDialog>(), root->networkAlert());
    const QList<LocalNotification> scheduled = notices->scheduled();
    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled.first().id, KRV::NOTIFICATION_ID);
    EXPECT_EQ(scheduled.first().title, Resource::string("dialog_title_no_connection_update_paused"));
    EXPECT_EQ(scheduled.first().message, Resource::string("dialog_description_no_connection_update_paused"));

    network->setKind(NetworkKind::MobileData);
    EXPECT_FALSE(queue->isPaused());
    EXPECT_TRUE(queue->isRunning());
    EXPECT_TRUE(notices->scheduled().isEmpty());
    EXPECT_EQ(root->networkAlert(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return signedIn.app->top<AlertDialog>() == nullptr; }, 3s));

    queue->cancel();
    signedIn.server.clearFaults();
}

TEST(Root, OnAndroidTheBackKeyThatNothingElseTakesAsksBeforeTheAppEnds)
{
    SignedInApp signedIn("android-phone");
    ShellApp& app = *signedIn.app;
    QSignalSpy exits(&app.runtime.lifecycle(), &AppLifecycle::exiting);
    // The start screen, if it shows, takes the first press.
    for (int press = 0; press < 3 && !app.top<ConfirmDialog>(); ++press) {
        app.scene->key(Qt::Key_Back);
        runPendingEvents();
    }
    ASSERT_NE(app.top<ConfirmDialog>(), nullptr);
    EXPECT_EQ(app.top<ConfirmDialog>()->title(), Resource::string("dialog_title_confirm_exit"));
    ASSERT_TRUE(app.settled());
    app.press("cancelButton");
    EXPECT_TRUE(KRV::instance()->contentReady());
    EXPECT_EQ(exits.count(), 0);

    app.scene->key(Qt::Key_Back);
    runPendingEvents();
    ASSERT_NE(app.top<ConfirmDialog>(), nullptr);
    ASSERT_TRUE(app.settled());
    app.press("okButton");
    // The app first signs out, keeping the files, then ends.
    EXPECT_TRUE(waitUntil([&] { return exits.count() == 1; }, 10s));
    EXPECT_FALSE(KRV::instance()->contentReady());
}
