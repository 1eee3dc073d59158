#pragma once

#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"

/// The app's user interface for the services, installed by the application root: the dialogs for now;
/// the viewers, the named actions, the callout and the menu bar join it with the screens that show them.
class ShellUserInterface final : public DialogUserInterface
{
public:
    ShellUserInterface() = default;
};
