/*
 * Follows one press at a time, from touch or mouse, and emits `triggered` when it ends over the
 * picture. Both kinds of input go through `began`, `moved` and `ended`, which share `_touchId`:
 * the touch's id, `MOUSE_ID` for the mouse, or -1 while nothing is followed. Whatever spoils the
 * press sets -1, and the rest of that gesture is then ignored.
 */
#include "ui/startscreen/ExtImageLoader.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

ExtImageLoader::ExtImageLoader(QQuickItem* parent)
    : FittedImageLoader(parent)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ExtImageLoader::touchEvent(QTouchEvent* event)
{
    event->accept();
    const QEventPoint* point = nullptr;
    for (const QEventPoint& candidate : event->points()) {
        // With no touch followed, the first newly pressed point is taken; afterwards only the
        // point with the same id counts.
        if (candidate.id() == _touchId || (_touchId < 0 && candidate.state() == QEventPoint::Pressed)) {
            point = &candidate;
            break;
        }
    }
    // No touch of ours: whatever it was is no tap.
    if (!point) {
        _touchId = -1;
        return;
    }
    switch (point->state()) {
    case QEventPoint::Pressed:
        began(point->id(), point->position());
        break;
    case QEventPoint::Updated:
        moved(point->position());
        break;
    case QEventPoint::Released:
        ended(point->position());
        break;
    default:
        break;
    }
}

void ExtImageLoader::mousePressEvent(QMouseEvent* event)
{
    // Touches come to us as touches; the mouse that Qt makes of them is not a second tap.
    if (event->source() != Qt::MouseEventNotSynthesized)
        return event->ignore();
    event->accept();
    began(MOUSE_ID, event->position());
}

void ExtImageLoader::mouseMoveEvent(QMouseEvent* event)
{
    if (_touchId == MOUSE_ID)
        moved(event->position());
}

void ExtImageLoader::mouseReleaseEvent(QMouseEvent* event)
{
    if (_touchId == MOUSE_ID)
        ended(event->position());
}

void ExtImageLoader::mouseUngrabEvent()
{
    if (_touchId == MOUSE_ID)
        _touchId = -1;
}

void ExtImageLoader::touchUngrabEvent()
{
    // A lost touch grab leaves a mouse press alone, whose id is below zero.
    if (_touchId >= 0)
        _touchId = -1;
}

void ExtImageLoader::began(int id, QPointF at)
{
    _touchId = id;
    _last = at;
}

void ExtImageLoader::moved(QPointF at)
{
    if (_touchId == -1)
        return;
    // Each step alone is judged.
    const QPointF step = at - _last;
    // Steps of 8, 8 and 8 pass, and so does exactly 10; a single step of 11 ends the press.
    _last = at;
    if (std::abs(step.x()) > MAX_STEP || std::abs(step.y()) > MAX_STEP)
        _touchId = -1;
}

void ExtImageLoader::ended(QPointF at)
{
    if (_touchId == -1)
        return;
    // Cleared before the signal, and for a release outside too.
    _touchId = -1;
    if (contains(at))
        emit triggered();
}
