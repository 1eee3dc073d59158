#pragma once

#include "platform/runtime/Runtime.h"
#include "quicksupport/QuickScene.h"

#include <memory>

/// The app's surroundings for the tests of its dialogs and controls: a runtime on one of the simulated
/// devices with an edition as the build lays it out, its atlas and default texts loaded, the app's theme
/// with its pictures, and an offscreen window of the device's stage size whose key presses go through the
/// runtime's key listeners.
class AppStage
{
public:
    /// `device`: "desktop", "android-tablet", "android-phone", "ios-phone" and the other profiles;
    /// `appId` names the edition.
    explicit AppStage(const QString& device = "desktop", const QString& appId = "com.kestrova");
    ~AppStage();

    QuickScene& scene() { return *_scene; }
    Runtime& runtime() { return *_runtime; }

    /// Moves the frozen clock on, letting tweens and delayed calls run, then settles the stage.
    void advance(std::chrono::milliseconds duration);
    /// Serves the pending events and runs a drawing pass, in which the controls lay themselves out.
    void settle();

private:
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<QuickScene> _scene;
};
