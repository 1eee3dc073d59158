#include "ui/kit/Tween.h"

#include <algorithm>

void Tween::start(Clock::Duration duration, QEasingCurve easing, Step step, std::function<void()> done)
{
    stop();
    _startedAt = Clock::instance()->sinceStart();
    _duration = duration;
    _easing = std::move(easing);
    _step = std::move(step);
    _done = std::move(done);
    if (_duration <= 0ms) {
        finish();
        return;
    }
    scheduleTick();
    _step(_easing.valueForProgress(0));
}

void Tween::stop()
{
    _timer.stop();
}

void Tween::finish()
{
    _timer.stop();
    // Both may end the owner of this tween, so they are taken off it first.
    const Step step = std::exchange(_step, {});
    const std::function<void()> done = std::exchange(_done, {});
    if (step)
        step(1);
    if (done)
        done();
}

void Tween::tick()
{
    const auto elapsed = Clock::instance()->sinceStart() - _startedAt;
    if (elapsed >= _duration) {
        finish();
        return;
    }
    // Scheduled first: the tween runs while its step does.
    scheduleTick();
    _step(_easing.valueForProgress(double(elapsed.count()) / double(_duration.count())));
}

void Tween::scheduleTick()
{
    // A frame apart, but the last one falls on the end, so that the tween ends when it is due.
    const auto remaining = _duration - (Clock::instance()->sinceStart() - _startedAt);
    _timer.start(std::clamp(remaining, 1ms, FRAME), [this] { tick(); });
}
