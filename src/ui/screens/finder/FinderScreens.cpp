/*
 * Registers a factory for each finder screen under the screen's ID, so that the catalogue can make
 * them on demand. It also connects the reset controller to the search screen's static memory,
 * which needs no live screen.
 */
#include "ui/screens/finder/FinderScreens.h"

#include "core/ResetController.h"
#include "ui/screens/finder/CalloutFilterScreen.h"
#include "ui/screens/finder/CalloutSearchScreen.h"
#include "ui/screens/finder/ChangeLogEntryScreen.h"
#include "ui/screens/finder/ChangeLogListScreen.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

void registerFinderScreens()
{
    ScreenCatalogue::add(CalloutFilterScreen::ID, [] { return new CalloutFilterScreen; });
    ScreenCatalogue::add(CalloutSearchScreen::ID, [] { return new CalloutSearchScreen; });
    ScreenCatalogue::add(ChangeLogListScreen::ID, [] { return new ChangeLogListScreen; });
    ScreenCatalogue::add(ChangeLogEntryScreen::ID, [] { return new ChangeLogEntryScreen; });

    static bool listening = false;
    // The flag guards only the connection: a second call registers the factories again but does
    // not connect twice.
    if (std::exchange(listening, true))
        return;
    ResetController* reset = ResetController::instance();
    QObject::connect(reset, &ResetController::stopping, reset,
                     [] { CalloutSearchScreen::forgetLastSearch(); });
}
