#pragma once

#include "TestRoot.h"
#include "platform/runtime/Runtime.h"
#include "quicksupport/QuickScene.h"
#include "support/LibraryServer.h"

#include <memory>

class AStartScreenTile;

/// A user of the sample library signed in against the local library server, on an edition as the build
/// lays it out and a simulated device: the login's start-screen data, content tree, texts and files in
/// place, the theme built from them, and a stage in an offscreen window whose keys go through the
/// runtime's listeners.
class SignedIn
{
public:
    explicit SignedIn(const QString& device, const QString& appId = "com.kestrova");
    ~SignedIn();

    QuickScene& scene() { return *_scene; }
    Runtime& runtime() { return *_runtime; }

    /// A new start screen, its tiles drawn and their pictures loaded.
    StartScreen* showStartScreen();
    /// Serves the pending events and runs a drawing pass.
    void settle();
    /// Waits until every picture with an address has loaded.
    [[nodiscard]] bool picturesLoaded();
    /// The device turned a quarter: the stage's sides swapped.
    void rotate();

    /// The tiles of the shown start screen, image tiles first, in their order.
    QList<AStartScreenTile*> tiles() const;
    /// The tile that leads to `uri`; null when none does.
    AStartScreenTile* tileFor(const QString& uri) const;
    /// Scrolls the body so that the tile shows whole, then clicks it.
    void click(AStartScreenTile* tile);

    std::unique_ptr<LibraryServer> server;
    TestRoot root;

private:
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<QuickScene> _scene;
};
