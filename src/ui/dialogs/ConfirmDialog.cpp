/*
 * Gives a message dialog two answers that exclude each other: `accept` and `reject` share the
 * one-time guard, so whichever comes first emits its signal and closes, and a later call returns
 * at once. Return accepts, Back rejects.
 */
#include "ui/dialogs/ConfirmDialog.h"

ConfirmDialog::ConfirmDialog(QQuickItem* parent)
    : MessageDialog(moduleFile("Kestrova.Dialogs", "ConfirmDialogView.qml"), parent)
{
    setIcon(ICON_CONFIRM);
}

ConfirmDialog* ConfirmDialog::create(const QString& titleKey, const QString& descriptionKey,
                                     const QString& okLabelKey, const QString& cancelLabelKey)
{
    auto* dialog = new ConfirmDialog;
    dialog->setTitle(resolve(titleKey));
    dialog->setDescription(resolve(descriptionKey));
    dialog->setOkButtonLabel(resolve(okLabelKey));
    dialog->setCancelButtonLabel(resolve(cancelLabelKey));
    return dialog;
}

void ConfirmDialog::accept()
{
    if (!answerOnce())
        return;
    // Watched because a slot on `ok` may delete the dialog before `close` is reached.
    const QPointer<ConfirmDialog> self = this;
    emit ok();
    if (self)
        close();
}

void ConfirmDialog::reject()
{
    if (!answerOnce())
        return;
    const QPointer<ConfirmDialog> self = this;
    emit cancel();
    if (self)
        close();
}

void ConfirmDialog::onBackKeyPress(KeyEvent& event)
{
    event.markHandled();
    event.stop();
    reject();
}
