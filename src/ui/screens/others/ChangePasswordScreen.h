#pragma once

#include "platform/Timer.h"
#include "ui/screens/base/AScreen.h"

#include <optional>

/// The screen of the action "changePassword": the old password, the new one and its repetition. The form
/// checks them here, in a fixed order, and tells of the first rule that fails; once all hold it asks the
/// server for the change and closes, and the root tells how the change went.
class ChangePasswordScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY fieldsChanged)
    Q_PROPERTY(
        QString newPasswordRepeat READ newPasswordRepeat WRITE setNewPasswordRepeat NOTIFY fieldsChanged)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto ID = "changePasswordScreen";
    static constexpr int MINIMUM_LENGTH = 8;
    static constexpr Clock::Duration FOCUS_DELAY = 500ms;

    /// The rules, in the order in which they are tested.
    enum class Rule {
        /// The old password is the stored one.
        OldPasswordValid,
        /// The new one has at least `MINIMUM_LENGTH` characters.
        NewPasswordValid,
        /// The new one differs from the old one typed.
        NewPasswordChanged,
        /// The repetition equals the new one.
        NewPasswordRepeated,
    };
    Q_ENUM(Rule)

    struct Alert
    {
        const char* title;
        const char* description;
    };

    explicit ChangePasswordScreen(QQuickItem* parent = nullptr);
    ~ChangePasswordScreen() override;

    /// The first of the rules from `first` to `last` that the texts break; none when they all hold.
    static std::optional<Rule> firstBroken(const QString& stored, const QString& password,
                                           const QString& newPassword, const QString& repeat,
                                           Rule first = Rule::OldPasswordValid,
                                           Rule last = Rule::NewPasswordRepeated);
    static Alert alertFor(Rule rule);

    const QString& password() const { return _password; }
    void setPassword(const QString& text);
    const QString& newPassword() const { return _newPassword; }
    void setNewPassword(const QString& text);
    const QString& newPasswordRepeat() const { return _newPasswordRepeat; }
    void setNewPasswordRepeat(const QString& text);
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

    Q_INVOKABLE static QString text(const QString& key);

    Q_INVOKABLE void onPasswordInputEnter();
    Q_INVOKABLE void onNewPasswordInputEnter();
    /// Saves, except on Tab, which only leaves the field.
    Q_INVOKABLE void onNewPasswordRepeatInputEnter(int keyCode);
    Q_INVOKABLE void onSaveButtonTriggered() { save(); }
    /// Tests every rule; when they hold, asks for the change and closes.
    void save();

signals:
    void fieldsChanged();
    /// The field of that name ("passwordInput", "newPasswordInput", "newPasswordRepeatInput") is to take
    /// the focus; an empty name takes it from every field.
    void focusWanted(const QString& field);

protected:
    void onReachedStage() override;
    void draw() override;

private:
    /// Tests the rules from `first` to `last`; on the first that fails, the field gives up the focus and
    /// the rule's alert shows. True when they hold.
    bool check(Rule first, Rule last);

    QString _password;
    QString _newPassword;
    QString _newPasswordRepeat;
    Timer _delayedSetFocusCall;
};
