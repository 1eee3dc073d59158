#pragma once

#include "platform/Clock.h"

/// A delayed call on the `Clock` that can be restarted and stopped. Keep it as a member: it ends with
/// its owner.
class Timer
{
public:
    Timer() = default;
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    /// Calls `function` once after `delay`, in place of a call that is still waiting.
    void start(Clock::Duration delay, std::function<void()> function);
    /// Calls `function` every `interval` until stopped.
    void repeat(Clock::Duration interval, const std::function<void()>& function);
    void stop();
    bool isActive() const { return _call.has_value(); }

private:
    std::optional<Clock::CallId> _call;
};
