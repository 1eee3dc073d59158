/*
 * Builds a small application folder on disk and starts the app's environment on it. The
 * constructor writes the configuration, writeDefaultData can add resources beside it, and start
 * then creates the runtime before the Environment and Cache steps that work on it. mobileFacts
 * supplies the device for tests that do not run on the desktop.
 */
#include "Edition.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "platform/device/DeviceProfile.h"
#include "platform/store/SecretStore.h"
#include "support/Test.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

// assetFolder is derived from appFolder, so appFolder must stay declared before it in the struct.
Edition::Edition(const QString& id, const QString& folder, const QJsonObject& config)
    : appFolder(scratchPath("app"))
    , assetFolder(QDir(appFolder).filePath("assets/" + folder))
    , storageFolder(scratchPath("storage"))
    , id(id)
{
    writeFile(QDir(assetFolder).filePath("config.json"), QJsonDocument(config).toJson());
    QDir().mkpath(storageFolder);
}

void Edition::writeDefaultData(const QVariantList& resources)
{
    writeFile(QDir(assetFolder).filePath("default_data.json"),
              QJsonDocument(QJsonObject{{"resources", QJsonArray::fromVariantList(resources)}}).toJson());
}

void Edition::start(const std::optional<DeviceFacts>& facts, DeviceServices services)
{
    runtime =
        std::make_unique<Runtime>(AppDescriptor{id, "2.4.1"}, appFolder,
                                  std::make_unique<DeviceProfile>(facts.value_or(desktopFacts()), services));
    Environment::preInit();
    Environment::init();
    // The secret store becomes ready in its own time. If it does not, the ASSERT leaves start
    // before Cache::init.
    ASSERT_SOON(Environment::secrets()->state() == SecretStore::State::Ready);
    Cache::init();
}

DeviceFacts mobileFacts(const QString& manufacturer, const QString& os, double inches,
                        const QString& osVersion)
{
    DeviceFacts facts = desktopFacts();
    facts.desktopOs = false;
    facts.manufacturer = manufacturer;
    facts.os = os;
    // A screen of 3 by 4 parts whose diagonal is `inches`.
    facts.dpi = 1000;
    // For 6 inches this gives 3600 by 4800 pixels, a diagonal of 6000, which is 6 inches at 1000
    // dpi.
    facts.screenResolution = {int(std::lround(inches * 600)), int(std::lround(inches * 800))};
    facts.stageSize = facts.screenResolution;
    facts.details = DeviceDetails{"Model", osVersion};
    facts.vendorDeviceId = "vendor-id";
    return facts;
}
