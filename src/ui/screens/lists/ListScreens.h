#pragma once

/// Adds the list screens, the generic page and the common fill-in to the screen catalogue, under their
/// ids, so that the navigators can show them. The root calls it once, when it starts.
void registerListScreens();
