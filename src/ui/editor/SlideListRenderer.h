#pragma once

#include "models/SlideModel.h"
#include "ui/common/SimpleListRenderer.h"
#include "ui/editor/EditorReplacements.h"

#include <QColor>

/// A tile of the editor's slide grid: the slide's thumbnail in a frame, its position in the bottom-right
/// corner and, in the top-left corner, whether its placeholders are all filled in. Its natural height is
/// 0.75 of its width; in the editor's grid it takes the grid's tile size. A long press drags the tile, to
/// move it within the grid or onto the trash; while the drag lasts the tile is half transparent.
class SlideListRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString thumbSource READ thumbSource NOTIFY drawn)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY drawn)
    Q_PROPERTY(QUrl cornerSource READ cornerSource NOTIFY drawn)
    Q_PROPERTY(QString countText READ countText NOTIFY drawn)
    Q_PROPERTY(QUrl markerSource READ markerSource NOTIFY drawn)
    Q_PROPERTY(qreal inset READ inset CONSTANT)
    Q_PROPERTY(qreal countPadding READ countPadding CONSTANT)

public:
    /// What the tile's top-left corner tells of the slide's placeholders.
    enum class Marker {
        None,
        HasPlaceholders,
        MissingReplacements,
    };

    static constexpr auto BORDER_UP = "presentation_popup_slide_border_up";
    static constexpr auto BORDER_DOWN = "presentation_popup_slide_border_down";
    static constexpr auto COUNT_CORNER = "slide_count_corner";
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

    const QString& thumbSource() const { return _thumbSource; }
    QColor borderColor() const { return _borderColor; }
    QUrl cornerSource() const;
    const QString& countText() const { return _countText; }
    QUrl markerSource() const;
    Marker marker() const { return _marker; }
    qreal inset() const;
    qreal countPadding() const;

    /// Draws the slide again at the next pass.
    void refresh() { invalidate(Part::Data); }

signals:
    void drawn();

protected:
    void commitData() override;
    void commitState() override;
    QSizeF measure(bool needsWidth, bool needsHeight) override;
    QQuickItem* createDragView() override;
    void onDragStart() override;
    void onDragComplete(bool dropped) override;
    void onViewMade() override;

private:
    std::optional<SlideModel> slide() const;
    /// Takes the tile size of the grid it lies in, now and whenever it changes.
    void followGrid();

    QString _thumbSource;
    QColor _borderColor;
    QString _countText;
    Marker _marker = Marker::None;
};
