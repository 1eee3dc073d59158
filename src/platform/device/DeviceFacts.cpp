/*
 * Works out the screen's diagonal in inches from its pixels and density, or 0 when the density is
 * not positive.
 */
#include "platform/device/DeviceFacts.h"

#include <cmath>

double DeviceFacts::screenInches() const
{
    if (dpi <= 0)
        return 0;
    return std::hypot(screenResolution.width(), screenResolution.height()) / dpi;
}
