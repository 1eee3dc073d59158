/*
 * Places a bubble beside its origin and closes it on touches outside. place() is the pure
 * geometry: it picks a side, then the callout's rectangle, the box within it and the arrow's
 * position. relayout() feeds it the current sizes and applies the result, and runs again whenever
 * the content, the origin, the permitted sides or the stage's size changes. open() adds the
 * callout to the pop-up layer, without which relayout() does nothing, and then filters the
 * window's events; close() undoes both.
 */
#include "ui/kit/Callout.h"

#include "platform/Trace.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/StyleRegistry.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

// place() tries the sides in this order, so it also settles which side wins when several fit.
const QList<Callout::Side> SIDES_IN_ORDER{Callout::Side::Below, Callout::Side::Above, Callout::Side::Right,
                                          Callout::Side::Left};

/// `start` is kept within [low, high]; where the range is too small, the low end wins.
qreal clampStart(qreal start, qreal low, qreal high)
{
    // With low 10 and high 5, where the box is wider than the room, the result is 10: the left or
    // top edge stays in view and the far end is cut off.
    return std::max(low, std::min(start, high));
}

bool isVertical(Callout::Side side)
{
    return side == Callout::Side::Below || side == Callout::Side::Above;
}

QPointF scenePosition(QEvent* event)
{
    // The cast needs a mouse or touch event; callers must check the type first.
    const auto* pointer = static_cast<QPointerEvent*>(event);
    return pointer->points().isEmpty() ? QPointF() : pointer->points().first().scenePosition();
}

} // namespace

Callout::Placement Callout::place(QSizeF box, const QRectF& origin, const QRectF& stage, Sides sides,
                                  qreal arrow, qreal margin, qreal corner)
{
    // An empty set would leave the loop below without a choice, so it means any side.
    if (!sides)
        sides = ANY_SIDE;
    const QRectF room = stage.marginsRemoved({margin, margin, margin, margin});
    // What is left on a side after arrow and box; negative when they do not fit. With a room from
    // 10 to 590, an origin from 500 to 540, an arrow of 10 and a box 100 high, Below gives -60 and
    // Above gives 380, so Above is taken.
    const auto spare = [&](Side side) {
        switch (side) {
        case Side::Below:
            return room.bottom() - origin.bottom() - arrow - box.height();
        case Side::Above:
            return origin.top() - room.top() - arrow - box.height();
        case Side::Right:
            return room.right() - origin.right() - arrow - box.width();
        case Side::Left:
            return origin.left() - room.left() - arrow - box.width();
        }
        return 0.0;
    };
    // The first side in order where the callout fits, else the one where least of it is cut off.
    std::optional<Side> chosen;
    for (const Side side : SIDES_IN_ORDER) {
        if (!sides.testFlag(side))
            continue;
        if (spare(side) >= 0) {
            chosen = side;
            break;
        }
        // Only a strictly larger value replaces the choice, so on a tie the earlier side stays.
        if (!chosen || spare(side) > spare(*chosen))
            chosen = side;
    }

    Placement placement;
    placement.side = *chosen;
    const bool vertical = isVertical(placement.side);
    // The callout's size includes the arrow, on the axis that leads to the origin.
    const QSizeF size =
        vertical ? QSizeF(box.width(), box.height() + arrow) : QSizeF(box.width() + arrow, box.height());
    QPointF topLeft;
    if (vertical) {
        topLeft.setX(
            clampStart(origin.center().x() - size.width() / 2, room.left(), room.right() - size.width()));
        // The callout touches the origin's edge, and the arrow fills the gap between origin and
        // box. Above an origin at 500, a height of 110 starts at 390.
        topLeft.setY(placement.side == Side::Below ? origin.bottom() : origin.top() - size.height());
    } else {
        topLeft.setY(
            clampStart(origin.center().y() - size.height() / 2, room.top(), room.bottom() - size.height()));
        topLeft.setX(placement.side == Side::Right ? origin.right() : origin.left() - size.width());
    }
    placement.geometry = QRectF(topLeft, size);
    // Only to the right of or below the origin does the arrow come first and push the box in; on
    // the other sides it follows the box.
    placement.box = QRectF(
        QPointF(placement.side == Side::Right ? arrow : 0, placement.side == Side::Below ? arrow : 0), box);
    // The arrow points at the origin's centre, but never past the box's rounded corners.
    const qreal along = vertical ? origin.center().x() - topLeft.x() : origin.center().y() - topLeft.y();
    const qreal length = vertical ? box.width() : box.height();
    // Half the length bounds both limits, because std::clamp needs the low one not to exceed the
    // high one. With corner 8 and arrow 10, a box 200 long allows 18 to 182; one 30 long allows
    // only its middle, 15.
    placement.arrowPosition = std::clamp(along, std::min(corner + arrow, length / 2),
                                         std::max(length - corner - arrow, length / 2));
    return placement;
}

Callout::Callout(QQuickItem* parent)
    : ViewItem(StyleRegistry::CALLOUT, moduleFile("Kestrova.Kit", "CalloutView.qml"), parent)
{
    // A callout takes what is touched within it, so that nothing beneath sees it.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

Callout::~Callout()
{
    watchWindow(false);
}

Callout* Callout::show(QQuickItem* content, QQuickItem* origin, Sides sides, PopUpManager::Modality modality)
{
    // Checked before anything is made, so on null the content has not changed owner.
    if (!PopUpManager::current()) {
        trace("No stage to show a callout on");
        return nullptr;
    }
    auto* callout = new Callout;
    // The setters' relayout() returns early while there is no parent item; the first real layout
    // comes with open().
    callout->setSupportedSides(sides);
    callout->setOrigin(origin);
    callout->setContent(content);
    callout->open(modality);
    return callout;
}

void Callout::setContent(QQuickItem* content)
{
    if (_content == content)
        return;
    if (_content)
        disconnect(_content, nullptr, this, nullptr);
    _content = content;
    if (_content) {
        // The QObject parent settles ownership, the parent item where it is drawn; Qt Quick needs
        // both set.
        _content->setParent(this);
        _content->setParentItem(this);
        // The implicit sizes are watched too, since relayout() falls back on them.
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged,
                                  &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
            connect(_content, signal, this, &Callout::relayout);
    }
    relayout();
    emit contentChanged();
}

void Callout::setOrigin(QQuickItem* origin)
{
    if (_origin == origin)
        return;
    if (_origin)
        disconnect(_origin, nullptr, this, nullptr);
    _origin = origin;
    if (_origin) {
        for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                  &QQuickItem::heightChanged})
            connect(_origin, signal, this, &Callout::relayout);
    }
    relayout();
    emit originChanged();
}

void Callout::setSupportedSides(Sides sides)
{
    if (_supportedSides == sides)
        return;
    _supportedSides = sides;
    relayout();
    emit supportedSidesChanged();
}

void Callout::setClosesOnTouchBeganOutside(bool closes)
{
    if (_closesOnTouchBeganOutside == closes)
        return;
    _closesOnTouchBeganOutside = closes;
    emit closingChanged();
}

void Callout::setClosesOnTouchEndedOutside(bool closes)
{
    if (_closesOnTouchEndedOutside == closes)
        return;
    _closesOnTouchEndedOutside = closes;
    emit closingChanged();
}

void Callout::open(PopUpManager::Modality modality)
{
    PopUpManager* popUps = PopUpManager::current();
    if (_isOpen || !popUps)
        return;
    popUps->addPopUp(this, modality, PopUpManager::Placement::AsPlaced);
    connect(popUps, &QQuickItem::widthChanged, this, &Callout::relayout);
    connect(popUps, &QQuickItem::heightChanged, this, &Callout::relayout);
    _isOpen = true;
    // Layout needs the parent item and the filter needs the window, so both follow addPopUp().
    relayout();
    watchWindow(true);
    emit isOpenChanged();
}

void Callout::close(bool dispose)
{
    if (!_isOpen)
        return;
    // Cleared before the rest, so that a nested call to close() returns at once.
    _isOpen = false;
    watchWindow(false);
    if (auto* popUps = qobject_cast<PopUpManager*>(parentItem())) {
        disconnect(popUps, nullptr, this, nullptr);
        popUps->removePopUp(this, dispose);
    } else if (dispose) {
        // Deletion is deferred, so the signals below still come from a living object.
        deleteLater();
    }
    emit isOpenChanged();
    emit closed();
}

void Callout::onReachedStage()
{
    relayout();
}

bool Callout::eventFilter(QObject*, QEvent* event)
{
    const bool began = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    const bool ended = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd;
    if (began)
        _touchDragged = false;
    // Whether the drag manager sees the release before or after this filter, the drag was seen moving.
    if (DragManager::instance()->isDragging())
        _touchDragged = true;
    // The flag is cleared only by an end event, as the && skips the exchange for others.
    if (ended && std::exchange(_touchDragged, false))
        return false;
    if ((began && _closesOnTouchBeganOutside) || (ended && _closesOnTouchEndedOutside)) {
        // The touch goes on to whatever lies where it is; the callout only closes.
        if (!contains(mapFromScene(scenePosition(event))))
            close();
    }
    return false;
}

void Callout::relayout()
{
    auto* layer = qobject_cast<QQuickItem*>(parentItem());
    if (!layer)
        return;
    const Look& look = this->look();
    QSizeF content;
    if (_content) {
        // Each axis falls back by itself: a width of 0 with an implicit width of 120 counts as
        // 120, whatever the height is.
        content = {_content->width() > 0 ? _content->width() : _content->implicitWidth(),
                   _content->height() > 0 ? _content->height() : _content->implicitHeight()};
    }
    const QSizeF box(content.width() + look.paddingLeft + look.paddingRight,
                     content.height() + look.paddingTop + look.paddingBottom);
    // Without an origin, an empty rectangle at the layer's centre stands in for it.
    const QRectF origin = _origin ? _origin->mapRectToItem(layer, _origin->boundingRect())
                                  : QRectF(layer->boundingRect().center(), QSizeF());
    _placement =
        place(box, origin, layer->boundingRect(), _supportedSides, look.partSize, look.spacing, look.radius);
    setPosition(_placement.geometry.topLeft());
    setSize(_placement.geometry.size());
    // The position is in the callout's frame, so it starts from the box, not the stage. Only the
    // content's size is watched, so moving it here does not bring on another layout.
    if (_content)
        _content->setPosition(_placement.box.topLeft() + QPointF(look.paddingLeft, look.paddingTop));
    emit layoutChanged();
}

void Callout::watchWindow(bool watch)
{
    // The old filter comes off first, so that a repeated call does not leave one on a former
    // window.
    if (_watchedWindow)
        _watchedWindow->removeEventFilter(this);
    _watchedWindow = watch ? window() : nullptr;
    if (_watchedWindow)
        _watchedWindow->installEventFilter(this);
}
