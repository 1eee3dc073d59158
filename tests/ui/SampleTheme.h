#pragma once

#include <QColor>

// A small theme for the kit's tests: calm colours and sizes that make every control visible.
namespace SampleTheme {

inline const QColor INK{0x1f, 0x29, 0x33};
inline const QColor PAPER{0xff, 0xff, 0xff};
inline const QColor ACCENT{0x1e, 0x6f, 0xd9};
inline const QColor ACCENT_DOWN{0x15, 0x4f, 0x9c};
inline const QColor MIST{0xe4, 0xe9, 0xef};
inline const QColor LINE{0xc3, 0xcc, 0xd6};

/// Fills the style registry.
void fill();

} // namespace SampleTheme
