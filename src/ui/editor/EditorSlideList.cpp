/*
 * Runs the slide grid around an `EditorSlideCollection`: drops are turned into slides, cut to the
 * limit and inserted, while the tiles themselves come from a QML view made once the item has a
 * window. A tap arrives in two steps, first `tileTapped` and then the collection's selection
 * signal, and only the pair becomes `change`. The row of a dragged tile is noted when the drag
 * starts, and a drop on the grid or `removeDraggedSlide` uses it up.
 */
#include "ui/editor/EditorSlideList.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/UserInterface.h"
#include "models/PresentationModel.h"
#include "ui/common/DragFormats.h"
#include "ui/editor/EditorSlideCollection.h"
#include "ui/editor/SlideListRenderer.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/DesktopScrollBar.h"

#include <cmath>

EditorSlideList::EditorSlideList(QQuickItem* parent)
    : DropList(parent)
    , _slides(new EditorSlideCollection(this))
    , _tileSize(dip(PORTRAIT_TILE_WIDTH), dip(PORTRAIT_TILE_WIDTH) * TILE_RATIO)
{
    setFormats({DragFormats::PRESENTATION, DragFormats::SLIDE, DragFormats::SLIDE_INDIVIDUAL});
    connect(_slides, &ItemListModel::selectionChanged, this, &EditorSlideList::onSelectionTapped);
    connect(_slides, &ItemListModel::reselected, this, &EditorSlideList::onSelectionTapped);
    // Which of the grid's tiles is dragged, so that its drop moves that very slide.
    DragManager* drags = DragManager::instance();
    // The drag manager reports drags from other lists too, hence the check that the tile belongs
    // to this grid.
    connect(drags, &DragManager::dragStarted, this, [this](QQuickItem* source, const DragData&) {
        auto* tile = qobject_cast<SlideListRenderer*>(source);
        if (tile && owning(tile) == this && tile->index() >= 0 && tile->index() < count())
            _draggedRow = tile->index();
    });
    connect(drags, &DragManager::dragCompleted, this, [this] { _draggedRow.reset(); });
    // Made with a parent on the stage already, it heard of no scene change of its own.
    if (window())
        QMetaObject::invokeMethod(this, &EditorSlideList::makeViewOnce, Qt::QueuedConnection);
}

// The view goes first, while the collection it shows, a child object of the grid, still exists.
EditorSlideList::~EditorSlideList()
{
    delete _view;
}

// The column count ignores the gaps, so tiles can end up narrower than the target. At one pixel
// per design pixel, a 1030 wide grid on a portrait stage without scroll bar room has 960
// available, which gives 4 columns of floor((960 - 45) / 4) = 228 pixels. Rounding down keeps a
// row from outgrowing the width, and a grid narrower than its paddings gets width 0.
QSizeF EditorSlideList::tileSizeFor(qreal gridWidth, bool landscapeStage, bool desktop)
{
    const qreal gap = dip(GAP);
    const qreal available = gridWidth - 2 * dip(PADDING) - (desktop ? dip(SCROLL_BAR_ROOM) : 0);
    const qreal target = dip(landscapeStage ? LANDSCAPE_TILE_WIDTH : PORTRAIT_TILE_WIDTH);
    const int columns = std::max(1, int(std::floor(available / target)));
    const qreal width = std::max<qreal>(0, std::floor((available - gap * (columns - 1)) / columns));
    return {width, TILE_RATIO * width};
}

// A square stage counts as portrait.
QSizeF EditorSlideList::tileSizeForStage(QSizeF stageSize) const
{
    return tileSizeFor(width(), stageSize.width() > stageSize.height(), Environment::isDesktop());
}

void EditorSlideList::setTileSize(QSizeF size)
{
    if (_tileSize == size)
        return;
    _tileSize = size;
    emit tileSizeChanged();
}

void EditorSlideList::setSlides(const QList<SlideModel>& slides)
{
    _slides->setItems(slides);
}

int EditorSlideList::count() const
{
    return _slides->rowCount();
}

// The lookup is stored before the refresh, because the tiles read it from here.
void EditorSlideList::setPlaceholderLookup(const PlaceholderLookup& lookup)
{
    _lookup = lookup;
    refreshTiles();
}

int EditorSlideList::insertSlides(int index, const QList<SlideModel>& slides)
{
    // With 298 slides in the grid, a drop of 5 puts in the first 2 and shows the alert.
    // `setSlides` does not check the limit, so the count may already be above it; the room is then
    // 0, not negative.
    const int room = std::max(0, MAX_SLIDES - count());
    const int taken = std::min(int(slides.size()), room);
    _slides->insert(index, slides.mid(0, taken));
    if (taken < slides.size())
        showLimitAlert();
    return taken;
}

bool EditorSlideList::appendSlide(const SlideModel& slide)
{
    return insertSlides(count(), {slide}) == 1;
}

void EditorSlideList::removeSlideAt(int index)
{
    _slides->removeAt(index);
}

int EditorSlideList::removeSelectedSlides()
{
    // A copy, since each removal changes the collection's own selection.
    const QList<int> selected = _slides->selectedIndices();
    // From the last, so that the rows still to go keep their places.
    for (auto row = selected.crbegin(); row != selected.crend(); ++row)
        _slides->removeAt(*row);
    return int(selected.size());
}

bool EditorSlideList::removeDraggedSlide()
{
    // The row is cleared before the removal, so a second call for the same drag removes nothing
    // and answers false.
    const std::optional<int> row = std::exchange(_draggedRow, std::nullopt);
    if (!row)
        return false;
    _slides->removeAt(*row);
    return true;
}

std::optional<int> EditorSlideList::firstSelectedIndex() const
{
    return _slides->firstSelected();
}

QList<int> EditorSlideList::selectedIndices() const
{
    return _slides->selectedIndices();
}

void EditorSlideList::clearSelection()
{
    // Without this, a tap still pending would make the selection change below look like the user's
    // and emit `change`.
    _pendingTap.reset();
    _slides->setSelectedIndex(-1);
}

void EditorSlideList::refreshTiles()
{
    for (SlideListRenderer* tile : tiles())
        tile->refresh();
}

// Tiles are found as the visible children of the list's content item, so slides without a tile on
// show are missing here. Before the view exists the result is empty.
QList<SlideListRenderer*> EditorSlideList::tiles() const
{
    QList<SlideListRenderer*> shown;
    const QQuickItem* grid = list();
    const auto* content = grid ? qvariant_cast<QQuickItem*>(grid->property("contentItem")) : nullptr;
    if (!content)
        return shown;
    for (QQuickItem* child : content->childItems())
        if (auto* tile = qobject_cast<SlideListRenderer*>(child); tile && tile->isVisible())
            shown.append(tile);
    return shown;
}

// Walks up the parent items to the nearest grid; a null tile gives null.
EditorSlideList* EditorSlideList::owning(const QQuickItem* tile)
{
    for (QQuickItem* item = tile ? tile->parentItem() : nullptr; item; item = item->parentItem())
        if (auto* grid = qobject_cast<EditorSlideList*>(item))
            return grid;
    return nullptr;
}

qreal EditorSlideList::paddingLeft() const
{
    return dip(PADDING);
}

qreal EditorSlideList::paddingTop() const
{
    return dip(PADDING);
}

qreal EditorSlideList::paddingBottom() const
{
    return dip(PADDING);
}

qreal EditorSlideList::horizontalGap() const
{
    return dip(GAP);
}

qreal EditorSlideList::verticalGap() const
{
    return dip(GAP);
}

qreal EditorSlideList::shadowHeight() const
{
    return dip(SHADOW_HEIGHT);
}

// The same colour as at the other end with alpha 0, so that the gradient changes only in opacity.
QColor EditorSlideList::shadowStartColor() const
{
    QColor colour = QColor::fromRgb(Resource::color(SHADOW));
    colour.setAlphaF(0);
    return colour;
}

QColor EditorSlideList::shadowEndColor() const
{
    QColor colour = QColor::fromRgb(Resource::color(SHADOW));
    colour.setAlphaF(SHADOW_OPACITY);
    return colour;
}

QColor EditorSlideList::backgroundColor() const
{
    return QColor::fromRgb(Resource::color(BACKGROUND));
}

// Must come before the selection changes, since `onSelectionTapped` looks for this row when the
// signal arrives.
void EditorSlideList::tileTapped(int index)
{
    _pendingTap = index;
}

// Taking the row out of `_pendingTap` lets one tap emit `change` at most once, even if several
// selection signals follow it.
void EditorSlideList::onSelectionTapped()
{
    // Only a tap's own change is told; the grid's owner makes the others itself.
    if (const std::optional<int> tapped = std::exchange(_pendingTap, std::nullopt))
        emit change(*tapped, SimpleListRenderer::lastSelectTapCount());
}

void EditorSlideList::setRestoringItems(bool restoring)
{
    if (_restoringItems == restoring)
        return;
    _restoringItems = restoring;
    emit restoringItemsChanged();
}

void EditorSlideList::showLimitAlert() const
{
    UserInterface::instance().showAlert(
        UserMessage{ALERT_TITLE_MAX_SLIDES, ALERT_DESCRIPTION_MAX_SLIDES, {QString::number(MAX_SLIDES)}});
}

// The first format present decides, in the order presentation, slide, individual slide. Slides
// from the first two are made anew with `SlideModel::create`, whereas an individual slide keeps
// the model it has. Data that cannot be converted yields an empty list, which inserts nothing.
QList<SlideModel> EditorSlideList::droppedSlides(const DragData& data, std::optional<int>& movedRow) const
{
    QList<SlideModel> slides;
    if (data.hasFormat(DragFormats::PRESENTATION)) {
        const auto content = data.value(DragFormats::PRESENTATION).value<ContentPtr>();
        if (const PresentationModel* presentation = content ? content->dataAs<PresentationModel>() : nullptr)
            for (const SlideModel& slide : presentation->slides)
                slides.append(SlideModel::create(slide, slide.presentationId));
    } else if (data.hasFormat(DragFormats::SLIDE)) {
        const QVariant value = data.value(DragFormats::SLIDE);
        if (value.canConvert<SlideModel>()) {
            const auto slide = value.value<SlideModel>();
            slides.append(SlideModel::create(slide, slide.presentationId));
        }
    } else if (data.hasFormat(DragFormats::SLIDE_INDIVIDUAL)) {
        // The grid's own tile moves; a tile of elsewhere comes in as it is.
        if (_draggedRow) {
            movedRow = _draggedRow;
            slides.append(_slides->at(*_draggedRow));
        } else if (const QVariant value = data.value(DragFormats::SLIDE_INDIVIDUAL);
                   value.canConvert<SlideModel>()) {
            slides.append(value.value<SlideModel>());
        }
    }
    return slides;
}

void EditorSlideList::onDragDrop(const DragData& data, QPointF position)
{
    if (!isEnabled())
        return;
    DropList::onDragDrop(data, position);
    // The tile whose box, grown by half a gap to its left and above it, holds the point takes the place.
    const ItemRenderer* under =
        getItemRendererByPosition(position.x(), position.y(), horizontalGap() / 2, verticalGap() / 2);
    // Determined before a moved tile is taken out, so it counts the rows as the user saw them.
    const int index = under ? under->index() : count();
    std::optional<int> movedRow;
    const QList<SlideModel> slides = droppedSlides(data, movedRow);
    // Taking the tile out first frees its place, so a move within a full grid does not run into
    // the limit. The slide ends up at the index of the tile it was dropped on: in A B C D, A
    // dropped on C gives B C A D, and D dropped on B gives A D B C.
    if (movedRow) {
        setRestoringItems(true);
        _slides->removeAt(*movedRow);
        // After the removal this number would point at a different slide.
        _draggedRow.reset();
        setRestoringItems(false);
    }
    // A tile moved to the end needs the bound: with 4 slides the index is 4, but only 3 remain
    // after the removal.
    insertSlides(std::min(index, count()), slides);
}

void EditorSlideList::itemChange(ItemChange change, const ItemChangeData& data)
{
    DropList::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        makeViewOnce();
}

void EditorSlideList::componentComplete()
{
    DropList::componentComplete();
    makeViewOnce();
}

// Called from several places because window and component completion can come in either order; the
// call that finds both makes the view, and later ones return. If making it fails, `_view` stays
// null and the next call tries again.
void EditorSlideList::makeViewOnce()
{
    if (_view || !window() || !isComponentComplete())
        return;
    _view = ViewItem::makeView(this, ViewItem::moduleFile("Kestrova.Editor", "EditorSlideListView.qml"));
    if (!_view)
        return;
    // The QML must give its list the object name "grid"; otherwise no list is set here and no
    // scroll bar is added.
    if (auto* grid = _view->findChild<QQuickItem*>("grid")) {
        setList(grid);
        DesktopScrollBar::addVerticalScrollbars(grid);
    }
}
