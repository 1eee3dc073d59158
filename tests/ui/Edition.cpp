#include "ui/Edition.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/AppDescriptor.h"
#include "support/Test.h"

std::unique_ptr<Runtime> startEdition(const QString& device, const QString& appId)
{
    auto runtime = std::make_unique<Runtime>(AppDescriptor{appId, "1.0.0"}, KESTROVA_APP_FOLDER,
                                             SimulatedDevice::create(device, scratchPath("storage")));
    Environment::preInit();
    Environment::init();
    bool loaded = false;
    Assets::instance()->load(Environment::assetFolder(), [&](double progress) { loaded = progress >= 1; });
    EXPECT_TRUE(waitUntil([&] { return loaded; }, 10s));
    const QVariantMap data = Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap();
    Resource::init(data.value("resources").toList());
    EXPECT_GT(Resource::resourcesLen(), 0);
    return runtime;
}
