#pragma once

#include "platform/device/ScreenOrientation.h"

/// How a device shown on this desktop is held. It turns when told to, unless the allowed aspect ratio
/// forbids the new shape.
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

    /// False when the aspect ratio does not allow it; nothing changes then.
    bool rotate(Orientation orientation);
    /// A quarter turn to the right, or further to the next way that the aspect ratio allows: what a
    /// person holding the device does. False when no other way is allowed.
    bool turnOnward();

private:
    bool allows(Orientation orientation) const;
    void turn(Orientation orientation);

    const QSize _uprightStage;
    Orientation _orientation = Orientation::Upright;
    AspectRatio _aspectRatio = AspectRatio::Any;
};
