#include "ui/popups/PresentationPopUpHeaderListRenderer.h"

#include "core/Environment.h"
#include "core/Units.h"
#include "ui/popups/PresentationPopUpHeader.h"
#include "ui/theme/DesktopScrollBar.h"

PresentationPopUpHeaderListRenderer::PresentationPopUpHeaderListRenderer(QQuickItem* parent)
    : ASlideTileRenderer(Look{.inset = INSET, .marksPress = true}, parent)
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

QSizeF PresentationPopUpHeaderListRenderer::measure(bool needsWidth, bool needsHeight)
{
    // In the strip the height is given; elsewhere the width.
    if (needsWidth && !needsHeight)
        return {height() * PresentationPopUpHeader::ITEM_RATIO, height()};
    return {width(), width() * 0.75};
}

void PresentationPopUpHeaderListRenderer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ASlideTileRenderer::geometryChange(newGeometry, oldGeometry);
    // As soon as the strip gives the height: the strip makes renderers only until its view is full.
    if (newGeometry.height() != oldGeometry.height())
        setImplicitWidth(newGeometry.height() * PresentationPopUpHeader::ITEM_RATIO);
}
