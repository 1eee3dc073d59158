/*
 * Picks a start picture from the manufacturer's text and the screen's pixels, decodes it and
 * paints it over the whole window. `choose` touches no file and gives just a name and a shape,
 * while `load` makes the item only after the decoding has worked, so `paint` has a real image to
 * draw. The item then follows the window's size by itself and repaints at each change of its
 * geometry.
 */
#include "app/LaunchImage.h"

#include <QFile>
#include <QPainter>
#include <QQuickWindow>

std::optional<LaunchImage::Choice> LaunchImage::choose(const DeviceFacts& facts, Orientation orientation)
{
    if (!facts.manufacturer.toLower().contains("ios"))
        return std::nullopt;
    const bool upright = orientation == Orientation::Upright || orientation == Orientation::UpsideDown;
    // The sizes are compared as width by height with no swapping: 1536 x 2048 is found, while 2048
    // x 1536 falls through to none.
    const int x = facts.screenResolution.width();
    const int y = facts.screenResolution.height();
    // iPads turn freely; an iPhone's picture is drawn upright.
    if (x == 1536 && y == 2048)
        return Choice{upright ? "Default-Portrait@2x~ipad.png" : "Default-Landscape@2x~ipad.png"};
    if (x == 768 && y == 1024)
        return Choice{upright ? "Default-Portrait~ipad.png" : "Default-Landscape~ipad.png"};
    if (x == 750 && y == 1334)
        return Choice{"Default-375w-667h@2x.png", AspectRatio::Portrait};
    if ((x == 1242 && y == 2208) || (x == 1080 && y == 1920))
        return Choice{"Default-414w-736h@3x.png", AspectRatio::Portrait};
    // At this width the height only picks between two files: 640 x 1136 takes the 568h picture,
    // 640 x 960 the plain one.
    if (x == 640)
        return Choice{y == 1136 ? "Default-568h@2x.png" : "Default@2x.png", AspectRatio::Portrait};
    if (x == 320)
        return Choice{"Default.png", AspectRatio::Portrait};
    return std::nullopt;
}

LaunchImage* LaunchImage::load(const QString& path, QQuickWindow* window)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QImage image = QImage::fromData(file.readAll());
    if (image.isNull())
        return nullptr;
    // The window's content item becomes the parent and so the owner; deleting the picture earlier
    // is allowed and detaches it.
    return new LaunchImage(std::move(image), path, window);
}

LaunchImage::LaunchImage(QImage image, QString path, QQuickWindow* window)
    : QQuickPaintedItem(window->contentItem())
    , _image(std::move(image))
    , _path(std::move(path))
{
    // Above the stage, and no obstacle to its input.
    setZ(1e6);
    setSize(window->size());
    connect(window, &QWindow::widthChanged, this, [this](int width) { setWidth(width); });
    connect(window, &QWindow::heightChanged, this, [this](int height) { setHeight(height); });
    update();
}

void LaunchImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    update();
}

void LaunchImage::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched to the item's bounds without keeping its proportions, hence the
    // smooth scaling above.
    painter->drawImage(boundingRect(), _image);
}
