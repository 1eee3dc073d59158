/*
 * Paints an item as one scene graph rectangle: colour and size changes only schedule an update,
 * and the next frame's sync copies both into the node.
 */
#include "ui/theme/LayoutQuad.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

LayoutQuad::LayoutQuad(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode and nothing is drawn.
    setFlag(ItemHasContents);
}

LayoutQuad::LayoutQuad(double width, double height, const QColor& color, QQuickItem* parent)
    : LayoutQuad(parent)
{
    setImplicitSize(width, height);
    setSize({width, height});
    setColor(color);
}

void LayoutQuad::setColor(const QColor& color)
{
    if (_color == color)
        return;
    _color = color;
    update();
    emit colorChanged();
}

void LayoutQuad::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* LayoutQuad::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* rectangle = static_cast<QSGRectangleNode*>(node);
    // Null on the first paint; later frames get back the node returned before and reuse it.
    if (!rectangle)
        rectangle = window()->createRectangleNode();
    rectangle->setRect(boundingRect());
    rectangle->setColor(_color);
    return rectangle;
}
