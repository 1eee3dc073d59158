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
    _step(_easing.valueForProgress(0));
    _timer.repeat(FRAME, [this] { tick(); });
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
    _step(_easing.valueForProgress(double(elapsed.count()) / double(_duration.count())));
}
