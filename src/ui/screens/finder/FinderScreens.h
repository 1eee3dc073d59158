#pragma once

/// Puts the screens that find contents into the screen catalogue: the search and filter callouts and the
/// change log's list and entry pages. The application root calls it once, at its start; it also makes a
/// reset of the app forget the last search.
void registerFinderScreens();
