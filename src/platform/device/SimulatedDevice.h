#pragma once

#include "platform/device/DeviceProfile.h"

#include <memory>

class KeyDispatcher;
class SimulatedLocalNotifications;
class SimulatedOrientation;
class SimulatedPdfViewer;
class SimulatedPrintService;
class SimulatedProgressDialog;
class SimulatedPushService;
class SimulatedReachability;

/// A device of those the app is made for, shown on this desktop: the facts of such a device, and working
/// services that tests, and the person at the desktop, drive in place of the device's system. A phone's or
/// a tablet's screen shows in a window that fits `DISPLAY` however the device is held.
class SimulatedDevice : public DeviceProfile
{
    Q_OBJECT

public:
    static constexpr QSize DISPLAY{1280, 800};
    /// Control+T turns a phone or a tablet a quarter to the right in the hand, before any other listener
    /// hears it.
    static constexpr Qt::Key TURN_KEY = Qt::Key_T;
    static constexpr int TURN_KEY_PRIORITY = 1000;
    /// The first is the default.
    static QStringList names();
    /// None for a name not in `names`. `storageFolder` is the application-storage folder.
    static std::unique_ptr<SimulatedDevice> create(const QString& name, const QString& storageFolder);

    // Null where the device offers no such service, as the interfaces are.
    SimulatedReachability* simulatedReachability() const { return _reachability; }
    SimulatedPushService* simulatedPush() const { return _push; }
    SimulatedLocalNotifications* simulatedNotifications() const { return _notifications; }
    SimulatedProgressDialog* simulatedProgressDialog() const { return _progressDialog; }
    SimulatedPrintService* simulatedPrint() const { return _print; }
    SimulatedPdfViewer* simulatedPdfViewer() const { return _pdfViewer; }
    SimulatedOrientation* simulatedOrientation() const { return _orientation; }

    /// Lets the person at the desktop turn the device by `TURN_KEY`; a device that does not turn ignores it.
    void listenForTurns(KeyDispatcher& keys);

private:
    struct Services;

    SimulatedDevice(DeviceFacts facts, const Services& services);

    SimulatedReachability* _reachability;
    SimulatedPushService* _push;
    SimulatedLocalNotifications* _notifications;
    SimulatedProgressDialog* _progressDialog;
    SimulatedPrintService* _print;
    SimulatedPdfViewer* _pdfViewer;
    SimulatedOrientation* _orientation;
};
