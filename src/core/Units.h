#pragma once

/// Design pixels as screen pixels: `value` times the dpi scale, rounded to the nearest whole pixel with
/// halves upward (2.5 gives 3, -2.5 gives -2) unless `exact`; 0 for not-a-number.
double dip(double value, bool exact = false);
