#pragma once

#include "ui/shell/RegisterDialog.h"

#include <QRegularExpression>

/// The registration of the Velto edition: besides the name, the address and the password it asks for the
/// company, the industry, a salutation and, if wished, a phone number; it offers no newsletter. A refusal
/// by the server shows the server's own text. After success the user signs in by hand.
class VeltoRegisterDialog : public RegisterDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use DependencyService::getRegisterDialog")
    /// The phone field's input hints: a dial pad where the device has one.
    Q_PROPERTY(int phoneHints READ phoneHints CONSTANT)
    /// What the phone field takes: digits alone on desktops, whose users type no dial pad's signs.
    Q_PROPERTY(QRegularExpression phonePattern READ phonePattern CONSTANT)

public:
    static constexpr auto COMPANY = "companyInput";
    static constexpr auto INDUSTRY = "industryPicker";
    static constexpr auto SALUTATION = "salutationPicker";
    static constexpr auto PHONE = "phoneInput";

    VeltoRegisterDialog();

    /// What the pickers show until an entry is picked, where labels show beside them.
    static QString pickerPrompt();
    static int phoneHints();
    static QRegularExpression phonePattern();
    /// What the picker of the row labelled `key` shows until an entry is picked: on phones, which show no
    /// labels, the label itself, else the prompt to choose.
    Q_INVOKABLE static QString pickerPromptFor(const QString& key);
    /// A required row's label: it ends in a star where labels show, which phones do not.
    Q_INVOKABLE static QString requiredLabel(const QString& key);
    /// The width of the form's caption column in a row `rowWidth` wide, captions in `font` with `padding`
    /// beside their text: 30 % of the row, or where a required caption's longest word with its star needs
    /// more, that, up to half the row; so that no caption breaks inside a word.
    Q_INVOKABLE static qreal captionWidth(qreal rowWidth, const QFont& font, qreal padding);
    /// The entries of a list resource, in the language of the sign-in dialogs.
    Q_INVOKABLE static QStringList entries(const QString& key);

    /// Every key that the field reports acts, Tab too.
    void entered(const QString& field, int keyCode) override;
    /// The success screen's button: a new login dialog, in which the user signs in with the new account.
    void proceedToLogin() override;

    /// A key went down in a picker: a list that Enter opened has seen that key's release by now.
    Q_INVOKABLE void pickerKeyPressed();
    /// A key came up in the picker `field`; true when it is the release of the Enter that opened its list,
    /// which the picker is to swallow, or else the list would close at once.
    Q_INVOKABLE bool pickerKeyReleased(const QString& field, int keyCode);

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

private:
    /// The picker whose list Enter in the field before it opened, until that key comes up.
    QString _listOpenedByKey;
};
