/*
 * Runs the registration form from typing to the first sign-in. entered() leads the focus from
 * field to field, submit() runs check() and either points at the first refused field or sends what
 * record() returns, and proceedToLogin() signs in with the same texts. The virtual check(),
 * record() and nextField() let a derived dialog extend the form while submit() and entered() stay
 * as they are.
 */
#include "ui/shell/RegisterDialog.h"

#include "controllers/RegisterController.h"
#include "core/Environment.h"
#include "core/ValidateEmail.h"
#include "platform/system/SystemOpener.h"
#include "ui/controls/CustomNativeTextEditor.h"
#include "ui/shell/LoginDialog.h"
#include "ui/theme/Theme.h"

#include <cmath>

RegisterDialog::RegisterDialog()
    : RegisterDialog(moduleFile("Kestrova.Shell", "RegisterDialogView.qml"))
{}

// Derived dialogs pass their own view here. The error description starts with this default and
// stays until setErrorDescription() replaces it.
RegisterDialog::RegisterDialog(QUrl contentView)
    : ASignInFormDialog(std::move(contentView), RegisterController::instance())
    , _errorDescription(label("dialog_description_registration_error"))
{
    setScreen(Screen::Form);
}

qreal RegisterDialog::formGap() const
{
    return std::round(Theme::paddingDialogLess().vgap() * 0.35);
}

std::optional<QString> RegisterDialog::iconFor(Screen screen) const
{
    // A phone opens the form without an icon, and shows the login icon once the user comes back to it.
    if (screen == Screen::Form && isFirstForm() && Environment::isPhone())
        return QString();
    return ASignInFormDialog::iconFor(screen);
}

QString RegisterDialog::nextField(const QString& field) const
{
    static const QHash<QString, QString> next{
        {FORENAME, SURNAME}, {SURNAME, EMAIL}, {EMAIL, PASSWORD}, {PASSWORD, PASSWORD_REPEAT}};
    // The repeat field has no entry here, so it yields an empty string, which entered() takes as
    // no further field.
    return next.value(field);
}

void RegisterDialog::entered(const QString& field, int keyCode)
{
    if (screen() != Screen::Form || text(field).isEmpty())
        return;
    if (field == PASSWORD_REPEAT) {
        // Differing passwords do nothing at this point; the message about them comes only through
        // submit().
        if (text(PASSWORD_REPEAT) == text(PASSWORD) && keyCode != CustomNativeTextEditor::KEY_CODE_TAB)
            submit();
        return;
    }
    // Tab is no exception here: with text in the field, it asks for the next field just as Return
    // does.
    if (const QString next = nextField(field); !next.isEmpty())
        emit focusWanted(next);
}

std::optional<RegisterDialog::Refusal> RegisterDialog::checkPerson() const
{
    const Callout::Sides sides = fieldSides();
    if (text(FORENAME).isEmpty())
        return Refusal{"form_error_missing_forename", FORENAME, sides};
    if (text(SURNAME).isEmpty())
        return Refusal{"form_error_missing_surname", SURNAME, sides};
    if (text(EMAIL).isEmpty())
        return Refusal{"form_error_missing_email", EMAIL, sides};
    // Emptiness is tested before validity, so a blank address gets the message for a missing one.
    if (!validateEmail(text(EMAIL)))
        return Refusal{"form_error_invalid_email", EMAIL, sides};
    if (text(PASSWORD).isEmpty())
        return Refusal{"form_error_missing_password", PASSWORD, sides};
    // The size counts UTF-16 units: seven are refused and eight pass, and a character such as an
    // emoji can count as two or more.
    if (text(PASSWORD).size() < MIN_PASSWORD_LENGTH)
        return Refusal{"form_error_invalid_password", PASSWORD, sides};
    if (text(PASSWORD_REPEAT).isEmpty() || text(PASSWORD_REPEAT) != text(PASSWORD))
        return Refusal{"form_error_password_mismatch", PASSWORD_REPEAT, sides};
    if (!isChecked(TERMS))
        return Refusal{"form_error_agb_declined", TERMS, Callout::ANY_SIDE};
    return std::nullopt;
}

std::optional<RegisterDialog::Refusal> RegisterDialog::check() const
{
    return checkPerson();
}

QList<std::pair<QString, QVariant>> RegisterDialog::record() const
{
    return {
        {"forename", text(FORENAME)},
        {"surname", text(SURNAME)},
        {"email", text(EMAIL)},
        {"password", text(PASSWORD)},
        {"newsletter", isChecked(NEWSLETTER)},
    };
}

void RegisterDialog::submit()
{
    if (screen() != Screen::Form)
        return;
    if (const auto refusal = check()) {
        refuse(refusal->key, refusal->field, refusal->sides);
        return;
    }
    const auto fields = record();
    // The lambda owns a copy of the record, so the request carries the values that were checked,
    // whatever is typed later.
    send([fields] { RegisterController::instance()->registerAccount(fields); });
}

void RegisterDialog::setErrorDescription(const QString& description)
{
    if (_errorDescription == description)
        return;
    _errorDescription = description;
    emit errorDescriptionChanged();
}

void RegisterDialog::proceedToLogin()
{
    // The address is the new account's user name.
    const QString username = text(EMAIL);
    const QString password = text(PASSWORD);
    // Both texts are copied before the dialog closes, so the sign-in does not have to read them
    // from a closed form.
    close();
    auto* login = new LoginDialog;
    login->showAndLogin(username, password);
}

QString RegisterDialog::legalNoticesAddress()
{
    // Without a configured base domain the host falls back to localhost.
    return QString("http://%1/%2")
        .arg(Environment::config().baseDomain.value_or("localhost"), LEGAL_NOTICES_PATH);
}

void RegisterDialog::openLegalNotices()
{
    SystemOpener::instance()->open(legalNoticesAddress());
}
