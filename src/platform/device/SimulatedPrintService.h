#pragma once

#include "platform/device/PrintService.h"

#include <optional>

/// The print dialog of a device shown on this desktop. It prints local files that exist and web
/// addresses; the open dialog can be read and be closed as the user would.
class SimulatedPrintService : public PrintService
{
    Q_OBJECT

public:
    struct Job
    {
        QUrl document;
        QRectF anchor;
    };

    using PrintService::PrintService;

    /// Also false while a dialog is open: the system shows one at a time.
    bool print(const QUrl& document, const QRectF& anchor) override;

    const std::optional<Job>& openDialog() const { return _open; }
    /// As the user would; nothing while no dialog is open.
    void closeDialog(bool printed);

private:
    std::optional<Job> _open;
};
