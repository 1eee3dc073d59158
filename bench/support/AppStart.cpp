/*
 * Brings the environment up on the caller's event loop, one stage at a time: the assets start to
 * load once the secret store is ready, and the resources are read out of the loaded assets.
 */
#include "support/AppStart.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "platform/store/SecretStore.h"
#include "support/Measure.h"

void startEnvironment()
{
    Environment::preInit();
    Environment::init();
    waitFor([] { return Environment::secrets()->state() == SecretStore::State::Ready; }, "the secret store");
    bool assetsLoaded = false;
    Assets::instance()->load(Environment::assetFolder(),
                             [&](double progress) { assetsLoaded = progress >= 1; });
    waitFor([&] { return assetsLoaded; }, "the assets");
    Resource::init(
        Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap().value("resources").toList());
}
