/*
 * Supplies the icon, the texts and the spinner's tint of the loading notice, and takes the Back
 * key without closing or answering.
 */
#include "ui/dialogs/LoadingIndicatorDialog.h"

#include "core/Resource.h"

LoadingIndicatorDialog::LoadingIndicatorDialog(QQuickItem* parent)
    : MessageDialog(moduleFile("Kestrova.Dialogs", "LoadingIndicatorDialogView.qml"), parent)
{
    setIcon(ICON_ALERT);
}

LoadingIndicatorDialog* LoadingIndicatorDialog::create(const QString& titleKey, const QString& descriptionKey)
{
    auto* dialog = new LoadingIndicatorDialog;
    dialog->setTitle(resolve(titleKey));
    dialog->setDescription(resolve(descriptionKey));
    return dialog;
}

void LoadingIndicatorDialog::onBackKeyPress(KeyEvent& event)
{
    // The key ends here: unlike in the dialogs with an answer, no `accept` or `reject` follows.
    event.markHandled();
    event.stop();
}

QColor LoadingIndicatorDialog::spinnerTint() const
{
    return QColor::fromRgb(Resource::color("default_button_up"));
}
