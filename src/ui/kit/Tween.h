#pragma once

#include "platform/Timer.h"

#include <QEasingCurve>

#include <functional>

/// Moves a value from 0 to 1 over a duration, on the `Clock`, where the code waits for an animation to
/// end (a screen's slide, a drawer's opening): tests then move time on instead of waiting. Keep it as a
/// member: it stops with its owner.
class Tween
{
public:
    using Step = std::function<void(double progress)>;

    /// Calls `step` about once per frame with the eased progress, the last time with 1, then `done`.
    /// A tween that still runs is stopped first, without its `done`.
    void start(Clock::Duration duration, QEasingCurve easing, Step step, std::function<void()> done = {});
    /// Stops where it is; `done` is not called.
    void stop();
    /// Jumps to the end: the last step and `done` run now.
    void finish();
    bool isRunning() const { return _timer.isActive(); }

private:
    void tick();
    void scheduleTick();

    static constexpr Clock::Duration FRAME = 16ms;

    Timer _timer;
    Clock::Duration _startedAt{};
    Clock::Duration _duration{};
    QEasingCurve _easing;
    Step _step;
    std::function<void()> _done;
};
