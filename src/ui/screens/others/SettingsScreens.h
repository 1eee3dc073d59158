#pragma once

/// Adds the settings screens to the screen catalogue: the user and language lists, the password form,
/// and the disk usage, version and update screens. The root calls it once, when it starts.
void registerSettingsScreens();
