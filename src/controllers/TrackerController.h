#pragma once

#include "controllers/AController.h"
#include "core/Tracker.h"

/// Uploads the tracking queue by itself once enough entries have gathered. Nobody hears how it ends: an
/// upload that fails keeps every entry for the next attempt.
class TrackerController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/track";

    /// From its first use on, a long enough queue starts an upload while none runs.
    static TrackerController* instance();

    /// Uploads the queue for the active user; nothing without one or without a queue.
    void syncTracks();

protected:
    /// Accepts a `success` that is there and true.
    std::optional<Refusal> parse(const QVariant& result) override;
    bool onCompleteHandled() override;
    bool onErrorHandled(const std::optional<QString>& message) override;

private:
    TrackerController();

    std::optional<Tracker::Batch> _batch;
};
