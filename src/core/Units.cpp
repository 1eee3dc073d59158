/*
 * Converts design pixels to screen pixels, picks between tablet and phone values, and formats
 * colours, using the environment's current scale and device kind.
 */
#include "core/Units.h"

#include "core/Environment.h"

#include <cmath>

double dip(double value, bool exact)
{
    if (std::isnan(value))
        return 0;
    const double scaled = value * Environment::dpiScale();
    // At a scale of 1.5, 5 becomes 7.5 and then 8. std::round would take negative halves away from
    // zero instead.
    return exact ? scaled : std::floor(scaled + 0.5);
}

double dip2(double tabletValue, double phoneValue)
{
    return dip(Environment::isPhone() ? phoneValue : tabletValue);
}

// Each side is rounded by itself: at a scale of 1.5, left and right of 3 become 5 each, 10
// together, while dip(6) is 9.
Padding::Padding(double top, double bottom, double left, double right, double hgap, double vgap)
    : _top(dip(top))
    , _bottom(dip(bottom))
    , _left(dip(left))
    , _right(dip(right))
    , _hgap(dip(hgap))
    , _vgap(dip(vgap))
{}

double Padding::ios7Gap()
{
    return Environment::isIos7() ? dip(20) : 0;
}

Padding2::Padding2(const Padding& tabletPadding, const std::optional<Padding>& phonePadding)
    : _chosen(phonePadding && Environment::isPhone() ? *phonePadding : tabletPadding)
{}

QString uintToHexString(quint32 value)
{
    return '#' + QString::number(value, 16);
}
