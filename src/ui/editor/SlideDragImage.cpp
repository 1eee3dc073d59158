#include "ui/editor/SlideDragImage.h"

#include "core/Cache.h"
#include "core/Units.h"
#include "ui/kit/DragManager.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace {

QHash<QString, QPointer<SlideDragImage>>& made()
{
    static QHash<QString, QPointer<SlideDragImage>> images;
    return images;
}

/// The picture file behind a file address or a plain path.
QString localPath(const QString& source)
{
    const QUrl url(source);
    return url.isLocalFile() ? url.toLocalFile() : source;
}

} // namespace

SlideDragImage::SlideDragImage(QSizeF pictureSize)
    : _pictureSize(pictureSize)
    , _shadow(dip(SHADOW))
{
    setSize(_pictureSize + QSizeF(2 * _shadow, 2 * _shadow));
    setOpacity(OPACITY);
    setTransformOrigin(Center);
    setEnabled(false);
    // When a drag ends, the manager lets its frame go later; the picture leaves the frame at once.
    connect(DragManager::instance(), &DragManager::dragCompleted, this, &SlideDragImage::takeBack);
}

SlideDragImage* SlideDragImage::existing(const QString& owner)
{
    return made().value(owner);
}

SlideDragImage* SlideDragImage::shared(const QString& owner, QSizeF thumbnailSize, const QString& thumbnail)
{
    QPointer<SlideDragImage>& image = made()[owner];
    if (!image) {
        // It lives for the rest of the run, beside the drag manager.
        image = new SlideDragImage(thumbnailSize * SCALE);
        image->setParent(DragManager::instance());
    }
    image->show(thumbnail);
    return image;
}

QQuickItem* SlideDragImage::menuFrameFor(const QString& owner, const std::optional<QString>& thumb)
{
    const QString file = thumb && !thumb->isEmpty()
                             ? Cache::getFileUrlByResKey(*thumb, {.fallbackToUrl = false}).value_or(QString())
                             : QString();
    return frameFor(owner, QSizeF(dip(MENU_THUMB_WIDTH), dip(MENU_THUMB_HEIGHT)), file);
}

QQuickItem* SlideDragImage::frameFor(const QString& owner, QSizeF thumbnailSize, const QString& thumbnail)
{
    SlideDragImage* image = shared(owner, thumbnailSize, thumbnail);
    auto* frame = new QQuickItem;
    frame->setSize(image->size());
    frame->setEnabled(false);
    image->setParentItem(frame);
    image->setPosition({0, 0});
    return frame;
}

void SlideDragImage::show(const QString& thumbnail)
{
    if (thumbnail == _source)
        return;
    _source = thumbnail;
    _thumbnail = {};
    if (!thumbnail.isEmpty()) {
        QImageReader reader(localPath(thumbnail));
        // Read at about the size shown, cut to the box about its centre.
        const QSize full = reader.size();
        if (full.isValid() && !full.isEmpty()) {
            const QSize box = _pictureSize.toSize();
            reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatioByExpanding));
        }
        _thumbnail = reader.read();
    }
    update();
}

void SlideDragImage::takeBack()
{
    if (!parentItem())
        return;
    setParentItem(nullptr);
}

void SlideDragImage::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF picture(QPointF(_shadow, _shadow), _pictureSize);
    // A soft shadow: layers of faint black, each a little smaller, falling below the picture.
    const int layers = std::max(1, int(_shadow));
    for (int layer = 0; layer < layers; ++layer) {
        const qreal grow = _shadow - layer;
        QPainterPath path;
        path.addRoundedRect(picture.adjusted(-grow, -grow + _shadow / 2, grow, grow + _shadow / 2), grow,
                            grow);
        painter->fillPath(path, QColor(0, 0, 0, 10));
    }
    painter->fillRect(picture, Qt::white);
    if (_thumbnail.isNull())
        return;
    // Covering the box, cut about the centre.
    const QSizeF shown = QSizeF(_thumbnail.size()).scaled(_pictureSize, Qt::KeepAspectRatioByExpanding);
    const QRectF source((shown.width() - _pictureSize.width()) / 2 * _thumbnail.width() / shown.width(),
                        (shown.height() - _pictureSize.height()) / 2 * _thumbnail.height() / shown.height(),
                        _pictureSize.width() * _thumbnail.width() / shown.width(),
                        _pictureSize.height() * _thumbnail.height() / shown.height());
    painter->drawImage(picture, _thumbnail, source);
}
