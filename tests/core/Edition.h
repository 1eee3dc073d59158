#pragma once

#include "platform/device/DeviceFacts.h"
#include "platform/runtime/Runtime.h"
#include "support/Devices.h"

#include <QJsonObject>
#include <QVariant>

#include <memory>

/// A small edition of the app in the test's folder: a descriptor, an asset folder with its configuration
/// and default data, and a runtime on a device of the test's choice.
struct Edition
{
    /// Writes the application folder, with the assets under `assets/<folder>`.
    explicit Edition(const QString& id = "com.kestrova", const QString& folder = "kestrova",
                     const QJsonObject& config = {{"baseDomain", "example.localhost"},
                                                  {"defaultLang", "en"}});

    /// Starts the runtime on `facts` (the desktop's by default), then runs the start-up steps of the
    /// environment and opens the root folder of the store.
    void start(const std::optional<DeviceFacts>& facts = {}, DeviceServices services = {});

    void writeDefaultData(const QVariantList& resources);

    QString appFolder;
    QString assetFolder;
    QString storageFolder;
    QString id;
    std::unique_ptr<Runtime> runtime;
};

/// A phone's or a tablet's facts: `inches` is the screen's diagonal.
DeviceFacts mobileFacts(const QString& manufacturer, const QString& os, double inches = 6,
                        const QString& osVersion = "17.0");
