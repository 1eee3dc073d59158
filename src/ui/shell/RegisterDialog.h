#pragma once

#include "ui/shell/ASignInFormDialog.h"

#include <QVariant>

/// Lets a new user create an account: name, e-mail address, a password typed twice, the consent to the
/// terms and, if wished, to the newsletter. After the server has taken the registration, the new account
/// signs in at once, with the e-mail address as its user name.
class RegisterDialog : public ASignInFormDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use DependencyService::getRegisterDialog")
    /// The gap between the form's rows.
    Q_PROPERTY(qreal formGap READ formGap CONSTANT)
    Q_PROPERTY(QString errorDescription READ errorDescription NOTIFY errorDescriptionChanged)

public:
    static constexpr auto FORENAME = "forenameInput";
    static constexpr auto SURNAME = "surnameInput";
    static constexpr auto EMAIL = "emailInput";
    static constexpr auto PASSWORD = "password1Input";
    static constexpr auto PASSWORD_REPEAT = "password2Input";
    static constexpr auto TERMS = "agbCheckbox";
    static constexpr auto NEWSLETTER = "newsletterCheckbox";
    static constexpr int MIN_PASSWORD_LENGTH = 8;
    static constexpr auto LEGAL_NOTICES_PATH = "legal_notices";

    RegisterDialog();

    qreal formGap() const;
    const QString& errorDescription() const { return _errorDescription; }

    /// Checks the form, the first refusal at its field, else sends the registration.
    void submit() override;
    /// Moves on to the next field when this one holds text; the repeat field submits when it matches.
    void entered(const QString& field, int keyCode) override;
    /// The terms' label: the provider's legal notices in the system browser.
    Q_INVOKABLE void openLegalNotices();
    /// The success screen's button.
    Q_INVOKABLE virtual void proceedToLogin();

    /// The address of the provider's legal notices.
    static QString legalNoticesAddress();

signals:
    void errorDescriptionChanged();

protected:
    /// The refused check: its message and where it points.
    struct Refusal
    {
        QString key;
        QString field;
        Callout::Sides sides;
    };

    explicit RegisterDialog(QUrl contentView);

    /// The first failing check of the form, or none.
    virtual std::optional<Refusal> check() const;
    /// The checks of name, address, password and terms, in their order.
    std::optional<Refusal> checkPerson() const;
    /// The fields of the registration, as the server takes them.
    virtual QList<std::pair<QString, QVariant>> record() const;
    /// A text field's next one, where Enter moves the focus on.
    virtual QString nextField(const QString& field) const;

    std::optional<QString> iconFor(Screen screen) const override;
    bool alignsFor(Screen screen) const override { return screen == Screen::Form; }
    QString firstField() const override { return FORENAME; }
    void setErrorDescription(const QString& description);

private:
    QString _errorDescription;
};
