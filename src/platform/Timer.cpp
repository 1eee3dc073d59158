/*
 * Keeps at most one waiting call on the shared `Clock` and cancels it on restart, stop or
 * destruction.
 */
#include "platform/Timer.h"

Timer::~Timer()
{
    stop();
}

void Timer::start(Clock::Duration delay, std::function<void()> function)
{
    stop();
    _call = Clock::instance()->callLater(delay, Clock::instance(), [this, function = std::move(function)] {
        _call.reset();
        function();
    });
}

void Timer::repeat(Clock::Duration interval, const std::function<void()>& function)
{
    start(interval, [this, interval, function] {
        // Rearmed before the call, so that `function` itself can end the series with `stop`.
        repeat(interval, function);
        function();
    });
}

void Timer::stop()
{
    if (_call)
        Clock::instance()->cancel(*_call);
    _call.reset();
}
