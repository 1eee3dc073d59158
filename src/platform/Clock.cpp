#include "platform/Clock.h"

#include <QDateTime>

#include <algorithm>

Clock* Clock::instance()
{
    // Never destroyed: timers held by other statics still cancel their calls at exit.
    static auto* clock = new Clock;
    return clock;
}

Clock::Clock()
{
    _realTime.start();
    _wakeUp.setSingleShot(true);
    _wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&_wakeUp, &QTimer::timeout, this, [this] { runUntil(sinceStart()); });
}

qint64 Clock::now() const
{
    return (_frozenAt ? _frozenAt->second : QDateTime::currentMSecsSinceEpoch()) + _skipped.count();
}

Clock::Duration Clock::sinceStart() const
{
    return (_frozenAt ? _frozenAt->first : Duration(_realTime.elapsed())) + _skipped;
}

Clock::CallId Clock::callLater(Duration delay, QObject* context, std::function<void()> function)
{
    const CallId id{sinceStart() + delay, ++_callCount};
    _calls.emplace(id, Call{context, std::move(function)});
    wakeForNextCall();
    return id;
}

void Clock::cancel(CallId id)
{
    _calls.erase(id);
}

void Clock::freeze()
{
    if (!_frozenAt)
        _frozenAt = {Duration(_realTime.elapsed()), QDateTime::currentMSecsSinceEpoch()};
}

void Clock::advance(Duration duration)
{
    const Duration end = sinceStart() + duration;
    while (!_calls.empty() && _calls.begin()->first.first <= end) {
        _skipped += std::max(_calls.begin()->first.first - sinceStart(), 0ms);
        runUntil(sinceStart());
    }
    _skipped += std::max(end - sinceStart(), 0ms);
    wakeForNextCall();
}

void Clock::runUntil(Duration end)
{
    // Calls that these calls add wait for the next turn of the event loop, so that input is served.
    const CallId last{end, _callCount};
    while (!_calls.empty() && _calls.begin()->first <= last) {
        const Call call = std::move(_calls.extract(_calls.begin()).mapped());
        // Armed before the call, so that one that throws or runs an event loop holds up no other.
        wakeForNextCall();
        if (call.context)
            call.function();
    }
    wakeForNextCall();
}

void Clock::wakeForNextCall()
{
    if (_calls.empty())
        return;
    const Duration wait = std::clamp<Duration>(_calls.begin()->first.first - sinceStart(), 0ms, 1h);
    if (!_frozenAt || wait == 0ms)
        _wakeUp.start(wait);
}
