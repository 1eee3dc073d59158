/*
 * Sends the tracking queue in batches and confirms a batch only after the server has accepted it.
 * `_batch` ties the two ends together: it is set before the load, confirmed on success and
 * forgotten on an error.
 */
#include "controllers/TrackerController.h"

#include "core/User.h"

TrackerController* TrackerController::instance()
{
    static auto* controller = new TrackerController;
    return controller;
}

TrackerController::TrackerController()
{
    cancelOnReset();
    connect(Tracker::instance(), &Tracker::syncWanted, this, [this] {
        // A signal during an upload is dropped, not kept for later.
        if (!isLoading())
            syncTracks();
    });
}

void TrackerController::syncTracks()
{
    if (!User::activeUser())
        return;
    _batch = Tracker::batch();
    if (!_batch)
        return;
    FormFields fields = credentials();
    fields.set("tracks", QString::fromUtf8(_batch->json));
    load(URL, fields);
}

std::optional<AController::Refusal> TrackerController::parse(const QVariant& result)
{
    if (isSuccess(result))
        return std::nullopt;
    return Refusal{"Tracks not synced"};
}

bool TrackerController::onCompleteHandled()
{
    // Confirms what was sent rather than a fresh batch, which could hold entries tracked since.
    if (const std::optional<Tracker::Batch> sent = std::exchange(_batch, std::nullopt))
        Tracker::confirm(*sent);
    return true;
}

bool TrackerController::onErrorHandled(const std::optional<QString>&)
{
    _batch.reset();
    return true;
}
