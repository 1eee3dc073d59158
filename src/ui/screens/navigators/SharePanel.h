#pragma once

#include <functional>

class AScreen;
class QQuickItem;

/// The share form that the folder navigator and the search results open as a panel beside their list:
/// the screen that the share module adds to the catalogue under `Action::SHARE_SCREEN`.
namespace SharePanel {

/// A hidden panel under `host`, whose close button calls `closed` while `host` lives; none where the app
/// has no share form.
AScreen* make(QQuickItem* host, std::function<void()> closed);

} // namespace SharePanel
