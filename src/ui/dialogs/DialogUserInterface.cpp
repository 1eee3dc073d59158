/*
 * Turns a service's request into a dialog: builds it, fills in the texts, connects the answer,
 * then shows it. An alert or question that neither shows nor waits after `show` is deleted here.
 * The loading dialog is kept in a member, so that a later call can close it. Viewer and action
 * requests are merely traced.
 */
#include "ui/dialogs/DialogUserInterface.h"

#include "platform/Trace.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"

#include <QTextDocument>

namespace {

template <typename Dialog>
Dialog* withTexts(Dialog* dialog, const UserMessage& message)
{
    dialog->setTitle(MessageDialog::resolve(message.titleKey));
    const auto [description, format] = DialogUserInterface::describe(message);
    dialog->setDescription(description, format);
    // Replaces the 0.8 that the MessageDialog constructor sets.
    if (message.opaque)
        dialog->setBackgroundAlpha(1);
    return dialog;
}

} // namespace

std::pair<QString, Qt::TextFormat> DialogUserInterface::describe(const UserMessage& message)
{
    QString text = MessageDialog::resolve(message.descriptionKey);
    // Judged before the arguments go in, so that a value such as "<b>" cannot turn a plain
    // description into markup.
    const bool markup = Qt::mightBeRichText(text);
    for (int i = 0; i < message.arguments.size(); ++i) {
        const QString& argument = message.arguments[i];
        // For index 0 the pattern becomes "{0}": "{0} of {1}" with the arguments "2" and "5" ends
        // as "2 of 5". An argument without a place in the text changes nothing.
        text.replace(QString("{%1}").arg(i), markup ? argument.toHtmlEscaped() : argument);
    }
    return {text, markup ? Qt::RichText : Qt::PlainText};
}

void DialogUserInterface::showAlert(const UserMessage& message, std::function<void()> ok)
{
    auto* alert = withTexts(new AlertDialog, message);
    // An empty `std::function` throws when called, so it is not connected.
    if (ok)
        QObject::connect(alert, &AlertDialog::ok, alert, std::move(ok));
    alert->show();
    // Only one that found no stage: one that waits for the app to be released shows later.
    if (!alert->isShown() && !alert->isWaiting())
        alert->deleteLater();
}

void DialogUserInterface::showConfirm(const UserMessage& message, const QString& okLabelKey,
                                      const QString& cancelLabelKey, std::function<void(bool ok)> answer)
{
    auto* question = withTexts(new ConfirmDialog, message);
    // An empty key keeps the label that the constructor resolved.
    if (!okLabelKey.isEmpty())
        question->setOkButtonLabel(MessageDialog::resolve(okLabelKey));
    if (!cancelLabelKey.isEmpty())
        question->setCancelButtonLabel(MessageDialog::resolve(cancelLabelKey));
    if (answer) {
        // Both connections need `answer`, so each lambda holds its own copy.
        QObject::connect(question, &ConfirmDialog::ok, question, [answer] { answer(true); });
        QObject::connect(question, &ConfirmDialog::cancel, question, [answer] { answer(false); });
    }
    question->show();
    if (!question->isShown() && !question->isWaiting())
        question->deleteLater();
}

void DialogUserInterface::showLoadingDialog(const QString& titleKey, const QString& messageKey)
{
    // Without this, the pointer to an earlier loading dialog would be overwritten and nothing here
    // could close it any more.
    hideLoadingDialog();
    _loadingDialog = LoadingIndicatorDialog::create(titleKey, messageKey);
    _loadingDialog->show();
}

void DialogUserInterface::hideLoadingDialog()
{
    if (_loadingDialog) {
        _loadingDialog->close();
        // Also one that never reached a stage, which closing leaves.
        _loadingDialog->deleteLater();
    }
    _loadingDialog = nullptr;
}

void DialogUserInterface::openViewer(const ViewerRequest& request)
{
    trace("No viewer to open content " + request.contentId);
}

void DialogUserInterface::runAction(const QString& actionText)
{
    trace("No action to run for " + actionText);
}
