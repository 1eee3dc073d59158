/*
 * Registers one factory for each settings screen under the ID that the screen class declares. The
 * lambdas capture nothing and construct a screen only when they are called, without a parent item,
 * so whoever calls one has to take charge of the new object.
 */
#include "ui/screens/others/SettingsScreens.h"

#include "ui/screens/navigators/ScreenCatalogue.h"
#include "ui/screens/others/ChangePasswordScreen.h"
#include "ui/screens/others/DiskUsageScreen.h"
#include "ui/screens/others/LanguageListScreen.h"
#include "ui/screens/others/UpdateScreen.h"
#include "ui/screens/others/UserListScreen.h"
#include "ui/screens/others/VersionScreen.h"

void registerSettingsScreens()
{
    ScreenCatalogue::add(UserListScreen::ID, [] { return new UserListScreen; });
    ScreenCatalogue::add(LanguageListScreen::ID, [] { return new LanguageListScreen; });
    ScreenCatalogue::add(ChangePasswordScreen::ID, [] { return new ChangePasswordScreen; });
    ScreenCatalogue::add(DiskUsageScreen::ID, [] { return new DiskUsageScreen; });
    ScreenCatalogue::add(VersionScreen::ID, [] { return new VersionScreen; });
    ScreenCatalogue::add(UpdateScreen::ID, [] { return new UpdateScreen; });
}
