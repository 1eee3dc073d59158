#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include <optional>

/// What a device's own system tells of it: the model and OS version.
struct DeviceDetails
{
    QString model;
    QString osVersion;
};

/// The facts that the app reads of the device it runs on. The app applies its own rules to them and never
/// asks which device it is.
struct DeviceFacts
{
    /// A desktop operating system, as opposed to a phone's or a tablet's.
    bool desktopOs = true;
    QString os;
    QString manufacturer;
    QString processor;

    /// The screen in its pixels, held the way the device stands by default.
    QSize screenResolution;
    double dpi = 96;
    /// Screen pixels per stage pixel: the stage is laid out in units that are this much coarser.
    double contentScaleFactor = 1;
    /// The stage's size at start, in stage pixels.
    QSize stageSize;

    /// None where the device does not tell its details.
    std::optional<DeviceDetails> details;
    /// Scoped to the app's vendor and kept for good; none where the device offers no such id.
    std::optional<QString> vendorDeviceId;

    /// Where the app keeps its data, and the user's documents folder.
    QString storageFolder;
    QString documentsFolder;

    /// Keys of this keyboard that stand in for keys that the device has and the keyboard lacks.
    QHash<int, int> keyAliases;

    /// The screen's diagonal, as the device measures it.
    double screenInches() const;
};
