#pragma once

#include <QObject>

/// The progress of a login as one number from 0 to 1, made of five phases of a fifth each, for the
/// loading indicator to show.
class ProgressWatcher : public QObject
{
    Q_OBJECT

public:
    enum class Phase {
        /// Bytes of the answer received, of those announced.
        LoadJson = 0,
        ParseContent = 1,
        ParseResources = 2,
        QueueResources = 3,
        /// Bytes of finished files, of the threshold after which the app is usable.
        DownloadResources = 4,
    };
    Q_ENUM(Phase)

    static ProgressWatcher* instance();

    /// Announces and returns the new progress: phase × 0.2 + loaded ÷ total × 0.2, at most 1, and 0 for
    /// a total that is 0 or not a number.
    static double setProgress(Phase phase, double loaded, double total);
    static Phase currentPhase();
    static double currentProgress();

signals:
    void progress(double progress);

private:
    ProgressWatcher() = default;

    Phase _phase = Phase::LoadJson;
    double _progress = 0;
};
