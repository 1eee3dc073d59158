#include "ui/screens/others/ChangePasswordScreen.h"

#include "controllers/ChangePasswordController.h"
#include "core/Resource.h"
#include "core/User.h"
#include "ui/controls/CustomNativeTextEditor.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/theme/Theme.h"

ChangePasswordScreen::ChangePasswordScreen(QQuickItem* parent)
    : AScreen(ViewItem::moduleFile("Kestrova.Screens.Others", "ChangePasswordScreenView.qml"), parent)
{
    setObjectName(ID);
}

ChangePasswordScreen::~ChangePasswordScreen()
{
    _delayedSetFocusCall.stop();
}

std::optional<ChangePasswordScreen::Rule>
ChangePasswordScreen::firstBroken(const QString& stored, const QString& password, const QString& newPassword,
                                  const QString& repeat, Rule first, Rule last)
{
    for (int each = int(first); each <= int(last); ++each) {
        const auto rule = Rule(each);
        bool holds = true;
        switch (rule) {
        case Rule::OldPasswordValid:
            holds = password == stored;
            break;
        case Rule::NewPasswordValid:
            holds = newPassword.size() >= MINIMUM_LENGTH;
            break;
        case Rule::NewPasswordChanged:
            holds = newPassword != password;
            break;
        case Rule::NewPasswordRepeated:
            holds = repeat == newPassword;
            break;
        }
        if (!holds)
            return rule;
    }
    return std::nullopt;
}

ChangePasswordScreen::Alert ChangePasswordScreen::alertFor(Rule rule)
{
    switch (rule) {
    case Rule::OldPasswordValid:
        return {"dialog_title_old_password_invalid", "dialog_description_old_password_invalid"};
    case Rule::NewPasswordValid:
        return {"dialog_title_new_password_invalid", "dialog_description_new_password_invalid"};
    case Rule::NewPasswordChanged:
        return {"dialog_title_new_password_invariant", "dialog_description_new_password_invariant"};
    case Rule::NewPasswordRepeated:
        break;
    }
    return {"dialog_title_new_password_mismatch", "dialog_description_new_password_mismatch"};
}

void ChangePasswordScreen::setPassword(const QString& text)
{
    if (_password == text)
        return;
    _password = text;
    emit fieldsChanged();
}

void ChangePasswordScreen::setNewPassword(const QString& text)
{
    if (_newPassword == text)
        return;
    _newPassword = text;
    emit fieldsChanged();
}

void ChangePasswordScreen::setNewPasswordRepeat(const QString& text)
{
    if (_newPasswordRepeat == text)
        return;
    _newPasswordRepeat = text;
    emit fieldsChanged();
}

qreal ChangePasswordScreen::paddingTop() const
{
    return Theme::paddingCallout().top();
}

qreal ChangePasswordScreen::paddingBottom() const
{
    return Theme::paddingCallout().bottom();
}

qreal ChangePasswordScreen::paddingLeft() const
{
    return Theme::paddingCallout().left();
}

qreal ChangePasswordScreen::paddingRight() const
{
    return Theme::paddingCallout().right();
}

qreal ChangePasswordScreen::gap() const
{
    return Theme::paddingCallout().vgap();
}

QString ChangePasswordScreen::text(const QString& key)
{
    return Resource::string(key);
}

void ChangePasswordScreen::onReachedStage()
{
    AScreen::onReachedStage();
    if (view())
        connect(view(), &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
}

void ChangePasswordScreen::draw()
{
    if (!isSizeInvalid())
        return;
    if (view())
        setImplicitHeight(view()->implicitHeight());
    _delayedSetFocusCall.start(FOCUS_DELAY, [this] { emit focusWanted("passwordInput"); });
}

bool ChangePasswordScreen::check(Rule first, Rule last)
{
    const User* user = User::activeUser();
    const QString stored = user ? user->password.value_or(QString()) : QString();
    const std::optional<Rule> broken =
        firstBroken(stored, _password, _newPassword, _newPasswordRepeat, first, last);
    if (!broken)
        return true;
    _delayedSetFocusCall.stop();
    emit focusWanted({});
    const Alert alert = alertFor(*broken);
    AlertDialog::create(alert.title, alert.description)->show();
    return false;
}

void ChangePasswordScreen::onPasswordInputEnter()
{
    if (check(Rule::OldPasswordValid, Rule::OldPasswordValid))
        emit focusWanted("newPasswordInput");
}

void ChangePasswordScreen::onNewPasswordInputEnter()
{
    if (check(Rule::NewPasswordValid, Rule::NewPasswordChanged))
        emit focusWanted("newPasswordRepeatInput");
}

void ChangePasswordScreen::onNewPasswordRepeatInputEnter(int keyCode)
{
    if (keyCode == CustomNativeTextEditor::KEY_CODE_TAB)
        return;
    if (!check(Rule::NewPasswordRepeated, Rule::NewPasswordRepeated))
        return;
    emit focusWanted({});
    save();
}

void ChangePasswordScreen::save()
{
    if (!check(Rule::OldPasswordValid, Rule::NewPasswordRepeated))
        return;
    _delayedSetFocusCall.stop();
    ChangePasswordController::instance()->changePassword(_newPassword);
    close();
}
