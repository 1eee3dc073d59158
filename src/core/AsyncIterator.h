#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <functional>
#include <memory>
#include <stdexcept>

/// Runs an action over the items of a list a slice at a time, so that input and drawing are served
/// between the slices. A slice grows by one item after a turn that took at most 1/24 s and shrinks by one
/// (never below one) after a longer one. The next slice runs as soon as the event loop has served what
/// waited, not at the display's next frame, which would slow a long list down to the display's rate.
class AsyncIterator : public QObject
{
    Q_OBJECT

public:
    static constexpr double CRITICAL_FPS = 24;

    using Action = std::function<void(qsizetype index)>;
    using Finisher = std::function<void()>;
    using Watcher = std::function<void(qsizetype done, qsizetype count)>;

    /// Over the indices of `count` items. Throws std::invalid_argument without an action.
    static std::unique_ptr<AsyncIterator> create(qsizetype count, Action action, Finisher finisher = {},
                                                 Watcher watcher = {});

    /// Over the items of `list`, which it keeps as it is now.
    template <typename List, typename ItemAction>
    requires(!std::is_integral_v<List>) static std::unique_ptr<AsyncIterator> create(const List& list,
                                                                                     ItemAction action,
                                                                                     Finisher finisher = {},
                                                                                     Watcher watcher = {})
    {
        return create(
            list.size(), [list, action](qsizetype index) { action(list.at(index)); }, std::move(finisher),
            std::move(watcher));
    }

    /// Starts it. With no items the watcher gets (1, 1) and the finisher runs before this returns.
    /// Throws std::logic_error "AsyncIterator can run only once" when it was run or killed before.
    AsyncIterator& run();
    /// Stops it for good: no callback runs after this, also when it is called from inside the action.
    void kill();
    /// Kills `iterator`, if any, and lets it go. Safe from inside its own action: it is deleted only
    /// once that has returned.
    static void dispose(std::unique_ptr<AsyncIterator>& iterator);

    bool isRunning() const { return _running; }

private:
    AsyncIterator(qsizetype count, Action action, Finisher finisher, Watcher watcher);

    void frame();
    void finish(qsizetype count);

    qsizetype _count;
    Action _action;
    Finisher _finisher;
    Watcher _watcher;
    bool _started = false;
    bool _running = false;
    bool _killed = false;
    qsizetype _itemsPerFrame = 1;
    qsizetype _position = 0;
    Clock::Duration _lastFrame{};
};
