#include "ui/popups/PresentationPopUpHeaderListRenderer.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "models/SlideModel.h"
#include "ui/kit/ViewItem.h"
#include "ui/popups/PresentationPopUpHeader.h"
#include "ui/theme/DesktopScrollBar.h"
#include "ui/theme/ThemeImages.h"

PresentationPopUpHeaderListRenderer::PresentationPopUpHeaderListRenderer(QQuickItem* parent)
    : SimpleListRenderer(
        ViewItem::moduleFile("Kestrova.Popups", "PresentationPopUpHeaderListRendererView.qml"), parent)
    , _borderColor(QColor::fromRgb(Resource::color(BORDER_UP)))
{
    connect(this, &ItemRenderer::listChanged, this, [this] {
        if (QQuickItem* strip = list())
            connect(strip, &QQuickItem::heightChanged, this, &PresentationPopUpHeaderListRenderer::fitList,
                    Qt::UniqueConnection);
        fitList();
    });
}

void PresentationPopUpHeaderListRenderer::fitList()
{
    // As high as the strip, less the desktop's scroll bar that runs below the thumbnails.
    if (const QQuickItem* strip = list())
        setHeight(strip->height() - (Environment::isDesktop() ? dip(DesktopScrollBar::THICKNESS) : 0));
}

QUrl PresentationPopUpHeaderListRenderer::cornerSource() const
{
    return QUrl(ThemeImages::address(CORNER, _borderColor));
}

qreal PresentationPopUpHeaderListRenderer::inset() const
{
    return dip(INSET);
}

void PresentationPopUpHeaderListRenderer::commitData()
{
    _thumbSource.clear();
    _countText.clear();
    if (item().canConvert<SlideModel>()) {
        const SlideModel slide = item().value<SlideModel>();
        if (slide.thumb)
            _thumbSource = Cache::getFileUrlByResKey(*slide.thumb).value_or(QString());
        _countText = QString::number(index() + 1);
    }
    emit drawn();
}

void PresentationPopUpHeaderListRenderer::commitState()
{
    _borderColor =
        QColor::fromRgb(Resource::color(isHover() || isSelected() || isPressed() ? BORDER_DOWN : BORDER_UP));
    emit drawn();
}

QSizeF PresentationPopUpHeaderListRenderer::measure(bool needsWidth, bool needsHeight)
{
    // In the strip the height is given; elsewhere the width.
    if (needsWidth && !needsHeight)
        return {height() * PresentationPopUpHeader::ITEM_RATIO, height()};
    return {width(), width() * 0.75};
}

void PresentationPopUpHeaderListRenderer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SimpleListRenderer::geometryChange(newGeometry, oldGeometry);
    // As soon as the strip gives the height: the strip makes renderers only until its view is full.
    if (newGeometry.height() != oldGeometry.height())
        setImplicitWidth(newGeometry.height() * PresentationPopUpHeader::ITEM_RATIO);
}

void PresentationPopUpHeaderListRenderer::onViewMade()
{
    takeNoTouches(view());
}
