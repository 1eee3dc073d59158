/*
 * Turns a list item into what the tile's view shows: commitData() sets the thumbnail and the
 * number, commitState() the frame's colour, and both emit drawn so that the view reads the
 * properties again.
 */
#include "ui/popups/ASlideTileRenderer.h"

#include "core/Cache.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/ThemeImages.h"

ASlideTileRenderer::ASlideTileRenderer(Look look, QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Popups", "SlideTileView.qml"), parent)
    , _look(look)
    , _borderColor(QColor::fromRgb(Resource::color(BORDER_UP)))
{}

QUrl ASlideTileRenderer::cornerSource() const
{
    // The address carries the frame's current colour, so the corner follows the tile's state too.
    return QUrl(ThemeImages::address(COUNT_CORNER, _borderColor));
}

qreal ASlideTileRenderer::inset() const
{
    return dip(_look.inset);
}

std::optional<SlideModel> ASlideTileRenderer::slide() const
{
    if (!item().canConvert<SlideModel>())
        return std::nullopt;
    return item().value<SlideModel>();
}

void ASlideTileRenderer::commitData()
{
    _thumbSource.clear();
    _countText.clear();
    const std::optional<SlideModel> shown = slide();
    if (shown) {
        if (shown->thumb)
            _thumbSource = Cache::getFileUrlByResKey(*shown->thumb).value_or(QString());
        // index() counts from 0, so the first slide reads "1"; without a slide the text stays
        // empty.
        _countText = QString::number(index() + 1);
    }
    // Comes before drawn, so that a subclass's values are ready when the view reads them.
    commitSlide(shown);
    emit drawn();
}

void ASlideTileRenderer::commitState()
{
    const bool down = isHover() || isSelected() || (_look.marksPress && isPressed());
    _borderColor = QColor::fromRgb(Resource::color(down ? BORDER_DOWN : BORDER_UP));
    emit drawn();
}

void ASlideTileRenderer::onViewMade()
{
    takeNoTouches(view());
}
