/*
 * Keeps each scheduled notification in a waiting list beside the id of its pending clock call.
 * When the call comes, show moves the entry to the shown list and announces it. Scheduling first
 * clears the same id from both lists, so an id stands in one of them at most, and only once.
 */
#include "platform/device/SimulatedLocalNotifications.h"

#include <algorithm>

SimulatedLocalNotifications::~SimulatedLocalNotifications()
{
    cancelAll();
}

void SimulatedLocalNotifications::schedule(const LocalNotification& notification)
{
    cancel(notification.id);
    // A due time already past gives no negative delay: due 5000 at time 8000 makes max(-3000, 0) =
    // 0.
    const Clock::Duration delay(std::max<qint64>(notification.due - Clock::instance()->now(), 0));
    const int id = notification.id;
    _waiting.append({notification, Clock::instance()->callLater(delay, this, [this, id] { show(id); })});
}

void SimulatedLocalNotifications::cancel(int id)
{
    const auto hasId = [id](const auto& item) { return item.id == id; };
    for (const Waiting& waiting : std::as_const(_waiting))
        if (waiting.notification.id == id)
            Clock::instance()->cancel(waiting.call);
    _waiting.removeIf([&](const Waiting& waiting) { return hasId(waiting.notification); });
    _shown.removeIf(hasId);
}

void SimulatedLocalNotifications::cancelAll()
{
    for (const Waiting& waiting : std::as_const(_waiting))
        Clock::instance()->cancel(waiting.call);
    _waiting.clear();
    _shown.clear();
}

QList<LocalNotification> SimulatedLocalNotifications::scheduled() const
{
    QList<LocalNotification> result;
    for (const Waiting& waiting : _waiting)
        result.append(waiting.notification);
    // Stable, so notifications due at the same time keep the order in which they were scheduled.
    std::ranges::stable_sort(result, {}, &LocalNotification::due);
    return result;
}

void SimulatedLocalNotifications::show(int id)
{
    const auto found =
        std::ranges::find_if(_waiting, [id](const Waiting& w) { return w.notification.id == id; });
    if (found == _waiting.end())
        return;
    // Copied out first, as the erase destroys the entry that found points to.
    const LocalNotification notification = found->notification;
    _waiting.erase(found);
    _shown.append(notification);
    emit notificationShown(notification);
}
