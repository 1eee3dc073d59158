/*
 * Passes action texts on to `Action`, and reports a callout only while a shell root exists and has
 * an active one.
 */
#include "ui/shell/ShellUserInterface.h"

#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/navigators/Action.h"

void ShellUserInterface::runAction(const QString& actionText)
{
    Action::handleAction(actionText);
}

bool ShellUserInterface::isCalloutOpen() const
{
    const ShellRoot* root = ShellRoot::instance();
    return root && root->activeCallout();
}
