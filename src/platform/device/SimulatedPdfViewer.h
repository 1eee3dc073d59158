#pragma once

#include "platform/device/ExternalPdfViewer.h"

#include <optional>

/// The PDF viewer of a device shown on this desktop. It opens files that are PDFs and fails on others; the
/// user's leaving it can be played.
class SimulatedPdfViewer : public ExternalPdfViewer
{
    Q_OBJECT

public:
    using ExternalPdfViewer::ExternalPdfViewer;

    void open(const QString& path) override;
    void dispose() override;

    /// The file shown now.
    const std::optional<QString>& shownFile() const { return _shown; }
    /// As the user would; nothing while no file is shown.
    void leave();

signals:
    void fileShown(const QString& path);

private:
    std::optional<QString> _shown;
    /// Counts the files handed over, so that a report for one replaced since is dropped.
    quint64 _opening = 0;
};
