#pragma once

#include "platform/Clock.h"
#include "platform/device/LocalNotifications.h"

#include <QList>

/// The local notifications of a device shown on this desktop. A notification is shown at its due time by
/// the `Clock`; what is shown can be read and is announced.
class SimulatedLocalNotifications : public LocalNotifications
{
    Q_OBJECT

public:
    using LocalNotifications::LocalNotifications;
    ~SimulatedLocalNotifications() override;

    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;

    /// Waiting ones, by due time.
    QList<LocalNotification> scheduled() const;
    /// Shown ones, the latest last.
    const QList<LocalNotification>& shown() const { return _shown; }

signals:
    void notificationShown(const LocalNotification& notification);

private:
    struct Waiting
    {
        LocalNotification notification;
        Clock::CallId call;
    };

    void show(int id);

    QList<Waiting> _waiting;
    QList<LocalNotification> _shown;
};
