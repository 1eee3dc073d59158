/*
 * Signs a sample user in against a local library server and offers helpers to find items on the
 * stage. The stage's constructor starts the server, builds the app, logs in and waits for the
 * downloads; a free function does the same for tests without an app stage, waiting in real time
 * and building the theme itself. The order matters throughout: the server must run before its
 * address is set, and the address must be set before the login. The item helpers search the visual
 * tree, where the items made by lists and repeaters are found as well.
 */
#include "SignedInStage.h"

#include "controllers/ContentController.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "net/DownloadQueue.h"
#include "platform/net/NetworkAccessManager.h"
#include "support/Test.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/theme/Theme.h"

#include <QElapsedTimer>

namespace {

// Hands the server back so that it can be started inside a constructor's initializer list. EXPECT
// is used because ASSERT works only in functions that return nothing.
LibraryServer& started(LibraryServer& server)
{
    EXPECT_TRUE(server.start());
    return server;
}

/// As an edition's server runs: its answers lead with the edition's default resources.
LibraryServer::Options editionServer(const QString& appId)
{
    // The folder is derived from the app id because the server is built before the app. An id
    // other than Velto's gets the Kestrova resources.
    const QString folder = appId == "com.ondrix.velto" ? "ondrix_velto" : "kestrova";
    LibraryServer::Options options;
    options.arguments = {"--defaults",
                         QString(KESTROVA_APP_FOLDER) + "/assets/" + folder + "/default_data.json"};
    return options;
}

} // namespace

void signInToEditionServer(std::unique_ptr<LibraryServer>& server)
{
    // The edition's own resources lead the library's, as its server sends them.
    LibraryServer::Options options;
    options.arguments = {"--defaults", Environment::assetFolder() + "/default_data.json"};
    server = std::make_unique<LibraryServer>(options);
    ASSERT_TRUE(server->start());
    Environment::config().baseDomain = server->baseDomain();
    Cache::init();
    bool complete = false;
    bool failed = false;
    ContentController* controller = ContentController::instance();
    // The handlers write to locals of this function, so they must be disconnected before it
    // returns; a later login would otherwise write to variables that are gone.
    QObject::connect(controller, &AController::complete, controller, [&] { complete = true; });
    QObject::connect(controller, &AController::error, controller, [&] { failed = true; });
    controller->login("anna.lind", "harbour-light");
    // An error ends the wait as well, instead of using up the 30 seconds; the next check then
    // fails because `complete` is still false.
    EXPECT_TRUE(waitUntil([&] { return complete || failed; }, 30s));
    EXPECT_TRUE(complete);
    QObject::disconnect(controller, nullptr, controller, nullptr);
    // A paused queue is not running either, but its files are not all there, so both states are
    // ruled out.
    EXPECT_TRUE(waitUntil(
        [] { return !DownloadQueue::instance()->isRunning() && !DownloadQueue::instance()->isPaused(); },
        60s));
    Theme::build();
}

SignedInStage::SignedInStage(const QString& device, const QString& appId)
    : server(editionServer(appId))
    , app((started(server), device), appId)
{
    Environment::config().baseDomain = server.baseDomain();
    ContentController* controller = ContentController::instance();
    bool completed = false;
    QObject::connect(controller, &AController::complete, &app.scene().window(), [&] { completed = true; });
    QObject::connect(controller, &AController::error, &app.scene().window(),
                     [&](const std::optional<QString>& message) {
                         ADD_FAILURE() << message.value_or("login failed").toStdString();
                         // The failure is already recorded; setting the flag only ends the wait
                         // below, which would otherwise last a minute.
                         completed = true;
                     });
    controller->login("anna.lind", "harbour-light");
    EXPECT_TRUE(advanceUntil([&] { return completed; }));
    QObject::disconnect(controller, nullptr, &app.scene().window(), nullptr);
    // Every picture of the menus on the device.
    EXPECT_TRUE(advanceUntil([] { return !DownloadQueue::instance()->isRunning(); }));
}

SignedInStage::~SignedInStage()
{
    // This runs before any member is destroyed, so downloads and connections end while the server
    // is still up. Pending events are then delivered while the app still exists.
    DownloadQueue::instance()->cancel();
    NetworkAccessManager::instance()->clearConnectionCache();
    runPendingEvents();
}

bool SignedInStage::advanceUntil(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The limit is real time, since the app's clock moves only by the steps below. A wait of 2
        // s in the app takes 125 turns of 16 ms.
        if (clock.elapsed() > 60000)
            return false;
        app.advance(16ms);
        // The pause leaves real time for work outside this loop, such as the server's answers.
        QThread::msleep(1);
    }
    return true;
}

namespace {

// A shown renderer is taken whole, without looking inside it. One that is hidden or has a negative
// index is not listed, but its children are still searched.
void collectRenderers(const QQuickItem* item, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        auto* renderer = qobject_cast<ItemRenderer*>(child);
        if (renderer && renderer->isVisible() && renderer->index() >= 0)
            found.append(renderer);
        else
            collectRenderers(child, found);
    }
}

} // namespace

namespace {

// Searches depth first and returns the first match, so a name used twice yields the earlier
// branch. `item` itself is not compared.
QQuickItem* findNamed(const QQuickItem* item, const QString& objectName)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findNamed(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem* itemNamed(const QQuickItem* root, const QString& objectName)
{
    QQuickItem* found = root ? findNamed(root, objectName) : nullptr;
    if (!found)
        ADD_FAILURE() << "No " << objectName.toStdString();
    return found;
}

QList<QQuickItem*> renderersOf(const QQuickItem* list)
{
    // The list's renderers are its items, not its children.
    QList<QQuickItem*> found;
    collectRenderers(list, found);
    // The order of the child items need not be that of the list, so the renderers are sorted by
    // index. The cast holds because only ItemRenderer objects were collected.
    std::ranges::sort(found, [](QQuickItem* a, QQuickItem* b) {
        return static_cast<ItemRenderer*>(a)->index() < static_cast<ItemRenderer*>(b)->index();
    });
    return found;
}

QStringList labelsOf(const QQuickItem* list)
{
    QStringList labels;
    for (const QQuickItem* renderer : renderersOf(list))
        labels.append(renderer->property("label").toString());
    return labels;
}
