#include "core/Units.h"

#include "core/Environment.h"

#include <cmath>

double dip(double value, bool exact)
{
    if (std::isnan(value))
        return 0;
    const double scaled = value * Environment::dpiScale();
    return exact ? scaled : std::floor(scaled + 0.5);
}
