#pragma once

#include "ui/dialogs/MessageDialog.h"

/// Asks for one line of text, such as a password to confirm with. Where `match` is set, OK takes only
/// that very text: anything else empties the field for another try, and the dialog stays.
class PromptDialog : public MessageDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use PromptDialog::create")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isPassword READ isPassword WRITE setIsPassword NOTIFY isPasswordChanged)

public:
    explicit PromptDialog(QQuickItem* parent = nullptr);

    /// A prompt, not shown yet, with the texts of these resource keys.
    static PromptDialog* create(const QString& titleKey, const QString& descriptionKey = {},
                                const QString& okLabelKey = OK_LABEL,
                                const QString& cancelLabelKey = CANCEL_LABEL);

    /// What is typed.
    const QString& text() const { return _text; }
    void setText(const QString& text);
    /// The input hides what is typed.
    bool isPassword() const { return _isPassword; }
    void setIsPassword(bool isPassword);
    /// The text that OK accepts; none or empty accepts any.
    const std::optional<QString>& match() const { return _match; }
    void setMatch(const std::optional<QString>& match) { _match = match; }

    /// Announces `ok` with the text and closes, unless the text does not match.
    Q_INVOKABLE void accept();
    /// A submitting key in the input: accepts, except on Tab, which only leaves the input.
    Q_INVOKABLE void entered(int keyCode);
    /// Announces `cancel`, then closes.
    Q_INVOKABLE void reject();

signals:
    void textChanged();
    void isPasswordChanged();
    void ok(const QString& text);
    void cancel();
    /// The input is to take the focus: when the dialog has appeared, and after a refused text.
    void inputFocusWanted();

protected:
    void onContentAppeared() override { emit inputFocusWanted(); }
    void onBackKeyPress(KeyEvent& event) override;
    void onReturnKeyPress() override { accept(); }

private:
    QString _text;
    bool _isPassword = false;
    std::optional<QString> _match;
};
