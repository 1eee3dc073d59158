#pragma once

#include "ui/dialogs/MessageDialog.h"

/// Asks a question that OK or Cancel answers.
class ConfirmDialog : public MessageDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ConfirmDialog::create")

public:
    explicit ConfirmDialog(QQuickItem* parent = nullptr);

    /// A question, not shown yet, with the texts of these resource keys.
    static ConfirmDialog* create(const QString& titleKey, const QString& descriptionKey = {},
                                 const QString& okLabelKey = OK_LABEL,
                                 const QString& cancelLabelKey = CANCEL_LABEL);

    /// Announces `ok`, then closes.
    Q_INVOKABLE void accept();
    /// Announces `cancel`, then closes.
    Q_INVOKABLE void reject();

signals:
    void ok();
    void cancel();

protected:
    void onBackKeyPress(KeyEvent& event) override;
    void onReturnKeyPress() override { accept(); }
};
