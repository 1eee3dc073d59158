/*
 * Registers a factory for each of the editor's two menus and ties the presentation menu's search
 * to the action "editor".
 */
#include "ui/editor/EditorMenus.h"

#include "ui/common/HistoryScreenNavigator.h"
#include "ui/editor/EditorPresentationsMenuScreen.h"
#include "ui/editor/EditorSlidesMenuScreen.h"
#include "ui/screens/navigators/Action.h"

void EditorMenus::addTo(HistoryScreenNavigator* navigator)
{
    static bool hooked = false;
    // Stands before the null check and runs once per process, so repeated calls add no second
    // hook.
    if (!std::exchange(hooked, true))
        Action::addHook(Action::EDITOR, [] { EditorPresentationsMenuScreen::setSearchTags(std::nullopt); });
    if (!navigator)
        return;
    navigator->addScreen(EditorPresentationsMenuScreen::ID, [] { return new EditorPresentationsMenuScreen; });
    navigator->addScreen(EditorSlidesMenuScreen::ID, [] { return new EditorSlidesMenuScreen; });
}
