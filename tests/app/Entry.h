#pragma once

#include "app/Main.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/Runtime.h"

#include <memory>

class LoginDialog;

/// The kestrova edition as the build lays it out, pointed at `baseDomain`, in a folder of the test's, and
/// without its introduction.
QString layOutApp(const QString& baseDomain = "localhost:1");
/// The application-storage folder of the tests' device.
QString storageFolder();

/// The app as the program starts it: the runtime of a device, then the entry.
struct Entry
{
    explicit Entry(std::unique_ptr<DeviceProfile> device, const QString& appFolder = layOutApp());
    Entry(const QString& deviceName, const QString& appFolder = layOutApp());

    /// The simulated device's services, where the device is one.
    SimulatedDevice* simulated() const { return dynamic_cast<SimulatedDevice*>(&runtime.device()); }
    LoginDialog* loginDialog() const;
    /// Waits for the login form and signs the user in; true once the layout stands.
    bool signIn(const QString& username = "anna.lind", const QString& password = "harbour-light");

    Runtime runtime;
    std::unique_ptr<Main> main;
};
