#pragma once

#include "ui/dialogs/MessageDialog.h"

/// A blocking notice that the app is busy: a spinner, a title and a description, and no button. Only its
/// owner closes it; the Back key does nothing while it shows.
class LoadingIndicatorDialog : public MessageDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use LoadingIndicatorDialog::create")
    /// The edition's button colour.
    Q_PROPERTY(QColor spinnerTint READ spinnerTint CONSTANT)

public:
    explicit LoadingIndicatorDialog(QQuickItem* parent = nullptr);

    /// A loading dialog, not shown yet, with the texts of these resource keys.
    static LoadingIndicatorDialog* create(const QString& titleKey, const QString& descriptionKey);

    QColor spinnerTint() const;

protected:
    void onBackKeyPress(KeyEvent& event) override;
};
