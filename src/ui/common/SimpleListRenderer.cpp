#include "ui/common/SimpleListRenderer.h"

#include "ui/common/DragNotifier.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/ItemListModel.h"
#include "ui/kit/ViewItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace {

QQuickItem* touchableIn(QQuickItem* item, QPointF scenePosition, const QQuickItem* target)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePosition);
    if (item->clip() && !item->contains(local))
        return nullptr;
    // Children in the order they are drawn, the last on top.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (QQuickItem* found = touchableIn(*child, scenePosition, target))
            return found;
    const bool takesTouches = item == target || item->acceptedMouseButtons() || item->acceptTouchEvents();
    return takesTouches && item->contains(local) ? item : nullptr;
}

} // namespace

/// The views that a list's dropped renderers left for the renderers that it makes next, oldest first.
/// It belongs to the list, so that what it holds goes with it.
class ParkedViews : public QObject
{
public:
    /// Rows go out at one edge a little before rows come in at the other: a few rows of tiles.
    static constexpr qsizetype MAX_PARKED = 24;

    struct Parked
    {
        QPointer<SimpleListRenderer> owner;
        // A view is laid out for the class that made it, such as a tile or a row of the same view file.
        const QMetaObject* kind;
        QUrl source;
    };

    static ParkedViews* of(QQuickItem* list, bool make)
    {
        ParkedViews* found = nullptr;
        for (QObject* child : list->children())
            if ((found = dynamic_cast<ParkedViews*>(child)))
                break;
        if (!found && make) {
            found = new ParkedViews;
            found->setParent(list);
        }
        return found;
    }

    ~ParkedViews() override
    {
        while (!parked.isEmpty())
            drop(0);
    }

    void add(SimpleListRenderer* owner)
    {
        parked.append({owner, owner->metaObject(), owner->_viewSource});
        while (parked.size() > MAX_PARKED)
            drop(0);
    }

    /// The owner of the newest view of that class and source; it is taken out.
    SimpleListRenderer* take(const QMetaObject* kind, const QUrl& source)
    {
        for (qsizetype i = parked.size() - 1; i >= 0; --i) {
            if (!parked.at(i).owner) {
                parked.removeAt(i);
                continue;
            }
            if (parked.at(i).kind == kind && parked.at(i).source == source)
                return parked.takeAt(i).owner.data();
        }
        return nullptr;
    }

private:
    void drop(qsizetype i)
    {
        if (SimpleListRenderer* owner = parked.takeAt(i).owner.data()) {
            delete std::exchange(owner->_view, nullptr);
            owner->unpark();
        }
    }

    QList<Parked> parked;
};

SimpleListRenderer::SimpleListRenderer(QQuickItem* parent)
    : SimpleListRenderer(QUrl(), parent)
{}

SimpleListRenderer::SimpleListRenderer(QUrl viewSource, QQuickItem* parent)
    : ItemRenderer(parent)
    , _viewSource(std::move(viewSource))
{
    connect(this, &ItemRenderer::itemChanged, this, [this] { invalidate(Part::Data | Part::Size); });
    connect(this, &ItemRenderer::listChanged, this, [this] { invalidate(Part::Data); });
    connect(this, &ItemRenderer::selectedChanged, this,
            [this] { invalidate(Part::Selection | Part::State); });
    // However the press ends (lifted, scrolled away, taken off the stage), the pressed look ends with it.
    connect(this, &ItemRenderer::pressedChanged, this, [this] {
        if (!isPressed())
            setHover(false);
    });
}

SimpleListRenderer::~SimpleListRenderer()
{
    // Before the renderer is gone, so that the view's bindings never see it half taken apart.
    delete _view;
}

void SimpleListRenderer::setDraggable(bool draggable)
{
    if (_draggable == draggable)
        return;
    _draggable = draggable;
    DragManager* manager = DragManager::instance();
    if (_draggable) {
        connect(manager, &DragManager::dragStarted, this,
                [this](QQuickItem* source, const DragData&) { dragStarted(source); });
        connect(
            manager, &DragManager::dragCompleted, this,
            [this](QQuickItem* source, const DragData&, bool dropped) { dragCompleted(source, dropped); });
    } else {
        disconnect(manager, nullptr, this, nullptr);
    }
    emit draggableChanged();
}

void SimpleListRenderer::setDragFormat(const QString& format)
{
    if (_dragFormat == format)
        return;
    _dragFormat = format;
    emit dragFormatChanged();
}

void SimpleListRenderer::setFactoryId(const QString& id)
{
    if (_factoryId == id)
        return;
    _factoryId = id;
    emit factoryIdChanged();
}

QQuickItem* SimpleListRenderer::touchTarget() const
{
    return _touchTarget ? _touchTarget.data() : const_cast<SimpleListRenderer*>(this);
}

void SimpleListRenderer::setTouchTarget(QQuickItem* target)
{
    if (_touchTarget == target)
        return;
    _touchTarget = target;
    emit touchTargetChanged();
}

void SimpleListRenderer::invalidate(Parts parts)
{
    // The size that the pass itself gives is laid out in the same pass.
    if (_drawing)
        parts &= ~Parts(Part::Size);
    if (!parts)
        return;
    _invalid |= parts;
    polish();
}

void SimpleListRenderer::setHover(bool hover)
{
    cancelLongPress();
    if (_hover == hover)
        return;
    _hover = hover;
    invalidate(Part::State);
    emit hoverChanged();
}

QSizeF SimpleListRenderer::measure(bool, bool)
{
    if (_view)
        return {_view->implicitWidth(), _view->implicitHeight()};
    return size();
}

QQuickItem* SimpleListRenderer::createDragView()
{
    QQmlEngine* engine = ViewItem::engineOf(this);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine);
    component.setData("import QtQuick\nRectangle {}", QUrl("qrc:/SimpleListRendererDragView.qml"));
    QObject* made = component.createWithInitialProperties({{"width", DEFAULT_DRAG_VIEW_SIZE},
                                                           {"height", DEFAULT_DRAG_VIEW_SIZE},
                                                           {"color", QColor(DEFAULT_DRAG_VIEW_COLOR)}});
    auto* view = qobject_cast<QQuickItem*>(made);
    if (!view)
        delete made;
    return view;
}

void SimpleListRenderer::onLongPress()
{
    const std::optional<QPointF> at = pressScenePosition();
    if (!at)
        return;
    DragManager* manager = DragManager::instance();
    if (!_draggable || manager->isDragging()) {
        setHover(true);
        return;
    }
    setHover(false);
    // The finger may have moved onto something that takes touches of its own: then nothing happens.
    if (touchableAt(*at) != touchTarget())
        return;
    QQuickItem* view = createDragView();
    if (view)
        QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    if (!manager->startDrag(this, DragData(_dragFormat, item()), view, *at)) {
        delete view;
        return;
    }
    if (ItemListModel* owner = model())
        owner->setSelectedIndex(-1);
    // Its end neither taps nor selects.
    cancelPress();
}

void SimpleListRenderer::onListScrollStart()
{
    if (DragManager::instance()->isDragging() && list())
        QMetaObject::invokeMethod(list(), "cancelFlick");
    setHover(false);
}

bool SimpleListRenderer::acceptsPressAt(QPointF scenePosition) const
{
    const QQuickItem* target = touchTarget();
    return target->contains(target->mapFromScene(scenePosition));
}

bool SimpleListRenderer::isTapAt(QPointF scenePosition) const
{
    return touchableAt(scenePosition) == touchTarget();
}

void SimpleListRenderer::onPressMove()
{
    const std::optional<QPointF> at = pressScenePosition();
    if (at && !acceptsPressAt(*at))
        setHover(false);
}

void SimpleListRenderer::componentComplete()
{
    ItemRenderer::componentComplete();
    makeViewOnce();
}

bool SimpleListRenderer::event(QEvent* event)
{
    // The list disposes of a renderer that it drops; one whose view waits for the next stays until then.
    if (event->type() == QEvent::DeferredDelete && _parked) {
        _deleteRequested = true;
        return true;
    }
    return ItemRenderer::event(event);
}

void SimpleListRenderer::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem* const listBefore = list();
    ItemRenderer::itemChange(change, data);
    // A list that drops a renderer takes it off its content item.
    if (change == ItemParentHasChanged && !data.item && listBefore) {
        onListRelease();
        if (_recyclesView && _view)
            parkView(listBefore);
    }
    if (change != ItemSceneChange)
        return;
    if (data.window) {
        makeViewOnce();
        if (_invalid)
            polish();
    }
}

void SimpleListRenderer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ItemRenderer::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate(Part::Size);
}

void SimpleListRenderer::updatePolish()
{
    ItemRenderer::updatePolish();
    draw();
}

void SimpleListRenderer::draw()
{
    _drawing = true;
    const Parts parts = std::exchange(_invalid, {});
    if (parts.testFlag(Part::Data))
        commitData();
    if (parts.testFlag(Part::Styles))
        commitStyles();
    if (parts & (Part::Selection | Part::State))
        commitState();
    bool sizeChanged = parts.testFlag(Part::Size);
    const bool needsWidth = !widthValid();
    const bool needsHeight = !heightValid();
    if (needsWidth || needsHeight) {
        const QSizeF before = size();
        const QSizeF measured = measure(needsWidth, needsHeight);
        if (needsWidth)
            setImplicitWidth(measured.width());
        if (needsHeight)
            setImplicitHeight(measured.height());
        sizeChanged = sizeChanged || size() != before;
    }
    if (parts || sizeChanged)
        layout();
    _drawing = false;
}

void SimpleListRenderer::makeViewOnce()
{
    if (_view || _viewSource.isEmpty() || !window() || !isComponentComplete() || _parked)
        return;
    if (!takeParkedView()) {
        // A view that may go on to other renderers lives in the list's context, which outlasts theirs.
        QQmlContext* context = _recyclesView && list() ? qmlContext(list()) : nullptr;
        _view = ViewItem::makeView(this, _viewSource, context);
    }
    if (!_view)
        return;
    // The view's natural size is the renderer's, where the list gives it none.
    connect(_view, &QQuickItem::implicitWidthChanged, this, [this] { invalidate(Part::Size); });
    connect(_view, &QQuickItem::implicitHeightChanged, this, [this] { invalidate(Part::Size); });
    invalidate();
    onViewMade();
    emit viewChanged();
}

bool SimpleListRenderer::takeParkedView()
{
    ParkedViews* parking = _recyclesView && list() ? ParkedViews::of(list(), false) : nullptr;
    SimpleListRenderer* previous = parking ? parking->take(metaObject(), _viewSource) : nullptr;
    if (!previous)
        return false;
    QQuickItem* view = std::exchange(previous->_view, nullptr);
    disconnect(view, nullptr, previous, nullptr);
    previous->unpark();
    _view = view;
    view->setParent(this);
    view->setParentItem(this);
    view->setProperty("control", QVariant::fromValue<QObject*>(this));
    return true;
}

void SimpleListRenderer::parkView(QQuickItem* list)
{
    _view->setParentItem(nullptr);
    _parked = true;
    ParkedViews::of(list, true)->add(this);
}

void SimpleListRenderer::unpark()
{
    _parked = false;
    if (_deleteRequested)
        deleteLater();
}

void SimpleListRenderer::takeNoTouches(QQuickItem* item)
{
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setAcceptTouchEvents(false);
    item->setAcceptHoverEvents(false);
    item->setActiveFocusOnTab(false);
    if (item->metaObject()->indexOfProperty("focusPolicy") >= 0)
        item->setProperty("focusPolicy", Qt::NoFocus);
    for (QQuickItem* child : item->childItems())
        takeNoTouches(child);
}

QQuickItem* SimpleListRenderer::touchableAt(QPointF scenePosition) const
{
    return window() ? touchableIn(window()->contentItem(), scenePosition, touchTarget()) : nullptr;
}

void SimpleListRenderer::dragStarted(QQuickItem* source)
{
    if (source != this)
        return;
    DragNotifier::instance()->notifyDragStart(_dragFormat);
    onDragStart();
}

void SimpleListRenderer::dragCompleted(QQuickItem* source, bool dropped)
{
    if (source != this)
        return;
    DragNotifier::instance()->notifyDragComplete(dropped);
    onDragComplete(dropped);
}
