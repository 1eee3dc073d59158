/*
 * Serves atlas pictures to QML through addresses that carry the name as path and the tint as
 * query. The address is built only for a texture the atlas has; requestImage takes it apart again,
 * fetches the picture, tints it and then scales it. An engine can load such an address only once
 * install or installFor has registered the provider with it.
 */
#include "ui/controls/AtlasImages.h"

#include "core/Assets.h"
#include "platform/Trace.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrlQuery>

AtlasImages::AtlasImages()
    : QQuickImageProvider(QQuickImageProvider::Image)
{}

void AtlasImages::install(QQmlEngine& engine)
{
    if (!engine.imageProvider(PROVIDER))
        engine.addImageProvider(PROVIDER, new AtlasImages);
}

void AtlasImages::installFor(const QQuickItem* item)
{
    // An item created in C++ may have no engine of its own, so the nearest ancestor with one
    // decides.
    for (; item; item = item->parentItem()) {
        if (QQmlEngine* engine = qmlEngine(item)) {
            install(*engine);
            return;
        }
    }
}

QUrl AtlasImages::address(const QString& name, std::optional<QColor> tint)
{
    if (name.isEmpty())
        return {};
    if (!Assets::instance()->getTexture(name)) {
        trace("The atlas has no texture " + name);
        return {};
    }
    QUrl url(QString("image://%1/%2").arg(PROVIDER, name));
    if (tint) {
        QUrlQuery query;
        // A '#' would begin the URL's fragment, so red travels as tint=ff0000 and requestImage
        // puts the sign back.
        query.addQueryItem("tint", tint->name(QColor::HexRgb).mid(1));
        url.setQuery(query);
    }
    return url;
}

QImage AtlasImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QUrl url("atlas:" + id);
    const auto texture = Assets::instance()->getTexture(url.path());
    QImage image = texture ? Assets::instance()->textureImage(*texture) : QImage();
    if (image.isNull()) {
        // The view asked for what `address` would not give: a transparent pixel, quietly.
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    const QString tint = QUrlQuery(url).queryItemValue("tint");
    if (!tint.isEmpty())
        image = tinted(image, QColor('#' + tint));
    const int width = requestedSize.width();
    const int height = requestedSize.height();
    // A side of zero or less is unset and follows the aspect ratio: 200 by 100 requested at width
    // 50, height 0 gives 50 by 25.
    if (width > 0 && height > 0 && requestedSize != image.size())
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else if (width > 0 && height <= 0 && width != image.width())
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
    else if (height > 0 && width <= 0 && height != image.height())
        image = image.scaledToHeight(height, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

QImage AtlasImages::tinted(const QImage& image, QColor tint)
{
    // Unpremultiplied pixels take the full tint colour beside their old alpha.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qRgba(tint.red(), tint.green(), tint.blue(), qAlpha(line[x]));
    }
    return result;
}
