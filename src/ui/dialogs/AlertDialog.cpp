/*
 * Gives a message dialog a single answer: the Return key and the Back key both end in `accept`,
 * which emits `ok` at most once and then closes.
 */
#include "ui/dialogs/AlertDialog.h"

AlertDialog::AlertDialog(QQuickItem* parent)
    : MessageDialog(moduleFile("Kestrova.Dialogs", "AlertDialogView.qml"), parent)
{
    setIcon(ICON_ALERT);
}

AlertDialog* AlertDialog::create(const QString& titleKey, const QString& descriptionKey,
                                 const QString& okLabelKey)
{
    auto* dialog = new AlertDialog;
    dialog->setTitle(resolve(titleKey));
    dialog->setDescription(resolve(descriptionKey));
    dialog->setOkButtonLabel(resolve(okLabelKey));
    return dialog;
}

void AlertDialog::accept()
{
    if (!answerOnce())
        return;
    // A slot on `ok` may delete the dialog, after which `close` would run on a dead object.
    const QPointer<AlertDialog> self = this;
    emit ok();
    if (self)
        close();
}

void AlertDialog::onBackKeyPress(KeyEvent& event)
{
    event.markHandled();
    event.stop();
    accept();
}
