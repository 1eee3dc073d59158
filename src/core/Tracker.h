#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

/// Records what the users do. Depending on the edition each event goes at once to the analytics service,
/// or joins a queue for the app's own server, which goes out with the next login or by itself once enough
/// entries have gathered. An entry leaves the queue only once the server has accepted it, or when the
/// queue is full and the oldest make room.
class Tracker : public QObject
{
    Q_OBJECT

public:
    enum class Event {
        Login = 100,
        View = 200,
        ViewSlide = 210,
        ViewEnd = 290,
        Share = 300,
        AppActivate = 400,
        AppDeactivate = 500,
        AppNavigate = 600,
    };

    /// From this length on, a new entry starts an upload.
    static constexpr qsizetype MIN_ENTRIES_FOR_SYNC = 16;
    /// The queue's cap.
    static constexpr qsizetype MAX_ENTRIES = 10000;

    struct Entry
    {
        int code = 0;
        /// Unix seconds.
        qint64 time = 0;
        QString value;
        std::optional<QString> group;
        /// The active user's language; none without an active user.
        std::optional<QString> language;
        /// Tells the entries of one run apart, oldest first.
        quint64 serial = 0;

        /// [code, time, value, group or null, language or null]
        QVariantList toPlain() const;
        /// None for a value that is no such array.
        static std::optional<Entry> fromPlain(const QVariant& value);
    };

    /// The queue as it went out in a request: its JSON text and the newest entry in it.
    struct Batch
    {
        QByteArray json;
        quint64 lastSerial = 0;
        qsizetype size = 0;
    };

    /// Announces `syncWanted`.
    static Tracker* instance();

    /// The name by which analytics know the event.
    static QString eventName(Event event);

    /// Records one event; its value is written as text.
    static void track(Event event, const QVariant& value, const std::optional<QString>& group = {});

    /// The queue, oldest first; none before the first entry or login of the run.
    static const std::optional<QList<Entry>>& tracks();

    /// Takes the queue stored in the user's folder into the queue of the run, ahead of what was recorded
    /// meanwhile; once per folder, so that its entries go out with the next request.
    static void loadStored();
    /// The whole queue for a request; none when there is no queue.
    static std::optional<Batch> batch();
    /// The server has taken the batch: its entries leave the queue, in memory and in the store; entries
    /// recorded since stay.
    static void confirm(const Batch& batch);

    /// With the app's own tracking: writes the queue to the user's folder.
    static void save();
    /// The queue of the user's folder goes back there and leaves the run, before the app turns to another
    /// folder; entries recorded before any login stay.
    static void putAway();

signals:
    /// The queue is long enough to go to the server by itself.
    void syncWanted();

private:
    Tracker();

    static bool usesOwnServer();
    static void trackExternally(Event event, const QString& value);
    /// At a reset the queue goes to the user's folder, unless the folder is being deleted.
    void onStopping(bool clearing);
};
