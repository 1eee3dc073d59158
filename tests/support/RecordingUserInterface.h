#pragma once

#include "core/UserInterface.h"

#include <QStringList>

#include <deque>

/// Stands in for the app's user interface in tests: installs itself for its lifetime, writes each call
/// as one line into `calls`, and holds the dialogs open until the test answers them.
class RecordingUserInterface : public UserInterface
{
public:
    RecordingUserInterface();
    ~RecordingUserInterface() override;

    void showAlert(const UserMessage& message, std::function<void()> ok) override;
    void showConfirm(const UserMessage& message, const QString& okLabelKey, const QString& cancelLabelKey,
                     std::function<void(bool ok)> answer) override;
    void showLoadingDialog(const QString& titleKey, const QString& messageKey) override;
    void hideLoadingDialog() override;
    void openViewer(const ViewerRequest& request) override;
    bool isViewerOpen() const override { return viewerOpen; }
    void closeViewer() override;
    bool isCalloutOpen() const override { return calloutOpen; }
    void runAction(const QString& actionText) override;
    void clearMenuBar() override;

    /// Answers the oldest open alert; false when none is open.
    bool answerAlert();
    /// Answers the oldest open question; false when none is open.
    bool answerConfirm(bool ok);

    QStringList calls;
    int loadingDialogs = 0;
    bool viewerOpen = false;
    bool calloutOpen = false;
    std::deque<std::function<void()>> openAlerts;
    std::deque<std::function<void(bool)>> openQuestions;
};
