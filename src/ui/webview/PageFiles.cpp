/*
 * Moves the slow file work of pages onto the thread pool and brings the results back to the
 * owner's thread. The pool's work and a PageWrite share one Job, whose mutex guards its flags, so
 * that a page is deleted even when its PageWrite goes before the file is written. readWhole blocks
 * its caller, so it belongs inside such work.
 */
#include "ui/webview/PageFiles.h"

#include "platform/Trace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

namespace PageFiles {

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns what it got before a failure, so the error state is what tells a partial
    // read from a whole file.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

void removeOffThread(const QString& path)
{
    QThreadPool::globalInstance()->start([path] {
        if (QFile::exists(path) && !QFile::remove(path))
            trace("Cannot delete the page " + path);
    });
}

QString replaceFirst(QString text, const QString& token, const QString& value)
{
    const qsizetype at = text.indexOf(token);
    if (at >= 0)
        text.replace(at, token.size(), value);
    return text;
}

/// The write as the file work and its owner both see it: whichever of the two learns last that the
/// write is over and was dropped deletes the page.
struct PageWrite::Job
{
    QMutex mutex;
    bool written = false;
    bool dropped = false;
    bool handedOver = false;
    std::optional<QString> path;
};

PageWrite::PageWrite(QObject* owner, const QString& folder, QByteArray bytes,
                     std::function<void(const std::optional<QString>&)> done)
    : _job(std::make_shared<Job>())
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    offThread<std::optional<QString>>(
        owner,
        [folder = QDir(folder), bytes = std::move(bytes), now, job = _job]() -> std::optional<QString> {
            // A page of the same millisecond takes the next free name.
            for (qint64 stamp = now; stamp < now + 100; ++stamp) {
                QFile file(folder.filePath(QString("tmp%1.html").arg(stamp)));
                // NewOnly creates the file or fails in one step, so two writers cannot share a
                // name. A taken name moves the stamp on by a millisecond, and after 100 taken
                // names the write fails.
                if (!file.open(QFile::WriteOnly | QFile::NewOnly)) {
                    if (file.exists())
                        continue;
                    return std::nullopt;
                }
                const bool written = file.write(bytes) == bytes.size() && file.flush();
                file.close();
                // Under this lock, either dropped is already set and this work deletes the page,
                // or the path is recorded and the destructor can delete it.
                const QMutexLocker lock(&job->mutex);
                job->written = true;
                if (!written || job->dropped) {
                    file.remove();
                    return std::nullopt;
                }
                job->path = file.fileName();
                return file.fileName();
            }
            return std::nullopt;
        },
        [job = _job, done = std::move(done)](const std::optional<QString>& path) {
            {
                const QMutexLocker lock(&job->mutex);
                if (job->dropped)
                    return;
                job->handedOver = true;
            }
            // Runs after the lock is released: done may destroy the PageWrite, whose destructor
            // takes the same non-recursive mutex and would wait for ever.
            done(path);
        });
}

PageWrite::~PageWrite()
{
    const QMutexLocker lock(&_job->mutex);
    _job->dropped = true;
    // Written but not yet handed over: nobody else will delete it.
    if (_job->written && _job->path && !_job->handedOver)
        removeOffThread(*_job->path);
}

} // namespace PageFiles
