#pragma once

#include "platform/device/DeviceProfile.h"
#include "platform/runtime/Runtime.h"

#include <QString>

#include <memory>

/// Starts the app's environment as on a device of that name (a profile such as "desktop" or "ios-phone")
/// for the edition of that application id, as the build laid it into the application folder, and loads the
/// edition's atlas and default resources, as at the app's start. Keep the runtime for the test.
std::unique_ptr<Runtime> startEdition(const QString& device = "desktop",
                                      const QString& appId = "com.kestrova");
/// The same on a device of the test's own making.
std::unique_ptr<Runtime> startEdition(std::unique_ptr<DeviceProfile> device, const QString& appId);
