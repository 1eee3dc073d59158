#pragma once

#include "platform/device/DeviceFacts.h"
#include "platform/device/ScreenOrientation.h"

#include <QImage>
#include <QQuickPaintedItem>

#include <optional>

/// The picture that stands over the stage on iOS from the start until the first dialog shows. The
/// application folder holds one per screen resolution of the devices, in the names that iOS gives them.
class LaunchImage : public QQuickPaintedItem
{
    Q_OBJECT

public:
    struct Choice
    {
        /// In the application folder.
        QString fileName;
        /// The stage's shape while the picture shows.
        AspectRatio aspectRatio = AspectRatio::Any;

        bool operator==(const Choice&) const = default;
    };

    /// The file for the device held so; none off iOS and for a screen without one.
    static std::optional<Choice> choose(const DeviceFacts& facts, Orientation orientation);
    /// The picture of that file, drawn over everything in the window; null when the file is missing or is
    /// no picture.
    static LaunchImage* load(const QString& path, QQuickWindow* window);

    const QImage& image() const { return _image; }
    /// The file it shows.
    const QString& path() const { return _path; }

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    LaunchImage(QImage image, QString path, QQuickWindow* window);

    QImage _image;
    QString _path;
};
