#pragma once

class HistoryScreenNavigator;

/// The editor's two menus in the navigator of its column: the presentation menu and the slide menu,
/// under their screen ids.
namespace EditorMenus {

/// Adds both screens to `navigator`. From then on every run of the action "editor" clears the
/// presentation menu's search.
void addTo(HistoryScreenNavigator* navigator);

} // namespace EditorMenus
