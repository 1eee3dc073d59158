#pragma once

#include <QString>

#include <optional>

class QQuickItem;

/// The picture that follows the finger while a presentation or a slide of the editor's menus is dragged:
/// the slide's thumbnail at 1.25 times the menus' thumbnail size over a soft shadow, half transparent,
/// centred on the touch point.
namespace SlideDragPicture {

/// In design pixels: the thumbnail size of the menus' slides.
inline constexpr double THUMB_WIDTH = 256;
inline constexpr double THUMB_HEIGHT = 192;
inline constexpr double SCALE = 1.25;
inline constexpr double OPACITY = 0.5;

/// A picture of the thumbnail of resource key `thumb`, none showing nothing, made in the engine of
/// `from`; null where `from` has none. The drag owns it.
QQuickItem* create(const QQuickItem* from, const std::optional<QString>& thumb);

} // namespace SlideDragPicture
