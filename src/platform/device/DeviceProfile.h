#pragma once

#include "platform/device/DeviceFacts.h"

#include <QObject>

class ExternalPdfViewer;
class LocalNotifications;
class NetworkReachability;
class PrintService;
class ProgressDialog;
class PushService;
class ScreenOrientation;

/// The services of a device. A service that the device does not offer stays null.
struct DeviceServices
{
    NetworkReachability* reachability = nullptr;
    PushService* push = nullptr;
    LocalNotifications* notifications = nullptr;
    ProgressDialog* progressDialog = nullptr;
    PrintService* print = nullptr;
    ExternalPdfViewer* pdfViewer = nullptr;
    ScreenOrientation* orientation = nullptr;
};

/// The device that the app runs on: its facts, and its services behind the interfaces that a port
/// implements. The app asks these, never the device's name.
class DeviceProfile : public QObject
{
    Q_OBJECT

public:
    /// Takes the services as its children.
    DeviceProfile(DeviceFacts facts, DeviceServices services);

    const DeviceFacts& facts() const { return _facts; }

    // Null where the device offers no such service.
    NetworkReachability* reachability() const { return _services.reachability; }
    PushService* push() const { return _services.push; }
    LocalNotifications* notifications() const { return _services.notifications; }
    ProgressDialog* progressDialog() const { return _services.progressDialog; }
    PrintService* print() const { return _services.print; }
    ExternalPdfViewer* pdfViewer() const { return _services.pdfViewer; }
    ScreenOrientation* orientation() const { return _services.orientation; }

private:
    DeviceFacts _facts;
    DeviceServices _services;
};
