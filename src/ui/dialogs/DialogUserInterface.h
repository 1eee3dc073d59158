#pragma once

#include "core/UserInterface.h"

#include <QPointer>

class LoadingIndicatorDialog;

/// The dialogs behind the services' user interface: alerts, questions and the loading dialog, shown on
/// the current stage. The app shell derives its user interface from it and adds the viewers, actions,
/// callout and menu bar; until it does, those parts answer as the stand-in does: nothing is open.
class DialogUserInterface : public UserInterface
{
public:
    DialogUserInterface() = default;

    void showAlert(const UserMessage& message, std::function<void()> ok = {}) override;
    void showConfirm(const UserMessage& message, const QString& okLabelKey, const QString& cancelLabelKey,
                     std::function<void(bool ok)> answer) override;
    void showLoadingDialog(const QString& titleKey, const QString& messageKey) override;
    void hideLoadingDialog() override;

    void openViewer(const ViewerRequest& request) override;
    bool isViewerOpen() const override { return false; }
    void closeViewer() override {}
    bool isCalloutOpen() const override { return false; }
    void runAction(const QString& actionText) override;
    void clearMenuBar() override {}

    LoadingIndicatorDialog* loadingDialog() const { return _loadingDialog; }

    /// The message's description with its arguments in place of "{0}", "{1}" and so on. The arguments
    /// are plain text: in a marked-up description they are escaped, so that they never count as markup.
    static std::pair<QString, Qt::TextFormat> describe(const UserMessage& message);

private:
    QPointer<LoadingIndicatorDialog> _loadingDialog;
};
