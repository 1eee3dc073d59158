/*
 * Starts a login and turns the signals that follow, or a new alert, into one value for the caller.
 */
#include "Login.h"

#include "controllers/ContentController.h"
#include "core/ResetController.h"
#include "net/DownloadQueue.h"
#include "support/Test.h"

LoginEnd loginWithin(RecordingUserInterface& ui, const QString& name, const QString& password, bool fromCache,
                     std::chrono::milliseconds bound, QVariant* result)
{
    ContentController* controller = ContentController::instance();
    // The connections capture locals by reference; they end with this object, so a signal after
    // the return reaches none of them.
    QObject context;
    std::optional<LoginEnd> end;
    bool resetRuns = false;
    QObject::connect(controller, &AController::complete, &context, [&](const QVariant& answer) {
        end = LoginEnd::Complete;
        if (result)
            *result = answer;
    });
    QObject::connect(controller, &AController::error, &context, [&] { end = LoginEnd::Error; });
    QObject::connect(ResetController::instance(), &ResetController::stopping, &context, [&] {
        // A stopping reset sets the end but holds the wait until its completion clears this flag.
        resetRuns = true;
        end = LoginEnd::Reset;
    });
    QObject::connect(ResetController::instance(), &ResetController::complete, &context,
                     [&] { resetRuns = false; });
    // Alerts already open do not count: with two open, only a third ends the wait.
    const qsizetype alerts = ui.openAlerts.size();
    controller->login(name, password, fromCache);
    const bool ended =
        waitUntil([&] { return (end && !resetRuns) || qsizetype(ui.openAlerts.size()) > alerts; }, bound);
    if (!ended)
        return LoginEnd::None;
    if (end)
        return *end;
    // The insufficient-space alert: its OK logs out, which resets the app.
    ui.answerAlert();
    // The bound starts anew here, so a login with an alert may take twice as long.
    return waitUntil([&] { return end && !resetRuns; }, bound) ? LoginEnd::Alert : LoginEnd::None;
}

bool downloadsEnd()
{
    return waitUntil(
        [] { return !DownloadQueue::instance()->isRunning() && !DownloadQueue::instance()->isPaused(); });
}
