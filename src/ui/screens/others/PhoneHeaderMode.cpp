/*
 * Hides the back arrow of the shared phone header, and does nothing while there is no shell root
 * or no header.
 */
#include "ui/screens/others/PhoneHeaderMode.h"

#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/menus/PhoneHeader.h"

void showPhoneMenuButton()
{
    const ShellRoot* root = ShellRoot::instance();
    if (PhoneHeader* header = root ? root->phoneHeader() : nullptr)
        header->setIsBackButtonVisible(false);
}
