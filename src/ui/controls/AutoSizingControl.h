#pragma once

#include "ui/kit/ViewItem.h"

/// The base of the app's controls that size themselves from their content: the control measures what
/// its content needs and offers that as its implicit size, which Qt Quick takes on each side that the
/// owner left unset. The base measures its view's implicit size; a subclass with a rule of its own
/// overrides `measure`. Measuring runs in the drawing pass, once per frame however often it was asked for.
class AutoSizingControl : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AutoSizingControl is a base class")
    Q_PROPERTY(qreal measuredWidth READ measuredWidth NOTIFY measured)
    Q_PROPERTY(qreal measuredHeight READ measuredHeight NOTIFY measured)

public:
    qreal measuredWidth() const { return _measuredWidth; }
    qreal measuredHeight() const { return _measuredHeight; }

signals:
    void measured();

protected:
    AutoSizingControl(QString kind, QUrl viewSource, QQuickItem* parent = nullptr);

    /// Fills the measured size through `setMeasuredSize`. The base takes its view's implicit size.
    virtual void measure();
    void setMeasuredSize(qreal width, qreal height);
    /// Measures and offers the measured size; true when the control's size changed by it.
    bool autoSizeIfNeeded();
    /// Asks for a measurement in the next drawing pass.
    void invalidateSize();
    /// Places what the control holds after its size was settled; nothing in the base.
    virtual void layout() {}

    void onReachedStage() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal _measuredWidth = 0;
    qreal _measuredHeight = 0;
};
