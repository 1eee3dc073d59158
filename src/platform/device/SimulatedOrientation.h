#pragma once

#include "platform/device/ScreenOrientation.h"

/// How a device shown on this desktop is held, and which way its stage stands. The stage follows the
/// hand where the allowed aspect ratio lets it; a way that the ratio forbids is still held, and the stage
/// takes it as soon as the ratio allows it, as a real device does when an app frees its rotation.
class SimulatedOrientation : public ScreenOrientation
{
    Q_OBJECT

public:
    /// `uprightStage`: the stage's size while the device stands upright.
    explicit SimulatedOrientation(QSize uprightStage, QObject* parent = nullptr);

    Orientation orientation() const override { return _orientation; }
    QSize stageSize() const override;
    void setAspectRatio(AspectRatio ratio) override;
    AspectRatio aspectRatio() const override { return _aspectRatio; }

    /// Holds the device that way. False when the aspect ratio does not allow it; the stage stays as it was
    /// then, until the ratio allows the way held.
    bool rotate(Orientation orientation);
    /// A quarter turn to the right: what a person holding the device does. False when the stage does not
    /// follow it.
    bool turnOnward();
    /// The way the device is held, whichever way its stage stands.
    Orientation held() const { return _held; }

private:
    bool allows(Orientation orientation) const;
    void turn(Orientation orientation);

    const QSize _uprightStage;
    Orientation _orientation = Orientation::Upright;
    Orientation _held = Orientation::Upright;
    AspectRatio _aspectRatio = AspectRatio::Any;
};
