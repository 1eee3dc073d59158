#pragma once

#include "ui/shell/RegisterDialog.h"

/// The registration of the Velto edition: besides the name, the address and the password it asks for the
/// company, the industry, a salutation and, if wished, a phone number; it offers no newsletter. A refusal
/// by the server shows the server's own text. After success the user signs in by hand.
class VeltoRegisterDialog : public RegisterDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use DependencyService::getRegisterDialog")
    /// What the pickers show until an entry is picked.
    Q_PROPERTY(QString pickerPrompt READ pickerPrompt CONSTANT)

public:
    static constexpr auto COMPANY = "companyInput";
    static constexpr auto INDUSTRY = "industryPicker";
    static constexpr auto SALUTATION = "salutationPicker";
    static constexpr auto PHONE = "phoneInput";

    VeltoRegisterDialog();

    static QString pickerPrompt();
    /// The entries of a list resource, in the language of the sign-in dialogs.
    Q_INVOKABLE static QStringList entries(const QString& key);

    /// Every key that the field reports acts, Tab too.
    void entered(const QString& field, int keyCode) override;
    /// The success screen's button: a new login dialog, in which the user signs in with the new account.
    void proceedToLogin() override;

signals:
    /// Enter in the company field: the industry picker is to open its list.
    void industryListWanted();

protected:
    std::optional<Refusal> check() const override;
    QList<std::pair<QString, QVariant>> record() const override;
    QString nextField(const QString& field) const override;
    std::optional<QString> iconFor(Screen screen) const override;
    QString firstField() const override { return COMPANY; }
    const Padding2& boxPadding() const override;
    void onError() override;
};
