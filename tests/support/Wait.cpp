/*
 * Waits by running a nested event loop, so timers, posted events and answers from other threads
 * are handled meanwhile. The condition is looked at once beforehand, then every 2 ms.
 */
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    if (condition())
        return true;

    // A real event loop: the web engine crawls when events are only polled for.
    const QDeadlineTimer deadline(timeout);
    bool holds = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        holds = condition();
        // The condition is read before the deadline, so one that comes true at the last moment
        // still counts.
        if (holds || deadline.hasExpired()) {
            poll.stop();
            loop.quit();
        }
    });
    poll.start(2ms);
    loop.exec();
    return holds;
}

void runEventsFor(std::chrono::milliseconds time)
{
    (void)waitUntil([] { return false; }, time);
}

void runPendingEvents()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
