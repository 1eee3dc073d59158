#include "platform/runtime/FrameClock.h"

#include <cmath>

FrameClock::FrameClock(QObject* parent)
    : QObject(parent)
{}

FrameClock::ListenerId FrameClock::add(QObject* context, Listener listener)
{
    const ListenerId id = ++_count;
    _listeners.emplace(id, Entry{context, std::move(listener)});
    if (!_timer.isActive())
        restart();
    return id;
}

void FrameClock::remove(ListenerId id)
{
    _listeners.erase(id);
    if (_listeners.empty())
        restart();
}

void FrameClock::setFrameRate(double perSecond)
{
    _frameRate = std::isfinite(perSecond) ? std::max(perSecond, 0.0) : 0.0;
    restart();
}

void FrameClock::setSuspended(bool suspended)
{
    if (_suspended == suspended)
        return;
    _suspended = suspended;
    restart();
}

void FrameClock::setDisplayShowing(bool showing)
{
    _displayShowing = showing;
    _waitingForDisplay = false;
}

void FrameClock::displayFrame()
{
    if (std::exchange(_waitingForDisplay, false))
        runFrame();
}

void FrameClock::restart()
{
    const bool wasRunning = _timer.isActive();
    _timer.stop();
    _waitingForDisplay = false;
    if (_listeners.empty() || _frameRate <= 0 || _suspended)
        return;
    // A new rate keeps the time since the last frame.
    if (!wasRunning)
        _lastFrame = Clock::instance()->sinceStart();
    const Clock::Duration interval(std::max<qint64>(std::lround(1000 / _frameRate), 1));
    _timer.repeat(interval, [this] { tick(); });
}

void FrameClock::tick()
{
    if (!_displayShowing || _waitingForDisplay) {
        // No display, or one that kept the last frame waiting for a whole frame.
        _waitingForDisplay = false;
        runFrame();
        return;
    }
    _waitingForDisplay = true;
    emit frameWanted();
}

void FrameClock::runFrame()
{
    const Clock::Duration now = Clock::instance()->sinceStart();
    const double seconds = std::chrono::duration<double>(now - _lastFrame).count();
    _lastFrame = now;

    std::vector<ListenerId> ids;
    for (const auto& [id, entry] : _listeners)
        ids.push_back(id);
    for (const ListenerId id : ids) {
        const auto found = _listeners.find(id);
        if (found == _listeners.end())
            continue;
        if (!found->second.context) {
            remove(id);
            continue;
        }
        const Listener listener = found->second.listener;
        listener(seconds);
    }
}
