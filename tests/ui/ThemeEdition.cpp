#include "ui/ThemeEdition.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "platform/device/DeviceProfile.h"
#include "platform/store/SecretStore.h"
#include "support/Test.h"
#include "ui/theme/Theme.h"

ThemeEdition::ThemeEdition(const QString& appId, std::optional<DeviceFacts> facts)
{
    runtime = std::make_unique<Runtime>(
        AppDescriptor{appId, "2.4.1"}, KESTROVA_APP_FOLDER,
        std::make_unique<DeviceProfile>(facts.value_or(themeDesktopFacts()), DeviceServices{}));
    Environment::preInit();
    Environment::init();
    [] { ASSERT_SOON(Environment::secrets()->state() == SecretStore::State::Ready); }();
    bool loaded = false;
    Assets::instance()->load(Environment::assetFolder(), [&](double progress) { loaded = progress == 1; });
    [&] { ASSERT_SOON(loaded); }();
    Resource::init(
        Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap().value("resources").toList());
    Theme::build();
}

DeviceFacts themeDesktopFacts()
{
    DeviceFacts facts;
    facts.desktopOs = true;
    facts.os = "Linux 6.1";
    facts.manufacturer = "Linux";
    facts.screenResolution = {1920, 1080};
    facts.stageSize = {1024, 768};
    facts.storageFolder = scratchPath("storage");
    facts.documentsFolder = scratchPath("documents");
    return facts;
}

DeviceFacts themePhoneFacts()
{
    DeviceFacts facts = themeDesktopFacts();
    facts.desktopOs = false;
    facts.manufacturer = "Android Linux";
    facts.os = "Android 14";
    // 6 inches at 326 dpi: a phone at scale 1.
    facts.dpi = 326;
    facts.screenResolution = {1173, 1564};
    facts.stageSize = {587, 782};
    facts.contentScaleFactor = 1;
    facts.details = DeviceDetails{"Phone", "14"};
    facts.vendorDeviceId = "vendor-id";
    return facts;
}
