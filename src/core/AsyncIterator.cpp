/*
 * Works through the indices 0 to count - 1 in slices that `frame` runs and reschedules through the
 * clock, sizing each by how long the last turn took. `run` starts it once, `finish` reports the
 * end and `kill` clears the callbacks. A callback may kill or delete the iterator, so each is
 * called through a copy, and members are touched afterwards only if the iterator is still there
 * and not killed.
 */
#include "core/AsyncIterator.h"

#include <QPointer>

std::unique_ptr<AsyncIterator> AsyncIterator::create(qsizetype count, Action action, Finisher finisher,
                                                     Watcher watcher)
{
    if (!action)
        throw std::invalid_argument("action must be defined");
    return std::unique_ptr<AsyncIterator>(
        new AsyncIterator(count, std::move(action), std::move(finisher), std::move(watcher)));
}

AsyncIterator::AsyncIterator(qsizetype count, Action action, Finisher finisher, Watcher watcher)
    : _count(count)
    , _action(std::move(action))
    , _finisher(std::move(finisher))
    , _watcher(std::move(watcher))
{}

AsyncIterator& AsyncIterator::run()
{
    if (_started)
        throw std::logic_error("AsyncIterator can run only once");
    _started = true;
    if (_count <= 0) {
        // With no items, 1 of 1 stands for done, so a watcher that works out a share does not
        // divide by 0.
        finish(1);
        return *this;
    }
    _running = true;
    _itemsPerFrame = 1;
    _position = 0;
    _lastFrame = Clock::instance()->sinceStart();
    Clock::instance()->callLater(0ms, this, [this] { frame(); });
    return *this;
}

void AsyncIterator::kill()
{
    // Makes a later `run` throw instead of starting without an action.
    _started = true;
    _killed = true;
    _running = false;
    _action = {};
    _finisher = {};
    _watcher = {};
}

void AsyncIterator::dispose(std::unique_ptr<AsyncIterator>& iterator)
{
    if (!iterator)
        return;
    iterator->kill();
    iterator.release()->deleteLater();
}

void AsyncIterator::frame()
{
    if (!_running)
        return;
    const Clock::Duration now = Clock::instance()->sinceStart();
    const double seconds = std::chrono::duration<double>(now - _lastFrame).count();
    _lastFrame = now;
    // The first turn counts too: a quick one raises the 1 to 2. Five items in quick turns go as 0
    // to 1, then 2 to 4.
    if (seconds > 1 / CRITICAL_FPS)
        _itemsPerFrame = std::max<qsizetype>(1, _itemsPerFrame - 1);
    else
        ++_itemsPerFrame;

    // The action may kill this iterator, or its owner may delete it.
    const QPointer<AsyncIterator> alive(this);
    const qsizetype end = std::min(_count, _position + _itemsPerFrame);
    while (_position < end) {
        // The copy keeps the function alive if it clears `_action` through `kill` while it runs.
        const Action action = _action;
        action(_position++);
        // `alive` comes first: after a deletion `_killed` must not be read.
        if (!alive || _killed)
            return;
    }
    if (_watcher) {
        const Watcher watcher = _watcher;
        watcher(_position, _count);
        if (!alive || _killed)
            return;
    }
    if (_position >= _count) {
        finish(_count);
        return;
    }
    Clock::instance()->callLater(0ms, this, [this] { frame(); });
}

void AsyncIterator::finish(qsizetype count)
{
    _running = false;
    const QPointer<AsyncIterator> alive(this);
    if (_watcher) {
        const Watcher watcher = _watcher;
        watcher(count, count);
        if (!alive || _killed)
            return;
    }
    // Killed first, so that a finisher that deletes this iterator ends nothing that runs on.
    const Finisher finisher = _finisher;
    kill();
    if (finisher)
        finisher();
}
