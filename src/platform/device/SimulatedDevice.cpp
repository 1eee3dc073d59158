/*
 * Builds a device from its name: "desktop" and "mac" get facts only, while the mobile models also
 * get simulated services. create() gathers the facts first, since some services are built from
 * them, and then the constructor passes the services to DeviceProfile, which owns them, and keeps
 * the same pointers under their concrete types. listenForTurns() ties a key press to the simulated
 * orientation and so does nothing on a desktop.
 */
#include "platform/device/SimulatedDevice.h"

#include "platform/device/SimulatedLocalNotifications.h"
#include "platform/device/SimulatedOrientation.h"
#include "platform/device/SimulatedPdfViewer.h"
#include "platform/device/SimulatedPrintService.h"
#include "platform/device/SimulatedProgressDialog.h"
#include "platform/device/SimulatedPushService.h"
#include "platform/device/SimulatedReachability.h"
#include "platform/runtime/KeyDispatcher.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <cmath>

// The counterpart of DeviceServices with concrete types, so that one set can fill both the base
// class and this class's own pointers. A field left null means that the device has no such
// service.
struct SimulatedDevice::Services
{
    SimulatedReachability* reachability = nullptr;
    SimulatedPushService* push = nullptr;
    SimulatedLocalNotifications* notifications = nullptr;
    SimulatedProgressDialog* progressDialog = nullptr;
    SimulatedPrintService* print = nullptr;
    SimulatedPdfViewer* pdfViewer = nullptr;
    SimulatedOrientation* orientation = nullptr;
};

namespace {

enum class System {
    Desktop,
    Ios,
    Android,
};

/// A phone or a tablet of those on the market, in round figures.
struct Model
{
    // The name that create() matches. It also goes into the vendor device id, so renaming a model
    // gives it a new id.
    QString name;
    System system;
    QString os;
    QString model;
    QString osVersion;
    QSize resolution;
    double dpi;
};

const QList<Model>& mobileModels()
{
    // Built once and shared by all calls: create() compares an iterator from one call with the
    // end() of another, which holds only while both refer to the same list.
    static const QList<Model> models{
        {"ios-phone", System::Ios, "iPhone OS 17.5 iPhone15,2", "iPhone15,2", "17.5", {1179, 2556}, 460},
        {"ios-tablet", System::Ios, "iPhone OS 17.5 iPad13,16", "iPad13,16", "17.5", {1640, 2360}, 264},
        {"android-phone", System::Android, "Android 14", "Phone 8", "14", {1080, 2340}, 440},
        // Android tablets stand in landscape by default.
        {"android-tablet", System::Android, "Android 14", "Tablet 11", "14", {2560, 1600}, 276},
    };
    return models;
}

/// Kept for good, and the same for every app of one vendor on one device.
QString vendorDeviceId(const QString& deviceName)
{
    // Where the system has no machine id the host name takes its place, and the device id then
    // changes when the host is renamed.
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    // A version 5 UUID is a hash of this namespace and the name, so equal input gives the same id
    // on every run without storing it. Changing the namespace or the way the name is joined
    // changes every id.
    static const QUuid vendor("6f9d5a52-3c1e-4b8e-9a57-2f0c6b1d7e43");
    return QUuid::createUuidV5(vendor, machine + '/' + deviceName.toUtf8())
        .toString(QUuid::WithoutBraces)
        .toUpper();
}

DeviceFacts desktopFacts(const QString& name, const QString& storageFolder)
{
    DeviceFacts facts;
    facts.desktopOs = true;
    facts.stageSize = {1024, 768};
    facts.storageFolder = storageFolder;
    facts.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (name == "mac") {
        facts.os = "Mac OS 14.5";
        facts.manufacturer = "Apple Mac";
        facts.processor = "ARM64";
        facts.screenResolution = {2560, 1600};
        facts.dpi = 227;
        facts.contentScaleFactor = 2;
        return facts;
    }
    // The desktop that this is.
    facts.os = QSysInfo::prettyProductName();
    facts.manufacturer = QSysInfo::productType();
    facts.processor = QSysInfo::currentCpuArchitecture();
    // Without a primary screen, dpi and contentScaleFactor keep their defaults of 96 and 1.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.contentScaleFactor = screen->devicePixelRatio();
        // QScreen::size() is in device-independent pixels; 1440 x 900 at a ratio of 2 becomes 2880
        // x 1800 screen pixels.
        facts.screenResolution = screen->size() * facts.contentScaleFactor;
        facts.dpi = screen->physicalDotsPerInch();
    } else {
        facts.screenResolution = {1920, 1080};
    }
    return facts;
}

DeviceFacts mobileFacts(const Model& model, const QString& storageFolder)
{
    DeviceFacts facts;
    facts.desktopOs = false;
    facts.os = model.os;
    facts.manufacturer = model.system == System::Ios ? "Apple iOS" : "Android Linux";
    facts.processor = "ARM64";
    facts.screenResolution = model.resolution;
    facts.dpi = model.dpi;
    // The screen shrinks to fit the display however the device is held, so a stage pixel covers
    // 1 / scale screen pixels; the app's sizes then come out as on the device, in proportion to the screen.
    const QSize display = SimulatedDevice::DISPLAY;
    const int shortSide = std::min(display.width(), display.height());
    const int longSide = std::max(display.width(), display.height());
    const QSize screen = model.resolution;
    // Fits the screen's longer side into the display's shorter one, so a quarter turn needs no new
    // scale. Were the display 1440 x 900, the 1179 x 2556 phone would get min(900 / 2556, 1440 /
    // 1179) = 0.352, a stage of 415 x 900 and a contentScaleFactor of 2.84.
    const double scale = std::min(double(shortSide) / std::max(screen.width(), screen.height()),
                                  double(longSide) / std::min(screen.width(), screen.height()));
    facts.contentScaleFactor = 1 / scale;
    // Rounded to whole stage pixels, so the stage size times contentScaleFactor matches the
    // resolution only closely: 415 x 2.84 is about 1178.6, not 1179.
    facts.stageSize = {int(std::lround(model.resolution.width() * scale)),
                       int(std::lround(model.resolution.height() * scale))};
    facts.details = DeviceDetails{model.model, model.osVersion};
    facts.vendorDeviceId = vendorDeviceId(model.name);
    facts.storageFolder = storageFolder;
    facts.documentsFolder = QDir(storageFolder).filePath("Documents");
    // The pressed key maps to the key it stands in for: Escape acts as Android's Back.
    if (model.system == System::Android)
        facts.keyAliases.insert(Qt::Key_Escape, Qt::Key_Back);
    return facts;
}

} // namespace

// Lists the names that create() accepts. The two desktop names are spelled out in both functions
// and must stay in step; the mobile ones come from the model list.
QStringList SimulatedDevice::names()
{
    QStringList names{"desktop", "mac"};
    for (const Model& model : mobileModels())
        names.append(model.name);
    return names;
}

// Returns null for an unknown name; the match is exact, including case.
std::unique_ptr<SimulatedDevice> SimulatedDevice::create(const QString& name, const QString& storageFolder)
{
    if (name == "desktop" || name == "mac")
        return std::unique_ptr<SimulatedDevice>(new SimulatedDevice(desktopFacts(name, storageFolder), {}));

    const auto model = std::ranges::find(mobileModels(), name, &Model::name);
    if (model == mobileModels().end())
        return nullptr;
    DeviceFacts facts = mobileFacts(*model, storageFolder);
    const bool ios = model->system == System::Ios;
    Services services;
    // The services have no parent until the constructor at the end takes them, so a return added
    // in between would leak them.
    services.reachability = new SimulatedReachability;
    // The iOS models start with the permission question still open, the Android ones already
    // authorised. Dereferencing vendorDeviceId relies on mobileFacts() having set it.
    services.push =
        new SimulatedPushService(ios ? PushProvider::Apns : PushProvider::Gcm,
                                 ios ? PushAuthorisation::Undetermined : PushAuthorisation::Authorised,
                                 *facts.vendorDeviceId + storageFolder);
    services.notifications = new SimulatedLocalNotifications;
    // iOS has no progress dialog of its own; the app shows its own there.
    if (!ios)
        services.progressDialog = new SimulatedProgressDialog;
    // A mobile model has either the print dialog or the external PDF viewer, so callers must
    // expect null from one of the two accessors.
    if (ios)
        services.print = new SimulatedPrintService;
    else
        services.pdfViewer = new SimulatedPdfViewer;
    // Reads the stage size from the facts, so it must come before they are moved into the device.
    services.orientation = new SimulatedOrientation(facts.stageSize);
    return std::unique_ptr<SimulatedDevice>(new SimulatedDevice(std::move(facts), services));
}

// The braced list fills DeviceServices by position and must follow the order of its fields. The
// base class owns the services; the pointers kept here do not.
SimulatedDevice::SimulatedDevice(DeviceFacts facts, const Services& services)
    : DeviceProfile(std::move(facts),
                    {services.reachability, services.push, services.notifications, services.progressDialog,
                     services.print, services.pdfViewer, services.orientation})
    , _reachability(services.reachability)
    , _push(services.push)
    , _notifications(services.notifications)
    , _progressDialog(services.progressDialog)
    , _print(services.print)
    , _pdfViewer(services.pdfViewer)
    , _orientation(services.orientation)
{}

void SimulatedDevice::listenForTurns(KeyDispatcher& keys)
{
    if (!_orientation)
        return;
    keys.listen(TURN_KEY_PRIORITY, _orientation, [orientation = _orientation](KeyEvent& event) {
        // Control must be the only modifier, so Ctrl+Shift with the key does not count.
        // Auto-repeat is ignored so that holding the key turns the device once.
        if (event.key() != TURN_KEY || event.modifiers() != Qt::ControlModifier || event.isRepeat())
            return;
        event.markHandled();
        event.stop();
        orientation->turnOnward();
    });
}
