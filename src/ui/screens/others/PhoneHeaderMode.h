#pragma once

/// The phone header shows its menu button, not its back arrow, under the settings screens that the menu
/// opens as a full screen.
void showPhoneMenuButton();
