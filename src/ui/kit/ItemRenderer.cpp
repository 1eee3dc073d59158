#include "ui/kit/ItemRenderer.h"

#include "ui/kit/ItemListModel.h"

namespace {

/// Of the last tap on any renderer, to count quick successive ones.
struct LastTap
{
    Clock::Duration time{-1h};
    QPointF scenePosition;
    int count = 0;
};

LastTap lastTap;

/// Both mouse presses and touches are tracked by a point id; the mouse's is its own.
constexpr int MOUSE_POINT = 1 << 30;

} // namespace

ItemRenderer::ItemRenderer(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::setIndex(int index)
{
    const bool moved = _index != index;
    _index = index;
    // A list that takes a renderer out of its pool for another row hands it that row's index alone: the
    // item and the selection would stay those of the row before, so they are read from the model.
    if (ItemListModel* rows = model(); rows && index >= 0 && index < rows->rowCount()) {
        const QModelIndex row = rows->index(index);
        setItem(rows->data(row, ItemListModel::ItemRole));
        setSelected(rows->data(row, ItemListModel::SelectedRole).toBool());
    }
    if (moved)
        emit indexChanged();
}

void ItemRenderer::setItem(const QVariant& item)
{
    if (_item == item)
        return;
    _item = item;
    cancelPress();
    emit itemChanged();
}

void ItemRenderer::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    emit selectedChanged();
}

ItemListModel* ItemRenderer::model() const
{
    return _list ? qvariant_cast<ItemListModel*>(_list->property("model")) : nullptr;
}

int ItemRenderer::lastTapCount()
{
    return lastTap.count;
}

bool ItemRenderer::acceptsPressAt(QPointF) const
{
    return true;
}

bool ItemRenderer::isTapAt(QPointF scenePosition) const
{
    return contains(mapFromScene(scenePosition));
}

void ItemRenderer::cancelPress()
{
    _longPress.stop();
    if (std::exchange(_trackedPoint, -1) >= 0)
        emit pressedChanged();
}

std::optional<QPointF> ItemRenderer::pressScenePosition() const
{
    if (_trackedPoint < 0)
        return std::nullopt;
    return _pressPosition;
}

void ItemRenderer::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        findList();
    if (change == ItemSceneChange && !data.window)
        cancelPress();
}

void ItemRenderer::findList()
{
    // A list view puts its renderers into its content item.
    QQuickItem* view = parentItem() ? parentItem()->parentItem() : nullptr;
    if (view && !view->inherits("QQuickItemView"))
        view = nullptr;
    if (_list == view)
        return;
    if (_list)
        disconnect(_list, nullptr, this, nullptr);
    _list = view;
    if (_list)
        connect(_list, SIGNAL(movementStarted()), this, SLOT(listScrollStarted()));
    emit listChanged();
}

void ItemRenderer::listScrollStarted()
{
    cancelPress();
    onListScrollStart();
}

void ItemRenderer::press(int pointId, QPointF scenePosition)
{
    if (_trackedPoint >= 0 || !acceptsPressAt(scenePosition))
        return;
    _trackedPoint = pointId;
    _pressPosition = scenePosition;
    _longPress.start(LONG_PRESS, [this] {
        if (_trackedPoint >= 0)
            onLongPress();
    });
    emit pressedChanged();
}

void ItemRenderer::release(int pointId, QPointF scenePosition)
{
    if (_trackedPoint != pointId)
        return;
    cancelPress();
    if (!isTapAt(scenePosition))
        return;

    const Clock::Duration now = Clock::instance()->sinceStart();
    const bool follows = now - lastTap.time <= MULTI_TAP_INTERVAL
                         && QLineF(lastTap.scenePosition, scenePosition).length() <= MULTI_TAP_DISTANCE;
    const int count = follows ? lastTap.count + 1 : 1;
    // Those who hear of the tap still see the count of the tap before; the model's listeners see this one.
    emit triggered(count);
    lastTap = {now, scenePosition, count};
    if (ItemListModel* model = this->model())
        model->tap(_index, count);
}

void ItemRenderer::mousePressEvent(QMouseEvent* event)
{
    press(MOUSE_POINT, event->scenePosition());
}

void ItemRenderer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click; the renderer counts the taps itself.
    press(MOUSE_POINT, event->scenePosition());
}

void ItemRenderer::mouseMoveEvent(QMouseEvent* event)
{
    if (_trackedPoint != MOUSE_POINT)
        return;
    _pressPosition = event->scenePosition();
    onPressMove();
}

void ItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    release(MOUSE_POINT, event->scenePosition());
}

void ItemRenderer::mouseUngrabEvent()
{
    cancelPress();
}

void ItemRenderer::touchEvent(QTouchEvent* event)
{
    for (const QEventPoint& point : event->points()) {
        switch (point.state()) {
        case QEventPoint::Pressed:
            press(point.id(), point.scenePosition());
            break;
        case QEventPoint::Updated:
            if (point.id() == _trackedPoint) {
                _pressPosition = point.scenePosition();
                onPressMove();
            }
            break;
        case QEventPoint::Released:
            release(point.id(), point.scenePosition());
            break;
        default:
            break;
        }
    }
}

void ItemRenderer::touchUngrabEvent()
{
    cancelPress();
}
