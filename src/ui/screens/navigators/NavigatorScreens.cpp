#include "ui/screens/navigators/NavigatorScreens.h"

#include "ui/screens/navigators/FolderAndContentNavigatorScreen.h"
#include "ui/screens/navigators/FoldersMenuScreen.h"
#include "ui/screens/navigators/PhoneContentNavigatorScreen.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

void NavigatorScreens::addToCatalogue()
{
    ScreenCatalogue::add(FolderAndContentNavigatorScreen::ID,
                         [] { return new FolderAndContentNavigatorScreen; });
    ScreenCatalogue::add(PhoneContentNavigatorScreen::ID, [] { return new PhoneContentNavigatorScreen; });
    ScreenCatalogue::add(FoldersMenuScreen::ID, [] { return new FoldersMenuScreen; });
}
