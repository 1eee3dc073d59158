/*
 * Brings up the app's environment for a test: the runtime is made first, for a simulated device,
 * then the environment is initialized and its secrets are awaited. The atlas is loaded from the
 * environment's folder, and the resources are filled from the atlas's default data object, so
 * these steps can't change places.
 */
#include "ui/Edition.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/AppDescriptor.h"
#include "platform/store/SecretStore.h"
#include "support/Test.h"

#include <QDir>

std::unique_ptr<Runtime> startEdition(const QString& device, const QString& appId)
{
    const QString storage = scratchPath("storage");
    QDir().mkpath(storage);
    return startEdition(SimulatedDevice::create(device, storage), appId);
}

std::unique_ptr<Runtime> startEdition(std::unique_ptr<DeviceProfile> device, const QString& appId)
{
    auto runtime =
        std::make_unique<Runtime>(AppDescriptor{appId, "2.4.1"}, KESTROVA_APP_FOLDER, std::move(device));
    Environment::preInit();
    Environment::init();
    EXPECT_TRUE(waitUntil([] { return Environment::secrets()->state() == SecretStore::State::Ready; }));
    bool loaded = false;
    // The load reports its progress by callback, so the flag is awaited before getObject reads the
    // data.
    Assets::instance()->load(Environment::assetFolder(), [&](double progress) { loaded = progress >= 1; });
    EXPECT_TRUE(waitUntil([&] { return loaded; }, 10s));
    const QVariantMap data = Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap();
    Resource::init(data.value("resources").toList());
    EXPECT_GT(Resource::resourcesLen(), 0);
    return runtime;
}
