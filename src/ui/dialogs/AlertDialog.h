#pragma once

#include "ui/dialogs/MessageDialog.h"

/// Tells the user something and waits for OK.
class AlertDialog : public MessageDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use AlertDialog::create")

public:
    explicit AlertDialog(QQuickItem* parent = nullptr);

    /// An alert, not shown yet, with the texts of these resource keys.
    static AlertDialog* create(const QString& titleKey, const QString& descriptionKey = {},
                               const QString& okLabelKey = OK_LABEL);

    /// Announces `ok`, then closes.
    Q_INVOKABLE void accept();

signals:
    void ok();

protected:
    void onBackKeyPress(KeyEvent& event) override;
    void onReturnKeyPress() override { accept(); }
};
