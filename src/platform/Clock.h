#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

using namespace std::chrono_literals;

/// Tells the time and makes delayed calls. Tests move it on instead of sleeping.
class Clock : public QObject
{
    Q_OBJECT

public:
    using Duration = std::chrono::milliseconds;
    /// Names a delayed call: when it is due, and its place among the calls due then.
    using CallId = std::pair<Duration, quint64>;

    static Clock* instance();

    /// Milliseconds since 1970-01-01 UTC.
    qint64 now() const;
    Duration sinceStart() const;

    /// Calls `function` after `delay`, unless `context` has ended by then. For a call that can be
    /// restarted or stopped, use a `Timer`.
    CallId callLater(Duration delay, QObject* context, std::function<void()> function);
    void cancel(CallId id);

    /// From now on only `advance` moves the time.
    void freeze();
    /// Skips `duration`, making the calls that fall due on the way, each at its own time.
    void advance(Duration duration);

private:
    struct Call
    {
        QPointer<QObject> context;
        std::function<void()> function;
    };

    Clock();

    void runUntil(Duration end);
    void wakeForNextCall();

    QElapsedTimer _realTime;
    Duration _skipped = 0ms;
    /// Both real times at the moment of freezing: since the start, and since 1970.
    std::optional<std::pair<Duration, qint64>> _frozenAt;
    std::map<CallId, Call> _calls;
    quint64 _callCount = 0;
    QTimer _wakeUp;
};
