#pragma once

#include "platform/device/ProgressDialog.h"

#include <QMap>

#include <optional>

/// The progress dialog of a device shown on this desktop: what it shows can be read and is announced.
class SimulatedProgressDialog : public ProgressDialog
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        QString message;

        bool operator==(const Texts&) const = default;
    };

    using ProgressDialog::ProgressDialog;

    void show(int id, const QString& title, const QString& message) override;
    void dismiss(int id) override;

    /// None while the dialog with this id is not shown.
    std::optional<Texts> shown(int id) const;

signals:
    void changed(int id);

private:
    QMap<int, Texts> _shown;
};
