#pragma once

#include "ui/kit/ViewItem.h"

#include <QColor>

/// A veil over what lies beneath a modal pop-up or an open drawer: it takes every touch, click and wheel
/// turn, so that nothing beneath sees them, and paints the background colour of its look.
class ModalOverlay : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ModalOverlay(QQuickItem* parent = nullptr);

    /// Paints this colour instead of the look's background; an invalid colour goes back to the look.
    void setColor(const QColor& color);

signals:
    /// A touch or a click began and ended on the overlay.
    void tapped();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void onReachedStage() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    bool _isPressed = false;
    QColor _color;
};
