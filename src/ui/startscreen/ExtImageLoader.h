#pragma once

#include "ui/theme/FittedImageLoader.h"

#include <QPointF>

/// A picture that reports a tap: a touch that ends over it, none of whose steps moved more than
/// `MAX_STEP` pixels along either axis, so that a slow drag over any distance still counts and a flick does
/// not. A mouse click counts the same way.
class ExtImageLoader : public FittedImageLoader
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// In the loader's own pixels, per step.
    static constexpr double MAX_STEP = 10;

    explicit ExtImageLoader(QQuickItem* parent = nullptr);

    /// The touch that may become a tap, or -1.
    int touchId() const { return _touchId; }

signals:
    void triggered();

protected:
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;

private:
    void began(int id, QPointF at);
    void moved(QPointF at);
    void ended(QPointF at);

    /// The pointer id of the mouse, which has no touch id.
    static constexpr int MOUSE_ID = -2;

    int _touchId = -1;
    QPointF _last;
};
