#pragma once

/// Adds the screens that the viewers open in callouts to the screen catalogue. The viewers lie below the
/// navigators, so the shell, which knows both, does it once at start.
void registerViewerScreens();
