#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <functional>
#include <optional>

/// Writes the app's store files whole, through QSaveFile, on one thread of its own and in the order
/// asked, so that the app thread never waits for the disk and a file is never left half written.
/// Folder removals run on the same thread, after the writes asked for before them.
class StoreWriter : public QObject
{
    Q_OBJECT

public:
    enum class Access {
        Default,
        /// Mode 0600: read and written by the owner alone.
        OwnerOnly,
    };

    /// Made with the application object; its queue is written out when the event loop ends and when
    /// the application object goes.
    static StoreWriter* instance();

    /// Queues `bytes` as the whole new content of the file `path`, whose folder must exist. A later
    /// write of the same file that is queued before this one runs replaces it.
    void write(const QString& path, const QByteArray& bytes, Access access = Access::Default);
    /// The same, and `done` runs on the app thread, unless `context` has ended by then, with whether the
    /// file now holds these bytes or those of a later write that took their place.
    void write(const QString& path, const QByteArray& bytes, Access access, QObject* context,
               std::function<void(bool written)> done);
    /// Makes the bytes of a write. It runs on the writer's thread, or on the thread of a `read` that comes
    /// first, perhaps on both at once; none fails the write.
    using Encoder = std::function<std::optional<QByteArray>()>;
    /// As `write`, but the bytes are made by `encode` on the writer's thread, so that the app thread does
    /// not wait while a large value is encoded.
    void write(const QString& path, Encoder encode, Access access, QObject* context,
               std::function<void(bool written)> done);
    /// Queues the removal of the file `path`.
    void remove(const QString& path);
    /// Writes the volume that holds `folder` to the disk, after the jobs asked for before it and before
    /// those asked for after it: a store file written next then names only files that a crash keeps.
    void syncVolume(const QString& folder);
    /// Removes `folder` with everything in it. `done` runs on the app thread with whether nothing of it
    /// is left, unless `context` has ended by then.
    void removeFolder(const QString& folder, QObject* context, std::function<void(bool removed)> done);

    /// What the file holds once the queue is written: the bytes last queued for it, else the bytes it
    /// holds now; none when it is missing, unreadable or queued for removal.
    std::optional<QByteArray> read(const QString& path) const;

    /// Waits until everything queued so far is done.
    void flush();
    /// Runs `done` on the app thread once everything queued so far is done, after the `done` of those
    /// jobs, unless `context` has ended by then.
    void whenDone(QObject* context, std::function<void()> done);

signals:
    /// A queued write or removal failed; the file is as it was before.
    void failed(const QString& path);

private:
    using Done = std::function<void(bool)>;

    struct Pending
    {
        bool removes() const { return !bytes && !encode; }

        std::optional<QByteArray> bytes;
        Encoder encode; // neither bytes nor this: to be removed
        Access access = Access::Default;
        quint64 number = 0;
        /// Of this write and of the earlier ones that it replaced.
        QList<Done> done;
    };

    StoreWriter();
    static void stop();

    void queue(const QString& path, Pending pending);
    void run(std::function<void()> job);
    void carryOut(const QString& path, quint64 number);
    /// Runs `done` on the app thread, unless `context` has ended by then.
    Done onAppThread(QObject* context, std::function<void(bool)> done);
    void report(const QList<Done>& done, bool written);

    mutable QMutex _mutex;
    QHash<QString, Pending> _pending;
    quint64 _count = 0;
    QThread _thread;
    QObject* _worker = nullptr; // lives on `_thread`
};
