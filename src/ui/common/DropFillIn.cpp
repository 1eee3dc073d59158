/*
 * Fits a picture into half the item's width and half its height, again at each change of size.
 */
#include "ui/common/DropFillIn.h"

#include "core/Resource.h"
#include "ui/theme/ThemeImages.h"

DropFillIn::DropFillIn(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.Common", "DropFillInView.qml"), parent)
    , _background(QRgb(Resource::color("fill_in_background")))
{
    const QSizeF size = ThemeImages::shownSize(TEXTURE);
    if (!size.isEmpty())
        _ratio = size.width() / size.height();
    // The ratio has to be set by now, as taking the implicit size can resize the item and run
    // geometryChange, which divides by it.
    setImplicitSize(size.width(), size.height());
}

QString DropFillIn::picture() const
{
    return ThemeImages::address(TEXTURE);
}

void DropFillIn::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ViewItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    qreal width = newGeometry.width() / 2;
    qreal height = width / _ratio;
    // With a ratio of 2 in 400 by 100, 200 by 100 is too high and becomes 100 by 50.
    if (height > newGeometry.height() / 2) {
        height = newGeometry.height() / 2;
        width = height * _ratio;
    }
    _pictureSize = {width, height};
    emit pictureSizeChanged();
}
