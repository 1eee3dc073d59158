#pragma once

class AScreen;
class QQuickItem;

/// The share form that the folder navigator and the search results open as a panel beside their list:
/// the screen that the share module adds to the catalogue under `Action::SHARE_SCREEN`. The share module
/// lies beside the navigators, so the panel's close request is reached by its name.
namespace SharePanel {

/// The form's announcement that the user closed it.
inline constexpr auto CLOSE_SIGNAL = "closeRequested()";

/// A hidden panel under `host`, whose close request calls `closeSlot` (a `SLOT(...)` of `host`); none
/// where the app has no share form.
AScreen* make(QQuickItem* host, const char* closeSlot);

} // namespace SharePanel
