/*
 * Reduces each drawer to one number, its openness, from which relayout() derives the geometry.
 * slide() changes it through a tween; handlePointer() changes it under the finger and on release
 * leaves the rest of the way to slide(). Pointer events come through the child filter and through
 * the item's own handlers, and both share one pending swipe. Docked drawers take no part in slides
 * or swipes.
 */
#include "ui/kit/Drawers.h"

#include "ui/kit/ModalOverlay.h"
#include "ui/kit/StyleRegistry.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

constexpr Clock::Duration SLIDE = 250ms;

} // namespace

Drawers::Drawers(QQuickItem* parent)
    : QQuickItem(parent)
    , _overlay(new ModalOverlay(this))
{
    _overlay->setStyleName(StyleRegistry::DRAWERS);
    _overlay->setVisible(false);
    // Stacking order: content 0, overlay 1, left drawer 2, top drawer 3, so the overlay veils the
    // content but neither drawer.
    _overlay->setZ(1);
    connect(_overlay, &ModalOverlay::tapped, this, [this] {
        closeDrawer(Edge::Left);
        closeDrawer(Edge::Top);
    });
    // The filter lets a swipe begin over a child, such as a list; the two calls after it bring in
    // the events that no child takes.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

Drawers::~Drawers()
{
    // The tweens' callbacks capture this and lay out the items, so none may run while the members
    // are destroyed.
    _top.tween.stop();
    _left.tween.stop();
}

void Drawers::setContent(QQuickItem* content)
{
    if (_content == content)
        return;
    if (_content)
        _content->setParentItem(nullptr);
    _content = content;
    if (_content) {
        _content->setParentItem(this);
        _content->setZ(0);
    }
    relayout();
    emit contentChanged();
}

void Drawers::setTopDrawer(QQuickItem* drawer)
{
    setDrawer(Edge::Top, drawer);
}

void Drawers::setLeftDrawer(QQuickItem* drawer)
{
    setDrawer(Edge::Left, drawer);
}

void Drawers::setDrawer(Edge edge, QQuickItem* item)
{
    Drawer& side = drawer(edge);
    if (side.item == item)
        return;
    if (side.item) {
        disconnect(side.item, nullptr, this, nullptr);
        side.item->setParentItem(nullptr);
    }
    // The step callback finds its drawer by edge, so a slide begun for the old item would go on
    // moving the new one.
    side.tween.stop();
    side.item = item;
    side.openness = 0;
    const bool wasOpen = std::exchange(side.isOpen, false);
    if (item) {
        item->setParentItem(this);
        item->setZ(edge == Edge::Top ? 3 : 2);
        // Watches only the dimension that relayout() leaves alone: it sets a top drawer's width
        // and a left drawer's height itself.
        connect(item, edge == Edge::Top ? &QQuickItem::heightChanged : &QQuickItem::widthChanged, this,
                &Drawers::relayout);
    }
    relayout();
    emit edge == Edge::Top ? topDrawerChanged() : leftDrawerChanged();
    if (wasOpen)
        emit edge == Edge::Top ? topDrawerOpenChanged() : leftDrawerOpenChanged();
}

void Drawers::setTopDrawerDocked(bool docked)
{
    if (_top.isDocked == docked)
        return;
    _top.isDocked = docked;
    relayout();
    emit topDrawerChanged();
}

void Drawers::setLeftDrawerDocked(bool docked)
{
    if (_left.isDocked == docked)
        return;
    _left.isDocked = docked;
    relayout();
    emit leftDrawerChanged();
}

void Drawers::setEdgeSize(qreal size)
{
    if (qFuzzyCompare(_edgeSize, size))
        return;
    _edgeSize = size;
    emit edgeSizeChanged();
}

void Drawers::openDrawer(Edge edge)
{
    slide(edge, true);
}

void Drawers::closeDrawer(Edge edge)
{
    slide(edge, false);
}

void Drawers::toggleDrawer(Edge edge)
{
    slide(edge, !drawer(edge).isOpen);
}

bool Drawers::isDrawerOpen(Edge edge) const
{
    return edge == Edge::Top ? isTopDrawerOpen() : isLeftDrawerOpen();
}

bool Drawers::isMoving() const
{
    return _top.tween.isRunning() || _left.tween.isRunning();
}

void Drawers::slide(Edge edge, bool open)
{
    Drawer& side = drawer(edge);
    if (!side.item || side.isDocked)
        return;
    // Starting from where the drawer stands lets a released swipe go on without a jump. From
    // openness 0.6, opening covers 0.4 and takes 100 of the 250 ms.
    const double from = side.openness;
    const double to = open ? 1 : 0;
    // A part of the way takes its part of the time.
    const auto duration = Clock::Duration(qRound(std::abs(to - from) * double(SLIDE.count())));
    side.tween.start(
        duration, QEasingCurve::OutCubic,
        [this, edge, from, to](double progress) {
            drawer(edge).openness = from + (to - from) * progress;
            relayout();
        },
        [this, edge, open] { setOpen(edge, open); });
}

void Drawers::setOpen(Edge edge, bool open)
{
    Drawer& side = drawer(edge);
    if (side.isOpen == open)
        return;
    side.isOpen = open;
    emit edge == Edge::Top ? topDrawerOpenChanged() : leftDrawerOpenChanged();
}

void Drawers::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    relayout();
}

void Drawers::relayout()
{
    const qreal top = _top.item && _top.isDocked ? _top.item->height() : 0;
    const qreal left = _left.item && _left.isDocked ? _left.item->width() : 0;
    // In a container of 1000 by 800, a docked top drawer 60 high and a docked left one 200 wide
    // leave the content 800 by 740 at (200, 60).
    const QRectF area(left, top, width() - left, height() - top);
    if (_content) {
        _content->setPosition(area.topLeft());
        _content->setSize(area.size());
    }
    if (_top.item) {
        // A drawer 200 high at openness 0.25 has its top at -150, so its lowest 50 show.
        const qreal y = _top.isDocked ? 0 : -_top.item->height() * (1 - _top.openness);
        _top.item->setPosition({0, y});
        _top.item->setWidth(width());
        _top.item->setVisible(_top.isDocked || _top.openness > 0);
    }
    if (_left.item) {
        const qreal x = _left.isDocked ? 0 : -_left.item->width() * (1 - _left.openness);
        _left.item->setPosition({x, top});
        _left.item->setHeight(height() - top);
        _left.item->setVisible(_left.isDocked || _left.openness > 0);
    }
    // The overlay follows the more open of the undocked drawers: 0.3 and 0.8 give an opacity of
    // 0.8.
    const double veiled = std::max(_top.item && !_top.isDocked ? _top.openness : 0,
                                   _left.item && !_left.isDocked ? _left.openness : 0);
    _overlay->setPosition(area.topLeft());
    _overlay->setSize(area.size());
    _overlay->setOpacity(veiled);
    _overlay->setVisible(veiled > 0);
}

std::optional<Drawers::Edge> Drawers::swipeEdgeAt(QPointF position) const
{
    const qreal top = _top.item && _top.isDocked ? _top.item->height() : 0;
    // Left is tried first: with both drawers closed and an edge of 24, a press at (10, 10) belongs
    // to the left one.
    for (const Edge edge : {Edge::Left, Edge::Top}) {
        const Drawer& side = drawer(edge);
        if (!side.item || side.isDocked)
            continue;
        // An open drawer is swiped back from anywhere; a closed one is pulled out at the edge.
        if (side.isOpen)
            return edge;
        const qreal distance = edge == Edge::Left ? position.x() : position.y();
        if (distance >= 0 && distance < _edgeSize && (edge == Edge::Top || position.y() >= top))
            return edge;
    }
    return std::nullopt;
}

bool Drawers::handlePointer(QPointerEvent* event)
{
    if (event->points().isEmpty())
        return false;
    const QEventPoint& point = event->points().first();
    const QPointF position = mapFromScene(point.scenePosition());
    switch (point.state()) {
    case QEventPoint::Pressed: {
        _swipe.reset();
        const auto edge = swipeEdgeAt(position);
        if (!edge || isMoving())
            return false;
        // The press is only noted, and returning false leaves it to the child, since it may still
        // turn out to be a tap or a scroll.
        _swipe = Swipe{*edge, point.id(), position, drawer(*edge).openness, false};
        return false;
    }
    case QEventPoint::Updated: {
        if (!_swipe || _swipe->pointId != point.id())
            return false;
        Drawer& side = drawer(_swipe->edge);
        const bool horizontal = _swipe->edge == Edge::Left;
        const QPointF delta = position - _swipe->start;
        const qreal along = horizontal ? delta.x() : delta.y();
        const qreal across = horizontal ? delta.y() : delta.x();
        if (!_swipe->isDragging) {
            if (std::abs(along) < QGuiApplication::styleHints()->startDragDistance())
                return false;
            // A move mostly across is someone else's: a list's scrolling, say.
            if (std::abs(across) > std::abs(along)) {
                _swipe.reset();
                return false;
            }
            _swipe->isDragging = true;
            // A call may have started a slide since the press, and it would compete with the
            // finger for openness. The grab then brings the rest of the gesture here.
            side.tween.stop();
            event->setExclusiveGrabber(point, this);
        }
        const qreal extent = horizontal ? side.item->width() : side.item->height();
        // A closed drawer 300 wide pulled 90 to the right stands at 0.3; an open one pushed back
        // by 180 stands at 0.4. The lower bound of 1 avoids dividing by a zero extent.
        side.openness = std::clamp(_swipe->startOpenness + along / std::max<qreal>(extent, 1), 0.0, 1.0);
        relayout();
        return true;
    }
    case QEventPoint::Released: {
        if (!_swipe || _swipe->pointId != point.id())
            return false;
        // Cleared before the slide, so that an ungrab following the release finds no swipe to
        // finish again.
        const Swipe swipe = *std::exchange(_swipe, std::nullopt);
        if (!swipe.isDragging)
            return false;
        slide(swipe.edge, drawer(swipe.edge).openness >= 0.5);
        return true;
    }
    default:
        return _swipe && _swipe->isDragging;
    }
}

bool Drawers::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (!event->isPointerEvent())
        return false;
    const QEvent::Type type = event->type();
    // Wheel and hover events are pointer events too, but no part of a press and drag.
    if (type == QEvent::Wheel || type == QEvent::HoverEnter || type == QEvent::HoverMove
        || type == QEvent::HoverLeave)
        return false;
    return handlePointer(static_cast<QPointerEvent*>(event));
}

void Drawers::mousePressEvent(QMouseEvent* event)
{
    handlePointer(event);
    // An ignored press passes on to items beneath; an accepted one makes this item the grabber,
    // which brings it the moves.
    event->setAccepted(_swipe.has_value());
}

void Drawers::mouseMoveEvent(QMouseEvent* event)
{
    handlePointer(event);
}

void Drawers::mouseReleaseEvent(QMouseEvent* event)
{
    handlePointer(event);
}

void Drawers::touchEvent(QTouchEvent* event)
{
    handlePointer(event);
    event->setAccepted(_swipe.has_value() || event->type() != QEvent::TouchBegin);
}

void Drawers::mouseUngrabEvent()
{
    // The grab was lost in mid-drag, so the drawer goes to the nearer end instead of staying part
    // way.
    if (_swipe && _swipe->isDragging)
        slide(_swipe->edge, drawer(_swipe->edge).openness >= 0.5);
    _swipe.reset();
}

void Drawers::touchUngrabEvent()
{
    mouseUngrabEvent();
}
