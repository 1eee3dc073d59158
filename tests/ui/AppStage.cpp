/*
 * Sets up a runtime, the theme and a window sized for the device, then freezes the clock so that
 * tests move time themselves through advance().
 */
#include "ui/AppStage.h"

#include "platform/Clock.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

AppStage::AppStage(const QString& device, const QString& appId)
    : _runtime(startEdition(device, appId))
{
    Theme::build();

    _scene = std::make_unique<QuickScene>(_runtime->device().facts().stageSize);
    ThemeImages::install(_scene->engine());
    _runtime->keys().setAliases(_runtime->device().facts().keyAliases);
    _runtime->keys().watch(&_scene->window());
    _scene->load("import Kestrova.Kit\nStage {}\n");
    Clock::instance()->freeze();
}

AppStage::~AppStage()
{
    // The window goes before the runtime whose key listeners watch it, and events left behind are
    // served while the runtime still lives.
    _scene.reset();
    runPendingEvents();
}

void AppStage::advance(std::chrono::milliseconds duration)
{
    Clock::instance()->advance(duration);
    settle();
}

void AppStage::settle()
{
    runPendingEvents();
    // Grabbing the window polishes its items and draws it, now.
    _scene->grab();
    runPendingEvents();
}
