/*
 * Runs one drag at a time, from startDrag() to end(), by filtering the events of the source's
 * window. Each move places the picture, finds the topmost registered target under the pointer and
 * tells targets when the drag enters, moves over or leaves them. A release drops on the target
 * that has accepted the drag; a cancel makes it exit instead. Both finish in end(), which clears
 * the shared state before it announces the result.
 */
#include "ui/kit/DragManager.h"

#include "ui/kit/DropTarget.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace {

/// Above everything on the stage, pop-ups included.
constexpr qreal DRAG_VIEW_Z = 1e6;

QPointF scenePosition(QEvent* event)
{
    const auto* pointer = static_cast<QPointerEvent*>(event);
    return pointer->points().isEmpty() ? QPointF() : pointer->points().first().scenePosition();
}

} // namespace

DragManager* DragManager::instance()
{
    // Made on first use and never deleted by this code.
    static auto* manager = new DragManager;
    return manager;
}

DragManager* DragManager::create(QQmlEngine*, QJSEngine*)
{
    // The QML engine must not delete the instance, as C++ code goes on using it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

bool DragManager::startDrag(QQuickItem* source, const DragData& data, QQuickItem* view, QPointF scenePosition,
                            std::optional<QPointF> viewOffset)
{
    // On refusal the view has not been taken over, so it remains the caller's.
    if (isDragging() || !source || !source->window())
        return false;
    _source = source;
    _window = source->window();
    _data = data;
    _view = view;
    if (_view) {
        _view->setParent(this);
        _view->setParentItem(_window->contentItem());
        _view->setZ(DRAG_VIEW_Z);
        // Disabled, the picture takes no input from the items beneath it.
        _view->setEnabled(false);
        // By default the picture is centred on the pointer: 320 by 240 gives an offset of -160,
        // -120.
        _viewOffset = viewOffset.value_or(QPointF(-_view->width() / 2, -_view->height() / 2));
    }
    _window->installEventFilter(this);
    emit draggingChanged();
    // Sent before the first moveTo(), so listeners know of the drag before a target is entered.
    emit dragStarted(source, data);
    moveTo(scenePosition);
    return true;
}

void DragManager::cancelDrag()
{
    end(std::nullopt);
}

void DragManager::removeTarget(DropTarget* target)
{
    _targets.remove(target);
}

bool DragManager::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        moveTo(scenePosition(event));
        // The drag takes the moves: nothing beneath scrolls meanwhile.
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // The release goes on, so that the items that saw the press see it end.
        end(scenePosition(event));
        return false;
    case QEvent::TouchCancel:
        end(std::nullopt);
        return false;
    default:
        return false;
    }
}

void DragManager::moveTo(QPointF scenePosition)
{
    if (_view)
        _view->setPosition(_view->parentItem()->mapFromScene(scenePosition) + _viewOffset);
    DropTarget* under = _window ? topmostTargetAt(_window->contentItem(), scenePosition) : nullptr;
    if (_target && _target != under) {
        // Taken out of the member before the call, so that code run by exitDrag() finds no current
        // target.
        const QPointer<DropTarget> left = std::exchange(_target, nullptr);
        left->exitDrag(_data);
    }
    // A target that refused is not asked again on every move, only after the pointer has left it.
    if (under != _refusing)
        _refusing = nullptr;
    if (under && !_target && under != _refusing) {
        if (under->enterDrag(_data, under->mapFromScene(scenePosition)))
            _target = under;
        else
            _refusing = under;
    } else if (under && under == _target) {
        _target->moveDrag(_data, _target->mapFromScene(scenePosition));
    }
}

void DragManager::end(std::optional<QPointF> dropAt)
{
    if (!isDragging())
        return;
    // The last move settles which target lies under the release, so a target reached only there is
    // entered before it gets the drop.
    if (dropAt)
        moveTo(*dropAt);
    const QPointer<DropTarget> target = std::exchange(_target, nullptr);
    const bool dropped = dropAt && target;
    if (dropped)
        target->dropDrag(_data, target->mapFromScene(*dropAt));
    else if (target)
        target->exitDrag(_data);
    _refusing = nullptr;
    if (_window)
        _window->removeEventFilter(this);
    _window = nullptr;
    if (_view)
        _view->deleteLater();
    _view = nullptr;
    // Source and data move into locals, so the slots still receive them while the manager is
    // already cleared.
    const QPointer<QQuickItem> source = std::exchange(_source, nullptr);
    const DragData data = std::exchange(_data, {});
    emit draggingChanged();
    emit dragCompleted(source, data, dropped);
}

DropTarget* DragManager::topmostTargetAt(QQuickItem* item, QPointF scenePosition) const
{
    // This rules out the whole subtree, so a target within a hidden or disabled item is not found.
    if (!item->isVisible() || !item->isEnabled() || item == _view)
        return nullptr;
    // Children in the order they are drawn, the last on top.
    QList<QQuickItem*> children = item->childItems();
    // Stable, so siblings of equal z keep their order: A, B, C with z 0, 1, 0 sort to A, C, B and
    // are tried as B, C, A.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (DropTarget* found = topmostTargetAt(*child, scenePosition))
            return found;
    // The item itself comes after its children, which are drawn over it. Its bounds do not limit
    // the search, so a child reaching outside its parent is still found.
    auto* target = qobject_cast<DropTarget*>(item);
    if (target && _targets.contains(target) && target->contains(target->mapFromScene(scenePosition)))
        return target;
    return nullptr;
}
