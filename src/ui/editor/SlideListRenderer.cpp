/*
 * Draws a slide of the editor's grid and lets it be dragged. Committing a slide works out its
 * corner marker, which markerSource() later turns into an image address. The tile looks up its
 * grid through EditorSlideList::owning() for the placeholder values, for its size and to report
 * taps. Without a grid, the marker rests on the slide alone and the size stays as it is.
 */
#include "ui/editor/SlideListRenderer.h"

#include "ui/common/DragFormats.h"
#include "ui/editor/EditorSlideList.h"
#include "ui/editor/SlideDragImage.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

SlideListRenderer::SlideListRenderer(QQuickItem* parent)
    : ASlideTileRenderer(Look{.inset = INSET, .marksPress = false}, parent)
{
    setDraggable(true);
    setDragFormat(DragFormats::SLIDE_INDIVIDUAL);
    // The count follows the tile's position.
    connect(this, &ItemRenderer::indexChanged, this, [this] { invalidate(Part::Data | Part::Size); });
    connect(this, &ItemRenderer::listChanged, this, &SlideListRenderer::followGrid);
    // The grid hears of the tap before the selection follows it, so that it can tell which tile it hit.
    connect(this, &ItemRenderer::triggered, this, [this] {
        if (EditorSlideList* grid = EditorSlideList::owning(this))
            grid->tileTapped(index());
    });
}

SlideListRenderer::Marker SlideListRenderer::markerFor(const SlideModel& slide,
                                                       const PlaceholderLookup* lookup)
{
    if (!slide.placeholders || slide.placeholders->isEmpty())
        return Marker::None;
    if (!slide.hasMissingReplacements)
        return Marker::HasPlaceholders;
    // One value is enough: for placeholders a and b, a value for b alone gives HasPlaceholders.
    // Without a lookup the slide's own flag decides.
    if (lookup)
        for (const QString& name : *slide.placeholders)
            if (const ReplacementPtr replacement = lookup->value(name); replacement && replacement->value)
                return Marker::HasPlaceholders;
    return Marker::MissingReplacements;
}

QString SlideListRenderer::markerTexture(Marker marker)
{
    switch (marker) {
    case Marker::HasPlaceholders:
        return HAS_PLACEHOLDERS_CORNER;
    case Marker::MissingReplacements:
        return MISSING_REPLACEMENTS_CORNER;
    case Marker::None:
        break;
    }
    return {};
}

QUrl SlideListRenderer::markerSource() const
{
    const QString texture = markerTexture(_marker);
    return texture.isEmpty() ? QUrl() : QUrl(ThemeImages::address(texture));
}

qreal SlideListRenderer::countPadding() const
{
    return Theme::paddingSlideListRenderer().right();
}

void SlideListRenderer::commitSlide(const std::optional<SlideModel>& slide)
{
    // Reset first, so that a tile left without a slide does not keep the marker of the one before.
    _marker = Marker::None;
    if (!slide)
        return;
    const EditorSlideList* grid = EditorSlideList::owning(this);
    const PlaceholderLookup* lookup =
        grid && grid->placeholderLookup() ? &*grid->placeholderLookup() : nullptr;
    _marker = markerFor(*slide, lookup);
}

QSizeF SlideListRenderer::measure(bool, bool)
{
    // The height follows from the current width: 200 wide gives 150 high.
    return {width(), width() * RATIO};
}

QQuickItem* SlideListRenderer::createDragView()
{
    const qreal inset = this->inset();
    // The inset comes off both sides, so a tile of 200 by 150 with an inset of 2 gives a picture
    // of 196 by 146.
    return SlideDragImage::frameFor(SlideListRenderer::staticMetaObject.className(),
                                    size() - QSizeF(2 * inset, 2 * inset), thumbSource());
}

void SlideListRenderer::onDragStart()
{
    setOpacity(DRAG_OPACITY);
}

void SlideListRenderer::onDragComplete(bool)
{
    setOpacity(1);
    refresh();
}

void SlideListRenderer::followGrid()
{
    EditorSlideList* grid = EditorSlideList::owning(this);
    if (!grid)
        return;
    // This method runs many times for the same grid; the unique connection keeps one resize from
    // calling it more than once. It works with a member function as the slot, not with a lambda.
    connect(grid, &EditorSlideList::tileSizeChanged, this, &SlideListRenderer::followGrid,
            Qt::UniqueConnection);
    setSize(grid->tileSize());
}

void SlideListRenderer::onViewMade()
{
    ASlideTileRenderer::onViewMade();
    // A tile that the grid made before it stood in the grid learns its size only now.
    followGrid();
}
