#include "core/UserInterface.h"

#include "platform/Trace.h"

namespace {

/// Until the shell installs its own: nothing is open, and every request is traced.
class NoUserInterface final : public UserInterface
{
public:
    void showAlert(const UserMessage& message, std::function<void()>) override
    {
        trace("No user interface for the alert " + message.titleKey);
    }
    void showConfirm(const UserMessage& message, const QString&, const QString&,
                     std::function<void(bool)>) override
    {
        trace("No user interface for the question " + message.titleKey);
    }
    void showLoadingDialog(const QString&, const QString&) override {}
    void hideLoadingDialog() override {}
    void openViewer(const ViewerRequest& request) override
    {
        trace("No user interface for a viewer of " + request.contentId);
    }
    bool isViewerOpen() const override { return false; }
    void closeViewer() override {}
    bool isCalloutOpen() const override { return false; }
    void runAction(const QString& actionText) override
    {
        trace("No user interface for the action " + actionText);
    }
    void clearMenuBar() override {}
};

UserInterface* installed = nullptr;

} // namespace

UserInterface& UserInterface::instance()
{
    static NoUserInterface none;
    return installed ? *installed : none;
}

void UserInterface::install(UserInterface* userInterface)
{
    installed = userInterface;
}
