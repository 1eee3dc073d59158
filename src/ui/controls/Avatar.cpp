#include "ui/controls/Avatar.h"

#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Units.h"
#include "platform/Clock.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

Avatar::Avatar(QQuickItem* parent)
    : AutoSizingControl("Avatar", {}, parent)
{
    setFlag(ItemHasContents);
    if (const auto texture = Assets::instance()->getTexture(MASK_TEXTURE))
        _mask = Assets::instance()->textureImage(*texture);
}

void Avatar::load()
{
    const std::optional<QByteArray> bytes = Cache::getFileBinaryByResKey(RESOURCE_KEY);
    // Without a cached file nothing changes, but a decode that still waits is dropped.
    ++_decode;
    if (bytes)
        loadBytes(*bytes);
}

void Avatar::loadBytes(const QByteArray& bytes)
{
    const quint64 decode = ++_decode;
    Clock::instance()->callLater(Clock::Duration(0), this, [this, decode, bytes] {
        if (decode != _decode)
            return;
        // A large file would stall the dialog's fade-in: it is decoded beside the event loop, at the size
        // shown, and only the last decode may show its picture.
        QThreadPool::globalInstance()->start([avatar = QPointer<Avatar>(this), decode, bytes, mask = _mask] {
            const QImage image = decodeToMask(bytes, mask);
            // Delivered on the app's thread, where the guard may be read.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [avatar, decode, image] {
                    // A file that is no picture leaves the one shown before.
                    if (avatar && decode == avatar->_decode && !image.isNull())
                        avatar->decoded(image);
                },
                Qt::QueuedConnection);
        });
    });
}

QImage Avatar::decodeToMask(const QByteArray& bytes, const QImage& mask)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The picture is stretched to the mask anyway; many formats decode faster straight at that size.
    if (!mask.isNull() && reader.size().isValid())
        reader.setScaledSize(mask.size());
    const QImage image = reader.read();
    return image.isNull() ? image : cutToMask(image, mask);
}

void Avatar::decoded(const QImage& image)
{
    _picture = image;
    _pictureChanged = true;
    update();
    invalidateSize();
    emit pictureChanged();
}

QImage Avatar::cutToMask(const QImage& picture, const QImage& mask)
{
    if (mask.isNull())
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result = picture.scaled(mask.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    return result;
}

void Avatar::measure()
{
    setMeasuredSize(dip(_mask.width()), dip(_mask.height()));
}

QSGNode* Avatar::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (_picture.isNull()) {
        delete node;
        return nullptr;
    }
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        _pictureChanged = true;
    }
    // Drawn far smaller than the mask's size, a filtered texture frays the round edge: the picture is
    // scaled once to the pixels that it covers.
    const QSize shown = (boundingRect().size() * window()->effectiveDevicePixelRatio()).toSize();
    if (std::exchange(_pictureChanged, false) || shown != _shownSize) {
        _shownSize = shown;
        const QImage fitted = shown.isEmpty() || shown == _picture.size()
                                  ? _picture
                                  : _picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image->setTexture(window()->createTextureFromImage(fitted));
    }
    image->setRect(boundingRect());
    image->setFiltering(QSGTexture::Linear);
    return image;
}
