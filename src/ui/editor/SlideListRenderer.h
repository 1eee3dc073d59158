#pragma once

#include "ui/editor/EditorReplacements.h"
#include "ui/popups/ASlideTileRenderer.h"

/// A tile of the editor's slide grid: the slide's thumbnail in a frame, its position in the bottom-right
/// corner and, in the top-left corner, whether its placeholders are all filled in. Its natural height is
/// 0.75 of its width; in the editor's grid it takes the grid's tile size. A long press drags the tile, to
/// move it within the grid or onto the trash; while the drag lasts the tile is half transparent.
class SlideListRenderer : public ASlideTileRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the tile's top-left corner tells of the slide's placeholders.
    enum class Marker {
        None,
        HasPlaceholders,
        MissingReplacements,
    };

    static constexpr auto HAS_PLACEHOLDERS_CORNER = "slide_has_placeholders_corner";
    static constexpr auto MISSING_REPLACEMENTS_CORNER = "slide_missing_replacements_corner";
    /// Between the frame and the thumbnail, in design pixels.
    static constexpr double INSET = 2;
    static constexpr double RATIO = 0.75;
    static constexpr double DRAG_OPACITY = 0.5;

    explicit SlideListRenderer(QQuickItem* parent = nullptr);

    /// The marker of `slide`. A slide marked as missing values counts as filled in when `lookup` (that of
    /// the editor's grid the tile lies in, none elsewhere) gives one of its placeholders a value.
    static Marker markerFor(const SlideModel& slide, const PlaceholderLookup* lookup);
    static QString markerTexture(Marker marker);

    QUrl markerSource() const override;
    Marker marker() const { return _marker; }
    qreal countPadding() const override;

    /// Draws the slide again at the next pass.
    void refresh() { invalidate(Part::Data); }

protected:
    void commitSlide(const std::optional<SlideModel>& slide) override;
    QSizeF measure(bool needsWidth, bool needsHeight) override;
    QQuickItem* createDragView() override;
    void onDragStart() override;
    void onDragComplete(bool dropped) override;
    void onViewMade() override;

private:
    /// Takes the tile size of the grid it lies in, now and whenever it changes.
    void followGrid();

    Marker _marker = Marker::None;
};
