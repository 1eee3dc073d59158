/*
 * Sizes a control from its content in Qt Quick's polish step. A change of the view's implicit size
 * or of the control's own size requests a polish; updatePolish then measures, offers the result as
 * implicit size and calls layout. Requests made before the next frame collapse into one pass.
 */
#include "ui/controls/AutoSizingControl.h"

AutoSizingControl::AutoSizingControl(QString kind, QUrl viewSource, QQuickItem* parent)
    : ViewItem(std::move(kind), std::move(viewSource), parent)
{}

void AutoSizingControl::onReachedStage()
{
    if (QQuickItem* view = this->view()) {
        // The view fills the control and tells what it needs through its implicit size.
        connect(view, &QQuickItem::implicitWidthChanged, this, &AutoSizingControl::invalidateSize);
        connect(view, &QQuickItem::implicitHeightChanged, this, &AutoSizingControl::invalidateSize);
    }
    invalidateSize();
}

void AutoSizingControl::measure()
{
    if (const QQuickItem* view = this->view())
        setMeasuredSize(view->implicitWidth(), view->implicitHeight());
}

void AutoSizingControl::setMeasuredSize(qreal width, qreal height)
{
    if (_measuredWidth == width && _measuredHeight == height)
        return;
    _measuredWidth = width;
    _measuredHeight = height;
    emit measured();
}

bool AutoSizingControl::autoSizeIfNeeded()
{
    // The actual size is compared because an implicit size has no effect on a side that the owner
    // set.
    const QSizeF before = size();
    measure();
    setImplicitSize(_measuredWidth, _measuredHeight);
    return size() != before;
}

void AutoSizingControl::invalidateSize()
{
    polish();
}

void AutoSizingControl::updatePolish()
{
    autoSizeIfNeeded();
    layout();
}

void AutoSizingControl::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ViewItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no new measurement.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}
