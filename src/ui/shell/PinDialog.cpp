/*
 * Joins the texts of four fields into an entry and compares it with the active user's PIN. The
 * view reports focus and text through fieldFocused() and fieldChanged(), and the dialog answers
 * with signals that move the focus or empty fields. Text in the last field starts a delayed
 * check(), which closes the dialog, logs out or clears everything for another try.
 */
#include "ui/shell/PinDialog.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"

PinDialog::PinDialog()
    : ADialog(moduleFile("Kestrova.Shell", "PinDialogView.qml"))
{
    setIcon(ICON_LOGIN);
    setAlignForKeyboard(true);
    setBackgroundAlpha(1);
    setHoldsApp(true);
}

PinDialog* PinDialog::create()
{
    return new PinDialog;
}

QString PinDialog::title() const
{
    return Resource::string("dialog_title_enter_pin");
}

qreal PinDialog::fieldWidth()
{
    return dip(64);
}

qreal PinDialog::fieldGap()
{
    return dip2(40, 20);
}

bool PinDialog::digitsOnly()
{
    return Environment::isIos();
}

bool PinDialog::numericKeyboard()
{
    return Environment::usesNativeText();
}

void PinDialog::onContentAppeared()
{
    emit focusWanted(0);
}

void PinDialog::fieldFocused(int index)
{
    // Focusing the last field empties nothing and leaves a pending check running.
    if (index < 0 || index >= FIELDS - 1)
        return;
    clearFrom(index);
}

void PinDialog::fieldChanged(int index, const QString& text)
{
    if (index < 0 || index >= FIELDS)
        return;
    _entry[size_t(index)] = text;
    if (_clearing || text.isEmpty())
        return;
    if (index < FIELDS - 1)
        emit focusWanted(index + 1);
    else
        _checkDelay.start(CHECK_DELAY, [this] { check(); });
}

void PinDialog::clearFrom(int index)
{
    // A correction started before the check ran: what was typed is not an entry yet.
    _checkDelay.stop();
    // If the view reports the emptied fields back while the signal runs, the flag keeps those
    // changes from moving the focus or starting a check.
    _clearing = true;
    for (int i = index; i < FIELDS; ++i)
        _entry[size_t(i)].clear();
    emit clearWanted(index);
    _clearing = false;
}

void PinDialog::check()
{
    QString entry;
    for (const QString& character : _entry)
        entry += character;
    const User* user = User::activeUser();
    // Without a user or a PIN there is nothing to compare, so the dialog closes whatever was
    // typed.
    if (!user || !user->pin || user->pin->isEmpty() || entry == *user->pin) {
        close();
        return;
    }
    // Wrong entries one to four raise the counter to 4; the fifth finds it there and logs out.
    if (_wrongEntries >= WRONG_ENTRIES_ALLOWED) {
        close();
        User::logout();
        return;
    }
    ++_wrongEntries;
    clearFrom(0);
    emit focusWanted(0);
}

void PinDialog::onBackKeyPress(KeyEvent& event)
{
    event.markHandled();
    event.stop();
}
