/*
 * Holds one picture and draws it centred in the item. Setting or clearing it only stores state and
 * asks for a repaint; the target rectangle is worked out from the item's size while painting.
 */
#include "ui/webview/WebViewSnapshot.h"

#include <QPainter>

WebViewSnapshot::WebViewSnapshot(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(false);
}

void WebViewSnapshot::setImage(QImage image, Fit fit, double scale)
{
    _image = std::move(image);
    _fit = fit;
    _scale = scale > 0 ? scale : 1;
    update();
}

void WebViewSnapshot::clear()
{
    _image = {};
    update();
}

void WebViewSnapshot::paint(QPainter* painter)
{
    if (_image.isNull())
        return;
    const QSizeF area = size();
    QSizeF shown = QSizeF(_image.size()) * _scale;
    // A 100 by 50 picture in a 200 by 200 item becomes 400 by 200, starting at x = -100.
    if (_fit == Fit::Fill)
        shown = QSizeF(_image.size()).scaled(area, Qt::KeepAspectRatioByExpanding);
    const QRectF target((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2,
                        shown.width(), shown.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, _fit == Fit::Fill);
    painter->drawImage(target, _image);
}
