/*
 * Registers the FX list screen as a factory, so no screen is built here.
 */
#include "ui/shell/ViewerScreens.h"

#include "ui/popups/FxListScreen.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

void registerViewerScreens()
{
    ScreenCatalogue::add(Action::FX_LIST_SCREEN, [] { return new FxListScreen; });
}
