#include "ui/ThemeEdition.h"

#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/theme/Theme.h"

ThemeEdition::ThemeEdition(const QString& appId, std::optional<DeviceFacts> facts)
    : runtime(startEdition(
        std::make_unique<DeviceProfile>(facts.value_or(themeDesktopFacts()), DeviceServices{}), appId))
{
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
