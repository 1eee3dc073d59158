#pragma once

/// The navigator screens of this module in the screen catalogue: the folder-and-content navigator of
/// tablets and desktops and the phone content navigator.
namespace NavigatorScreens {

/// Adds them; the app calls it once when it starts.
void addToCatalogue();

} // namespace NavigatorScreens
