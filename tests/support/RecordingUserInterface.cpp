/*
 * Turns each call on the user interface into a line of text and keeps the callbacks of alerts and
 * questions in two queues. No dialog answers itself: the code that asked gets its callback when
 * the test calls the matching answer method, oldest entry first. A counter and a flag follow the
 * loading dialogs and the viewer beside the text.
 */
#include "support/RecordingUserInterface.h"

RecordingUserInterface::RecordingUserInterface()
{
    install(this);
}

RecordingUserInterface::~RecordingUserInterface()
{
    // Leaves null behind, not the interface that was installed before, so the lifetimes of two
    // recorders must not overlap.
    install(nullptr);
}

void RecordingUserInterface::showAlert(const UserMessage& message, std::function<void()> ok)
{
    QString line = "alert " + message.titleKey + " / " + message.descriptionKey;
    if (!message.arguments.isEmpty())
        line += " (" + message.arguments.join(", ") + ")";
    calls.append(line);
    openAlerts.push_back(std::move(ok));
}

void RecordingUserInterface::showConfirm(const UserMessage& message, const QString& okLabelKey,
                                         const QString& cancelLabelKey, std::function<void(bool)> answer)
{
    // One `arg` call with four strings fills the places in a single pass, so a percent sign inside
    // a key is not taken for a place.
    QString line = QString("confirm %1 / %2 [%3, %4]")
                       .arg(message.titleKey, message.descriptionKey, okLabelKey, cancelLabelKey);
    if (!message.icon.isEmpty())
        line += " " + message.icon;
    calls.append(line);
    openQuestions.push_back(std::move(answer));
}

void RecordingUserInterface::showLoadingDialog(const QString& titleKey, const QString& messageKey)
{
    calls.append("loading " + titleKey + " / " + messageKey);
    ++loadingDialogs;
}

void RecordingUserInterface::hideLoadingDialog()
{
    calls.append("loading hidden");
    // A hide without a show is still logged, but the count stays at 0 instead of -1, which would
    // make the next show look like none.
    loadingDialogs = std::max(0, loadingDialogs - 1);
}

void RecordingUserInterface::openViewer(const ViewerRequest& request)
{
    calls.append(QString("viewer %1 %2%3")
                     .arg(int(request.kind))
                     .arg(request.contentId, request.printMode ? " print" : ""));
    viewerOpen = true;
}

void RecordingUserInterface::closeViewer()
{
    calls.append("viewer closed");
    viewerOpen = false;
}

void RecordingUserInterface::runAction(const QString& actionText)
{
    calls.append("action " + actionText);
}

void RecordingUserInterface::clearMenuBar()
{
    calls.append("menu bar cleared");
}

bool RecordingUserInterface::answerAlert()
{
    if (openAlerts.empty())
        return false;
    // Taken off the queue before it runs, so a callback that opens or answers another alert finds
    // the queue in order.
    const auto ok = std::move(openAlerts.front());
    openAlerts.pop_front();
    if (ok)
        ok();
    return true;
}

bool RecordingUserInterface::answerConfirm(bool ok)
{
    if (openQuestions.empty())
        return false;
    const auto answer = std::move(openQuestions.front());
    openQuestions.pop_front();
    if (answer)
        answer(ok);
    return true;
}
