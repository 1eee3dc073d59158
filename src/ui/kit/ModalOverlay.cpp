/*
 * Fills its bounds with one colour and swallows the mouse, touch and wheel input that reaches it.
 * A press sets a flag shared by mouse and touch; a release within the bounds then emits `tapped`,
 * while one outside only clears the flag. Changes of colour, size or stage ask for a repaint.
 */
#include "ui/kit/ModalOverlay.h"

#include "ui/kit/StyleRegistry.h"

#include <QSGSimpleRectNode>

ModalOverlay::ModalOverlay(QQuickItem* parent)
    : ViewItem(StyleRegistry::MODAL_OVERLAY, {}, parent)
{
    // Without this flag Qt Quick does not call `updatePaintNode`.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

void ModalOverlay::setColor(const QColor& color)
{
    _color = color;
    update();
}

void ModalOverlay::onReachedStage()
{
    update();
}

void ModalOverlay::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ViewItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* ModalOverlay::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // The node of the last paint comes back here, null the first time, so it is made once and then
    // reused.
    auto* rect = static_cast<QSGSimpleRectNode*>(node);
    if (!rect)
        rect = new QSGSimpleRectNode;
    rect->setRect(boundingRect());
    rect->setColor(_color.isValid() ? _color : look().background);
    return rect;
}

void ModalOverlay::mousePressEvent(QMouseEvent* event)
{
    _isPressed = true;
    event->accept();
}

void ModalOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (std::exchange(_isPressed, false) && contains(event->position()))
        emit tapped();
}

void ModalOverlay::touchEvent(QTouchEvent* event)
{
    event->accept();
    if (event->type() == QEvent::TouchBegin)
        _isPressed = true;
    if (event->type() == QEvent::TouchEnd && std::exchange(_isPressed, false) && !event->points().isEmpty()
        && contains(event->points().first().position()))
        emit tapped();
    // Cleared here, since a cancelled touch brings no end that would clear it.
    if (event->type() == QEvent::TouchCancel)
        _isPressed = false;
}

void ModalOverlay::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
