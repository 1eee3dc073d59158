#include "core/ProgressWatcher.h"

#include <cmath>

ProgressWatcher* ProgressWatcher::instance()
{
    static auto* watcher = new ProgressWatcher;
    return watcher;
}

double ProgressWatcher::setProgress(Phase phase, double loaded, double total)
{
    ProgressWatcher* self = instance();
    self->_phase = phase;
    if (std::isnan(loaded))
        loaded = 0;
    else if (std::isnan(total))
        total = 0;
    double progress = total == 0 ? 0 : int(phase) * 0.2 + loaded / total * 0.2;
    if (std::isnan(progress))
        progress = 0;
    self->_progress = std::min(progress, 1.0);
    emit self->progress(self->_progress);
    return self->_progress;
}

ProgressWatcher::Phase ProgressWatcher::currentPhase()
{
    return instance()->_phase;
}

double ProgressWatcher::currentProgress()
{
    return instance()->_progress;
}
