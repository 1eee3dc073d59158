#pragma once

#include <QObject>
#include <QSize>

enum class Orientation {
    /// The way the device stands by default.
    Upright,
    RotatedLeft,
    RotatedRight,
    UpsideDown,
};

/// The shapes of stage that the app allows.
enum class AspectRatio {
    Any,
    Portrait,
    Landscape,
};

/// How the device is held, and so the stage's shape.
class ScreenOrientation : public QObject
{
    Q_OBJECT

public:
    virtual Orientation orientation() const = 0;
    /// In stage pixels; width and height swap when the device turns by a quarter.
    virtual QSize stageSize() const = 0;
    /// Turns the stage into the allowed shape at once, and keeps it so.
    virtual void setAspectRatio(AspectRatio ratio) = 0;
    virtual AspectRatio aspectRatio() const = 0;

signals:
    void changing(Orientation before, Orientation after);
    void changed(Orientation orientation);

protected:
    using QObject::QObject;
};
