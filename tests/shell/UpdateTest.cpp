/*
 * Follows one phone session through two download runs and compares the update screen with the
 * DownloadQueue. A run is brought about by deleting cached files and calling loadResources()
 * again, and a stalled file keeps it going long enough to look at. The first run follows a login
 * with data from the server and has to end with a notice of completeness; the second follows a
 * login from the stored copy and has to end without one. The queue must be idle and the notices
 * cleared before each part.
 */
#include "core/Cache.h"
#include "core/Resource.h"
#include "core/User.h"
#include "net/DownloadQueue.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedLocalNotifications.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/others/UpdateScreen.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LocalNotificationIds.h"
#include "ui/shell/LoginDialog.h"

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

namespace {

// Searches the visual tree, depth first, and returns the first match or null. The root itself is
// not compared, and it must not be null.
QQuickItem* named(QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = named(child, objectName))
            return found;
    }
    return nullptr;
}

/// The path under the content host at which a file resource is downloaded: its relative url less its
/// first "filestorage/".
QString servedPath(const QString& key)
{
    // A url "/filestorage/a/b.png" loses its leading slash through mid(1) and then the prefix,
    // which leaves "a/b.png". The ^ keeps a later "filestorage/" in the path. An unknown key gives
    // the empty string.
    const std::optional<FileModel> file = Resource::file(key);
    return file ? QUrl(file->url()).path().mid(1).remove(QRegularExpression("^filestorage/")) : QString();
}

/// The notices that the library has loaded completely, waiting or shown.
qsizetype completeNotices(const SimulatedLocalNotifications* notices)
{
    const QString title = Resource::string("dialog_title_update_complete");
    // Waiting and shown notices are counted together, so the result does not depend on whether the
    // device has already shown one. Id and title both have to match: a notice with this id but
    // another title does not count.
    QList<LocalNotification> all = notices->scheduled();
    all.append(notices->shown());
    return std::ranges::count_if(all, [&](const LocalNotification& notice) {
        return notice.id == LocalNotificationIds::NO_WIFI && notice.title == title;
    });
}

} // namespace

TEST(UpdateScreen, OnAPhoneFollowsARunThatStartsWhileItIsShownAndANoticeTellsWhenServerDataHasLoaded)
{
    LibraryServer server(editionServer());
    ASSERT_TRUE(server.start());
    ShellApp app("android-phone", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    DownloadQueue* queue = DownloadQueue::instance();
    // Downloads that belong to the sign-in have to be over first. Otherwise the screen would not
    // start idle, and their notice could be counted for the run below.
    ASSERT_TRUE(waitUntil([&] { return !queue->isRunning(); }, 30s));
    SimulatedLocalNotifications* notices =
        static_cast<SimulatedDevice&>(app.runtime.device()).simulatedNotifications();
    notices->cancelAll();

    // With no download running, a phone asks whether to update and shows the screen behind the question.
    KRV::instance()->delegateContent(Content::createAction("update", "menu_update"));
    ASSERT_TRUE(waitUntil([&] { return app.top<ConfirmDialog>() != nullptr; }, 5s));
    // The question is declined, so no download starts and the screen behind it stays idle.
    app.press("cancelButton");
    UpdateScreen* screen = nullptr;
    // The pointer is assigned anew in every round; the cast gives null as long as another screen
    // is the active one.
    ASSERT_TRUE(waitUntil(
        [&] { return (screen = qobject_cast<UpdateScreen*>(KRV::instance()->navigator()->activeScreen())); },
        5s));
    // The names differ by one letter: "resources" stands for the count of files in the run,
    // "resource" for the bytes of a single file.
    QQuickItem* files = named(screen, "resourcesIndicator");
    QQuickItem* bytes = named(screen, "resourceIndicator");
    QQuickItem* filesLabel = named(screen, "resourcesLabel");
    QQuickItem* bytesLabel = named(screen, "resourceLabel");
    ASSERT_TRUE(files && bytes && filesLabel && bytesLabel);
    EXPECT_FALSE(files->isVisible());
    EXPECT_FALSE(bytes->isVisible());
    EXPECT_EQ(filesLabel->property("text").toString(), Resource::string("update_not_downloading"));
    EXPECT_EQ(bytesLabel->property("text").toString(), "");

    // Two files have to come again: one at once, the other slowly.
    for (const char* key : {"AVATAR", "img_breeze_hero"}) {
        // With its cached file deleted, a resource has to be downloaded again by the next run.
        const std::optional<QString> cached = Cache::getFileByResKey(key);
        ASSERT_TRUE(cached) << key;
        ASSERT_TRUE(QFile::remove(*cached));
    }
    // Faults are set by the path the server sees, not by the resource key, hence servedPath(). The
    // stalled file keeps the run going while the screen is checked.
    ASSERT_TRUE(server.setFault(servedPath("AVATAR"), LibraryServer::Fault::Stall, 0, 8s));
    queue->loadResources(Resource::resources(), {});
    ASSERT_TRUE(waitUntil([&] { return files->isVisible() && bytes->isVisible(); }, 10s));
    const ProgressState run = queue->resourcesProgress();
    EXPECT_EQ(filesLabel->property("text").toString(),
              Resource::string("update_#_of_#_files_loaded")
                  .replace("{0}", QString::number(qint64(run.loaded)))
                  .replace("{1}", QString::number(qint64(run.total))));
    // Shows that the comparison took place in the middle of a run and not after its end.
    EXPECT_LT(run.loaded, run.total);
    // Only the total is looked for, as the loaded part of the label may change from moment to
    // moment.
    EXPECT_TRUE(bytesLabel->property("text").toString().contains(
        UpdateScreen::prepBytes(queue->resourceProgress().total)));
    EXPECT_DOUBLE_EQ(files->property("to").toDouble(), run.total);
    app.scene->keepScreenshot("update-running-phone");

    // The run ends: the bars go, and the screen says so.
    ASSERT_TRUE(server.clearFaults());
    ASSERT_TRUE(waitUntil([&] { return !queue->isRunning(); }, 30s));
    ASSERT_TRUE(waitUntil([&] { return !files->isVisible(); }, 5s));
    EXPECT_FALSE(bytes->isVisible());
    EXPECT_EQ(filesLabel->property("text").toString(), Resource::string("update_not_downloading"));
    EXPECT_EQ(bytesLabel->property("text").toString(), "");
    // The data of this login came from the server: the device tells that the library is complete.
    ASSERT_TRUE(waitUntil([&] { return completeNotices(notices) == 1; }, 5s));

    // Signed in again from the stored copy, a run that ends tells nothing.
    notices->cancelAll();
    User::logout();
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    app.scene->type("anna.lind");
    app.scene->key(Qt::Key_Tab);
    app.scene->type("harbour-light");
    app.scene->key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    // The path is taken before the file is deleted and serves afterwards to see it come back.
    const std::optional<QString> cached = Cache::getFileByResKey("AVATAR");
    ASSERT_TRUE(cached);
    ASSERT_TRUE(QFile::remove(*cached));
    queue->loadResources(Resource::resources(), {});
    // An idle queue alone could also mean that the run had not begun. The file's return proves
    // that it took place.
    ASSERT_TRUE(waitUntil([&] { return !queue->isRunning() && QFile::exists(*cached); }, 30s));
    runPendingEvents();
    // A notice that must not come cannot be waited for, so the test gives it time. The sleep
    // blocks this thread's events, and the second runPendingEvents() handles what fell due
    // meanwhile.
    QThread::msleep(1200);
    runPendingEvents();
    EXPECT_EQ(completeNotices(notices), 0);
}
