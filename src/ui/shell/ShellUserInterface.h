#pragma once

#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"

/// The app's user interface for the services, installed by the application root: the dialogs, the
/// named actions and the root's callout; the viewers and the menu bar join it with the parts that show
/// them.
class ShellUserInterface final : public DialogUserInterface
{
public:
    ShellUserInterface() = default;

    /// Runs the action through `Action`; a screen that it names is the caller's to show.
    void runAction(const QString& actionText) override;
    bool isCalloutOpen() const override;
};
