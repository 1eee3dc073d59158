/*
 * Passes each action to one recorder shared by the whole process, and traces it while none is set.
 */
#include "core/Tracking.h"

#include "platform/Trace.h"

namespace {

Tracking::Recorder& recorder()
{
    static Tracking::Recorder theRecorder;
    return theRecorder;
}

} // namespace

void Tracking::track(int code, const QString& value, const std::optional<QString>& group)
{
    // Called through a copy, so a recorder that replaces itself during the call lives until it
    // returns.
    if (const Recorder record = recorder())
        record(code, value, group);
    else
        trace(QString("Not tracked: %1 %2").arg(code).arg(value));
}

void Tracking::setRecorder(Recorder recorder)
{
    ::recorder() = std::move(recorder);
}
