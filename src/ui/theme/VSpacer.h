#pragma once

#include <QQuickItem>
#include <QtQmlIntegration>

/// A fixed vertical gap in a vertical layout: one pixel wide, `value` high, and it takes no touches.
class VSpacer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit VSpacer(QQuickItem* parent = nullptr);
    explicit VSpacer(double value, QQuickItem* parent = nullptr);

    double value() const { return _value; }
    void setValue(double value);

signals:
    void valueChanged();

private:
    double _value = 0;
};
