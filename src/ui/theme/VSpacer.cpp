/*
 * A gap sized by one number, given as both implicit and actual height, for layouts and plain
 * parents alike.
 */
#include "ui/theme/VSpacer.h"

VSpacer::VSpacer(QQuickItem* parent)
    : VSpacer(0, parent)
{}

VSpacer::VSpacer(double value, QQuickItem* parent)
    : QQuickItem(parent)
{
    setImplicitWidth(1);
    setValue(value);
}

void VSpacer::setValue(double value)
{
    // The size is set before the comparison, because a spacer of 0 equals the initial `_value` yet
    // still needs its width.
    setImplicitHeight(value);
    setSize({1, value});
    if (_value == value)
        return;
    _value = value;
    emit valueChanged();
}
