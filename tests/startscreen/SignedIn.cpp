/*
 * Runs an edition with a user signed in and its start screen on an offscreen stage. Construction
 * starts the edition and signs in first, since the stage takes its size and key aliases from the
 * running device's facts. Showing, turning and clicking each end in a settle, so a caller sees the
 * result drawn and not merely requested. The root's pointer to the start screen is the state they
 * share, and lookups of tiles go through it afresh on each call.
 */
#include "SignedIn.h"

#include "controllers/ContentController.h"
#include "menus/SignedInStage.h"
#include "net/DownloadQueue.h"
#include "platform/net/NetworkAccessManager.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/startscreen/AStartScreenTile.h"
#include "ui/theme/FittedImageLoader.h"
#include "ui/theme/ThemeImages.h"

namespace {

// The server comes back through the reference, the runtime as the result. The member initializer
// relies on `server` being declared before `_runtime`, so that it already exists when this fills
// it.
std::unique_ptr<Runtime> signIn(std::unique_ptr<LibraryServer>& server, const QString& device,
                                const QString& appId)
{
    auto runtime = startEdition(device, appId);
    signInToEditionServer(server);
    // As the root does after a login: the start screen's data handed over.
    StartScreen::init(ContentController::instance()->startScreenData());
    return runtime;
}

} // namespace

SignedIn::SignedIn(const QString& device, const QString& appId)
    : _runtime(signIn(server, device, appId))
{
    _scene = std::make_unique<QuickScene>(_runtime->device().facts().stageSize);
    ThemeImages::install(_scene->engine());
    _runtime->keys().setAliases(_runtime->device().facts().keyAliases);
    _runtime->keys().watch(&_scene->window());
    _scene->load("import Kestrova.Kit\nStage {}\n");
}

SignedIn::~SignedIn()
{
    // The screen goes before the scene that draws it. The root's pointer is a QPointer and turns
    // null here, so the root's own delete later finds nothing.
    delete root.screen;
    _scene.reset();
    DownloadQueue::instance()->cancel();
    NetworkAccessManager::instance()->clearConnectionCache();
    runPendingEvents();
}

StartScreen* SignedIn::showStartScreen()
{
    root.createStartScreen();
    settle();
    EXPECT_TRUE(picturesLoaded());
    return root.screen;
}

void SignedIn::settle()
{
    // Events are served on both sides of the drawing pass, as drawing can post new ones.
    runPendingEvents();
    _scene->grab();
    runPendingEvents();
}

bool SignedIn::picturesLoaded()
{
    return waitUntil(
        [&] {
            // Settles on every poll. An image without a source is skipped, so a screen without
            // pictures passes at once.
            settle();
            for (const FittedImageLoader* image : _scene->root()->findChildren<FittedImageLoader*>()) {
                if (!image->source().isEmpty() && !image->isLoaded())
                    return false;
            }
            return true;
        },
        10s);
}

void SignedIn::rotate()
{
    const QSize size = _scene->window().size();
    _scene->window().resize(size.transposed());
    settle();
    EXPECT_TRUE(picturesLoaded());
}

QList<AStartScreenTile*> SignedIn::tiles() const
{
    QList<AStartScreenTile*> found;
    if (!root.screen || !root.screen->body())
        return found;
    for (QQuickItem* item : root.screen->body()->childItems()) {
        if (auto* tile = qobject_cast<AStartScreenTile*>(item))
            found.append(tile);
    }
    return found;
}

AStartScreenTile* SignedIn::tileFor(const QString& uri) const
{
    for (AStartScreenTile* tile : tiles()) {
        if (tile->data() && tile->data()->uri == uri)
            return tile;
    }
    return nullptr;
}

void SignedIn::click(AStartScreenTile* tile)
{
    auto* flickable = _scene->find<QQuickItem>("startScreenFlickable");
    const double bottom = tile->y() + tile->height();
    // Puts the tile's lower edge at the view's lower edge, but never scrolls above the top: a
    // bottom of 700 in a view 600 high gives 100, a bottom of 300 gives 0.
    flickable->setProperty("contentY", std::max(0.0, bottom - flickable->height()));
    settle();
    _scene->click(tile);
    settle();
}
