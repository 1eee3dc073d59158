#include "ui/AppStage.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "platform/Clock.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/store/SecretStore.h"
#include "support/Test.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

#include <QDir>
#include <QFontDatabase>

AppStage::AppStage(const QString& device)
{
    const QString storage = scratchPath("storage");
    QDir().mkpath(storage);
    _runtime = std::make_unique<Runtime>(AppDescriptor{"com.kestrova", "2.4.1"}, KESTROVA_APP_FOLDER,
                                         SimulatedDevice::create(device, storage));
    Environment::preInit();
    Environment::init();
    EXPECT_TRUE(waitUntil([] { return Environment::secrets()->state() == SecretStore::State::Ready; }));
    bool loaded = false;
    Assets::instance()->load(Environment::assetFolder(), [&](double progress) { loaded = progress >= 1; });
    EXPECT_TRUE(waitUntil([&] { return loaded; }));
    Resource::init(
        Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap().value("resources").toList());
    for (const char* face : {"KRVFont-Regular.ttf", "KRVFont-Bold.ttf", "KRVFont-Italic.ttf"})
        QFontDatabase::addApplicationFont(QDir(KESTROVA_APP_FOLDER "/fonts").filePath(face));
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
