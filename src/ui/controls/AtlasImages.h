#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QUrl>

#include <optional>

class QQmlEngine;
class QQuickItem;

/// Gives QML the pictures of the edition's texture atlas, at the size shown and, where asked, tinted:
/// the software renderer draws no shader effects, so a tint is drawn into the picture once and cached.
/// Addresses read "image://atlas/<name>" or "image://atlas/<name>?tint=rrggbb".
class AtlasImages : public QQuickImageProvider
{
public:
    static constexpr auto PROVIDER = "atlas";

    AtlasImages();

    /// Adds the provider to `engine`, once. The app does so at its start; controls that show atlas
    /// pictures make sure of it on reaching a scene.
    static void install(QQmlEngine& engine);
    /// Adds it to the engine of the scene that `item` belongs to, if any.
    static void installFor(const QQuickItem* item);
    /// The address of the atlas picture of that name; none, and a trace line, when the atlas lacks it.
    static QUrl address(const QString& name, std::optional<QColor> tint = std::nullopt);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Every pixel takes the tint's colour and keeps its own opacity.
    static QImage tinted(const QImage& image, QColor tint);
};
