#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQmlIntegration>

/// A filled rectangle that takes part in layouts like any control and always fills the size it is given.
class LayoutQuad : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit LayoutQuad(QQuickItem* parent = nullptr);
    /// Sized `width` by `height` to begin with.
    LayoutQuad(double width, double height, const QColor& color, QQuickItem* parent = nullptr);

    const QColor& color() const { return _color; }
    void setColor(const QColor& color);

signals:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor _color = Qt::white;
};
