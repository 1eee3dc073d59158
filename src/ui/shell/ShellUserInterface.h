#pragma once

#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"
#include "ui/popups/Viewers.h"

/// The app's user interface for the services, installed by the application root: the dialogs and the
/// viewers; the named actions, the callout and the menu bar join it with the screens that show them.
class ShellUserInterface final : public DialogUserInterface
{
public:
    ShellUserInterface() = default;

    void openViewer(const ViewerRequest& request) override { Viewers::open(request); }
    bool isViewerOpen() const override { return Viewers::isOpen(); }
    void closeViewer() override { Viewers::close(); }
};
