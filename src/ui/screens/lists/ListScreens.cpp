/*
 * Ties each list screen's id to a function that makes the screen.
 */
#include "ui/screens/lists/ListScreens.h"

#include "ui/screens/lists/CalloutContentListScreen.h"
#include "ui/screens/lists/CommonFillInScreen.h"
#include "ui/screens/lists/ComplexContentListScreen.h"
#include "ui/screens/lists/FavoritesListScreen.h"
#include "ui/screens/lists/GenericScreen.h"
#include "ui/screens/lists/HistoryListScreen.h"
#include "ui/screens/lists/MixedContentListScreen.h"
#include "ui/screens/lists/SearchResultsListScreen.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

// Registering builds no screen; the constructors run only when a stored function is called.
void registerListScreens()
{
    // Each call returns a new screen without a parent, so the caller has to give it one or delete
    // it. The ids come from the screen classes themselves, so a changed id needs no change here.
    ScreenCatalogue::add(CommonFillInScreen::ID, [] { return new CommonFillInScreen; });
    ScreenCatalogue::add(GenericScreen::ID, [] { return new GenericScreen; });
    ScreenCatalogue::add(ComplexContentListScreen::ID, [] { return new ComplexContentListScreen; });
    ScreenCatalogue::add(SearchResultsListScreen::ID, [] { return new SearchResultsListScreen; });
    ScreenCatalogue::add(MixedContentListScreen::ID, [] { return new MixedContentListScreen; });
    ScreenCatalogue::add(CalloutContentListScreen::ID, [] { return new CalloutContentListScreen; });
    ScreenCatalogue::add(HistoryListScreen::ID, [] { return new HistoryListScreen; });
    ScreenCatalogue::add(FavoritesListScreen::ID, [] { return new FavoritesListScreen; });
}
