/*
 * Starts an edition on the facts given, or on the desktop's, and builds a theme on top of it.
 */
#include "ui/ThemeEdition.h"

#include "support/Devices.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/theme/Theme.h"

ThemeEdition::ThemeEdition(const QString& appId, const std::optional<DeviceFacts>& facts)
    : runtime(startEdition(std::make_unique<DeviceProfile>(facts.value_or(desktopFacts()), DeviceServices{}),
                           appId))
{
    // The runtime member is initialised before this body, so the edition has started by now.
    Theme::build();
}

DeviceFacts themePhoneFacts()
{
    DeviceFacts facts = desktopFacts();
    facts.desktopOs = false;
    facts.manufacturer = "Android Linux";
    facts.os = "Android 14";
    // 6 inches at 326 dpi: a phone at scale 1.
    facts.dpi = 326;
    // The diagonal is 1955 pixels, and 1955 / 326 is about 6.
    facts.screenResolution = {1173, 1564};
    facts.stageSize = {587, 782};
    facts.contentScaleFactor = 1;
    facts.details = DeviceDetails{"Phone", "14"};
    facts.vendorDeviceId = "vendor-id";
    return facts;
}
