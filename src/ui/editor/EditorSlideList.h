#pragma once

#include "models/SlideModel.h"
#include "ui/common/DropList.h"
#include "ui/editor/EditorReplacements.h"

#include <QColor>
#include <QPointer>

class EditorSlideCollection;
class SlideListRenderer;

/// The editor's slide grid: the slides of the custom presentation as tiles in rows, in presentation order.
/// Presentations and slides dragged out of the editor's menus are dropped on it, and its own tiles are
/// moved within it; a drop inserts in front of the tile under the drop point, or at the end. A presentation
/// holds at most `MAX_SLIDES` slides; what would go beyond shows an alert and stays out.
///
/// The editor screen decides what taps do: the grid tells it by `change` which tile a tap hit and with
/// which tap count, after the selection followed the tap. While the grid is disabled, its tiles take no
/// touches and drops change nothing. An empty grid shows the drop fill-in, and a shadow falls from the
/// grid's top edge onto whatever lies above it.
class EditorSlideList : public DropList
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EditorSlideCollection* slides READ slides CONSTANT)
    Q_PROPERTY(bool isRestoringItems READ isRestoringItems NOTIFY restoringItemsChanged)
    Q_PROPERTY(qreal tileWidth READ tileWidth NOTIFY tileSizeChanged)
    Q_PROPERTY(qreal tileHeight READ tileHeight NOTIFY tileSizeChanged)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal horizontalGap READ horizontalGap CONSTANT)
    Q_PROPERTY(qreal verticalGap READ verticalGap CONSTANT)
    Q_PROPERTY(qreal shadowHeight READ shadowHeight CONSTANT)
    /// The shadow's colour at its top, clear, and at the grid's edge.
    Q_PROPERTY(QColor shadowStartColor READ shadowStartColor CONSTANT)
    Q_PROPERTY(QColor shadowEndColor READ shadowEndColor CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)

public:
    static constexpr int MAX_SLIDES = 300;
    // In design pixels.
    static constexpr double PADDING = 35;
    static constexpr double GAP = 15;
    static constexpr double SHADOW_HEIGHT = 16;
    static constexpr double SHADOW_OPACITY = 0.8;
    /// Kept free for the scroll bar at the right on desktops.
    static constexpr double SCROLL_BAR_ROOM = 48;
    static constexpr double LANDSCAPE_TILE_WIDTH = 320;
    static constexpr double PORTRAIT_TILE_WIDTH = 240;
    static constexpr double TILE_RATIO = 0.75;

    static constexpr auto BACKGROUND = "fill_in_background";
    static constexpr auto SHADOW = "editor_slide_list_shadow";
    static constexpr auto ALERT_TITLE_MAX_SLIDES = "alert_title_max_slides_reached";
    static constexpr auto ALERT_DESCRIPTION_MAX_SLIDES = "alert_description_max_slides_reached";

    explicit EditorSlideList(QQuickItem* parent = nullptr);
    ~EditorSlideList() override;

    /// The size of every tile in a grid `gridWidth` pixels wide: as many tiles of the target width (320
    /// design pixels on a stage wider than high, else 240) as fit in the width less the paddings (and, on
    /// desktops, the scroll bar's room), at least one, share that width with the gaps between them; their
    /// height is 0.75 of their width. In pixels.
    static QSizeF tileSizeFor(qreal gridWidth, bool landscapeStage, bool desktop);
    /// The same for this grid's width, on the device and stage that the app runs on.
    QSizeF tileSizeForStage(QSizeF stageSize) const;

    QSizeF tileSize() const { return _tileSize; }
    qreal tileWidth() const { return _tileSize.width(); }
    qreal tileHeight() const { return _tileSize.height(); }
    void setTileSize(QSizeF size);

    /// The grid's slides; the grid owns them for its life.
    EditorSlideCollection* slides() const { return _slides; }
    /// Replaces every slide, such as by those of a presentation opened for editing.
    void setSlides(const QList<SlideModel>& slides);
    int count() const;

    /// True between taking a moved tile out and putting it back in.
    bool isRestoringItems() const { return _restoringItems; }

    /// The placeholder values that the tiles' markers read; none until the editor gives one.
    const std::optional<PlaceholderLookup>& placeholderLookup() const { return _lookup; }
    /// Refreshes every tile.
    void setPlaceholderLookup(const PlaceholderLookup& lookup);

    /// Puts `slides` in at `index`, in order, as far as the limit allows; beyond it, the alert shows once
    /// and the rest stays out. Answers how many went in.
    int insertSlides(int index, const QList<SlideModel>& slides);
    /// Appends one slide; at the limit shows the alert instead. Answers whether it went in.
    bool appendSlide(const SlideModel& slide);
    void removeSlideAt(int index);
    /// Removes every selected slide; answers how many.
    int removeSelectedSlides();
    /// The row of the tile whose drag runs now; none while none of this grid's tiles is dragged.
    std::optional<int> draggedIndex() const { return _draggedRow; }
    /// Removes the slide whose tile is being dragged, such as when it was dropped on the trash. Answers
    /// whether there was one.
    bool removeDraggedSlide();

    /// The selected slide that was selected first; none without a selection.
    std::optional<int> firstSelectedIndex() const;
    QList<int> selectedIndices() const;
    void clearSelection();

    /// Every tile shown draws its slide again, as after a change of the placeholder values.
    void refreshTiles();

    QList<SlideListRenderer*> tiles() const;
    /// The grid that shows `tile`; none for a tile of another list.
    static EditorSlideList* owning(const QQuickItem* tile);

    qreal paddingLeft() const;
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal horizontalGap() const;
    qreal verticalGap() const;
    qreal shadowHeight() const;
    QColor shadowStartColor() const;
    QColor shadowEndColor() const;
    QColor backgroundColor() const;

    /// A tile tells that a tap hit it, before the selection follows the tap.
    void tileTapped(int index);

signals:
    /// A tap on the tile at `index`, with `tapCount` taps, has changed the selection or chosen a selected
    /// tile again. The selection is already as the tap left it.
    void change(int index, int tapCount);
    void restoringItemsChanged();
    void tileSizeChanged();

protected:
    void onDragDrop(const DragData& data, QPointF position) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;

private:
    void makeViewOnce();
    void setRestoringItems(bool restoring);
    void onSelectionTapped();
    void showLimitAlert() const;
    /// The slides that a drop brings, and for a moved tile its row.
    QList<SlideModel> droppedSlides(const DragData& data, std::optional<int>& movedRow) const;

    EditorSlideCollection* _slides;
    QQuickItem* _view = nullptr;
    QSizeF _tileSize;
    bool _restoringItems = false;
    std::optional<PlaceholderLookup> _lookup;
    std::optional<int> _draggedRow;
    std::optional<int> _pendingTap;
};
