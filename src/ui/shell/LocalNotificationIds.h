#pragma once

/// The ids of the app's local notifications. A notice of an id takes the place of the one shown.
namespace LocalNotificationIds {

/// Downloads paused for want of a network, and their end: both speak of the downloads, so the newer
/// notice replaces the older.
inline constexpr int NO_WIFI = 1;

} // namespace LocalNotificationIds
