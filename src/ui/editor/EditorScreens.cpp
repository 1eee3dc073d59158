/*
 * Hands the catalogue a factory that makes a new editor screen per call.
 */
#include "ui/editor/EditorScreens.h"

#include "ui/editor/EditorScreen.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

void registerEditorScreens()
{
    ScreenCatalogue::add(EditorScreen::ID, [] { return new EditorScreen; });
}
