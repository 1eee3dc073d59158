#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

/// The file work of the pages that the viewers build: reading templates and slides, writing the page
/// "tmp{ms}.html" into a folder and deleting it, all off the app thread, so that a page of hundreds of
/// slides never stops the display.
namespace PageFiles {

/// Runs `work` on the thread pool and hands its result to `done` on the app thread, unless `owner`
/// has ended by then. The work touches nothing of the owner.
template <typename T>
void offThread(QObject* owner, std::function<T()> work, std::function<void(const T&)> done)
{
    auto* watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    auto promise = std::make_shared<QPromise<T>>();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
}

/// The whole file; none when it cannot be opened or read.
std::optional<QByteArray> readWhole(const QString& path);
/// Deletes the file off the app thread, if it is there.
void removeOffThread(const QString& path);
/// `text` with the first `token` replaced by `value`.
QString replaceFirst(QString text, const QString& token, const QString& value);

/// A page being written into a folder as "tmp{ms}.html", named by the time of the write.
class PageWrite
{
public:
    /// Starts the write; `done` gets the page's path, or none when it could not be written, unless the
    /// write was dropped or `owner` ended first.
    PageWrite(QObject* owner, const QString& folder, QByteArray bytes,
              std::function<void(const std::optional<QString>&)> done);
    /// Drops a write under way: its page is deleted as soon as it is written, and `done` never runs.
    ~PageWrite();
    Q_DISABLE_COPY_MOVE(PageWrite)

private:
    struct Job;
    std::shared_ptr<Job> _job;
};

} // namespace PageFiles
