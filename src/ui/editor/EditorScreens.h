#pragma once

/// Adds the presentation editor to the screen catalogue under its id, so that the action "editor" shows
/// it. The root calls it once, when it starts.
void registerEditorScreens();
