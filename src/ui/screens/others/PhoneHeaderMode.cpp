#include "ui/screens/others/PhoneHeaderMode.h"

#include "ui/screens/base/ShellRoot.h"

void showPhoneMenuButton()
{
    const ShellRoot* root = ShellRoot::instance();
    if (!root || !root->phoneHeader())
        return;
    // The header leaves its back mode here (PhoneHeader::setIsBackButtonVisible(false)) once the root
    // places one in the phone layout.
}
