/*
 * Looks a picture up in the atlas by its id and hands it to QML, scaled where asked.
 */
#include "ui/ThemePictures.h"

#include "core/Assets.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

class AtlasPictures : public QQuickImageProvider
{
public:
    AtlasPictures()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        const auto texture = Assets::instance()->getTexture(id);
        QImage image = texture ? Assets::instance()->textureImage(*texture) : QImage();
        // Both sides must be positive to scale: 100 by 50 asked for at 30 by 30 becomes 30 by 15.
        if (!image.isNull() && requested.width() > 0 && requested.height() > 0)
            image = image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

void installThemePictures(QQmlEngine& engine)
{
    // The engine takes ownership of the provider.
    engine.addImageProvider("theme", new AtlasPictures);
}
