#pragma once

#include <QColor>
#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSet>

#include <optional>

class QQmlEngine;
class QQuickItem;

/// Serves the pictures of the edition's atlas to QML under "image://theme/NAME": each cut out of the
/// atlas, drawn at the theme's scale (or at the size that the image asks for), and tinted where the
/// address says "?tint=rrggbb". The software renderer draws no shader effects, so tints are made here.
/// "image://theme/file?path=…" serves a local picture file the same way, for tinted photos. A picture
/// that is not there shows nothing and is traced once. Made pictures are kept for reuse.
class ThemeImages : public QQuickImageProvider
{
public:
    static constexpr auto PROVIDER_ID = "theme";
    static constexpr auto FILE_NAME = "file";

    ThemeImages();

    /// Adds the provider to `engine`, once. The app does so at its start; controls that show atlas
    /// pictures make sure of it on reaching a scene.
    static void install(QQmlEngine& engine);
    /// Adds it to the engine of the scene that `item` belongs to, if any.
    static void installFor(const QQuickItem* item);

    /// The address of an atlas picture, tinted when `tint` is given.
    static QString address(const QString& textureName, const std::optional<QColor>& tint = {});
    /// The size at which an atlas picture shows where the image asks for none: its size at the dpi
    /// scale; empty when the atlas has no such picture.
    static QSizeF shownSize(const QString& textureName);
    /// The address of a local picture file, tinted by `tint`.
    static QString fileAddress(const QString& path, const QColor& tint);

    /// The factor at which pictures are drawn when an image asks for no size: the theme's scale.
    static void setScale(double scale);
    static double scale();
    /// Forgets the pictures made so far, as a new theme or a new atlas needs.
    static void clearCache();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// The picture that `id` names, as `requestImage` gives it; null when there is none.
    static QImage make(const QString& id, const QSize& requestedSize);

private:
    static QImage tinted(QImage image, const QColor& tint);
};
