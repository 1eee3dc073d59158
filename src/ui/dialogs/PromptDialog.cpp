/*
 * Takes a text prompt from typing to its answer. `accept` first holds the text against `match`,
 * then uses up the one-time answer, emits `ok` with the text and closes. `reject` shares that
 * one-time guard but skips the check.
 */
#include "ui/dialogs/PromptDialog.h"

#include "ui/controls/CustomNativeTextEditor.h"

PromptDialog::PromptDialog(QQuickItem* parent)
    : MessageDialog(moduleFile("Kestrova.Dialogs", "PromptDialogView.qml"), parent)
{
    setIcon(ICON_CONFIRM);
    setAlignForKeyboard(true);
}

PromptDialog* PromptDialog::create(const QString& titleKey, const QString& descriptionKey,
                                   const QString& okLabelKey, const QString& cancelLabelKey)
{
    auto* dialog = new PromptDialog;
    dialog->setTitle(resolve(titleKey));
    dialog->setDescription(resolve(descriptionKey));
    dialog->setOkButtonLabel(resolve(okLabelKey));
    dialog->setCancelButtonLabel(resolve(cancelLabelKey));
    return dialog;
}

void PromptDialog::setText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    emit textChanged();
}

void PromptDialog::setIsPassword(bool isPassword)
{
    if (_isPassword == isPassword)
        return;
    _isPassword = isPassword;
    invalidateStyles();
    emit isPasswordChanged();
}

void PromptDialog::accept()
{
    // Checked ahead of `answerOnce`, so that a refused text does not use up the single answer.
    // With a `match` of "abc", "abd" empties the field and asks for the focus again; "abc" on the
    // next try goes through.
    if (_match && !_match->isEmpty() && _text != *_match) {
        setText({});
        emit inputFocusWanted();
        return;
    }
    if (!answerOnce())
        return;
    const QPointer<PromptDialog> self = this;
    emit ok(_text);
    if (self)
        close();
}

void PromptDialog::entered(int keyCode)
{
    if (keyCode != CustomNativeTextEditor::KEY_CODE_TAB)
        accept();
}

void PromptDialog::reject()
{
    if (!answerOnce())
        return;
    // As in `accept`, a slot may delete the dialog.
    const QPointer<PromptDialog> self = this;
    emit cancel();
    if (self)
        close();
}

void PromptDialog::onBackKeyPress(KeyEvent& event)
{
    event.markHandled();
    event.stop();
    reject();
}
