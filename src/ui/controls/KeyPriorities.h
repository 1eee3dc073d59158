#pragma once

/// The priorities at which the handlers of the Back key listen to key presses: a higher one runs first.
/// A handler that consumes the key marks it handled; the later ones see the mark and skip the press.
namespace KeyPriorities {

inline constexpr int ROOT = 0;
inline constexpr int FOLDER_NAVIGATOR = 70;
inline constexpr int STARTSCREEN = 75;
inline constexpr int POPUP = 80;
inline constexpr int CALLOUT = 90;
inline constexpr int DIALOG = 100;

} // namespace KeyPriorities
