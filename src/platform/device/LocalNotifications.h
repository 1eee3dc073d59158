#pragma once

#include <QObject>

/// A notification that the system shows at its due time, also while the app is in the background.
struct LocalNotification
{
    int id = 0;
    /// Milliseconds since 1970-01-01 UTC.
    qint64 due = 0;
    QString title;
    QString message;
    /// The line that scrolls by where the system shows one.
    QString ticker;

    bool operator==(const LocalNotification&) const = default;
};

/// Schedules local notifications and takes them back.
class LocalNotifications : public QObject
{
    Q_OBJECT

public:
    /// Takes the place of a notification with the same id, also of one already shown.
    virtual void schedule(const LocalNotification& notification) = 0;
    /// Removes the notification whether it is waiting or shown.
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;

protected:
    using QObject::QObject;
};
