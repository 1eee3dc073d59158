#pragma once

#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"
#include "ui/popups/Viewers.h"

/// The app's user interface for the services, installed by the application root: the dialogs, the
/// viewers, the named actions, the root's callout and the desktop menu bar.
class ShellUserInterface final : public DialogUserInterface
{
public:
    ShellUserInterface() = default;

    /// Runs the action through `Action`; a screen that it names is the caller's to show.
    void runAction(const QString& actionText) override;
    bool isCalloutOpen() const override;
    void clearMenuBar() override;
    void openViewer(const ViewerRequest& request) override { Viewers::open(request); }
    bool isViewerOpen() const override { return Viewers::isOpen(); }
    void closeViewer() override { Viewers::close(); }
};
