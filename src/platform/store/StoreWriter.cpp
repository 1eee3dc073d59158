#include "platform/store/StoreWriter.h"

#include "platform/Trace.h"
#include "platform/system/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace {

StoreWriter* theWriter = nullptr;

QString absolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

StoreWriter* StoreWriter::instance()
{
    if (!theWriter) {
        Q_ASSERT(QCoreApplication::instance());
        theWriter = new StoreWriter;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, theWriter, &StoreWriter::flush);
        qAddPostRoutine(&StoreWriter::stop);
    }
    return theWriter;
}

StoreWriter::StoreWriter()
    : _worker(new QObject)
{
    _thread.setObjectName("StoreWriter");
    _worker->moveToThread(&_thread);
    _thread.start();
}

void StoreWriter::stop()
{
    // The application object is going: write what is queued, then end the thread.
    if (!theWriter)
        return;
    theWriter->flush();
    theWriter->_thread.quit();
    theWriter->_thread.wait();
    delete theWriter->_worker;
    delete theWriter;
    theWriter = nullptr;
}

void StoreWriter::write(const QString& path, const QByteArray& bytes, Access access)
{
    queue(absolute(path), {bytes, {}, access, 0, {}});
}

void StoreWriter::write(const QString& path, const QByteArray& bytes, Access access, QObject* context,
                        std::function<void(bool)> done)
{
    queue(absolute(path), {bytes, {}, access, 0, {onAppThread(context, std::move(done))}});
}

void StoreWriter::write(const QString& path, Encoder encode, Access access, QObject* context,
                        std::function<void(bool)> done)
{
    queue(absolute(path),
          {std::nullopt, std::move(encode), access, 0, {onAppThread(context, std::move(done))}});
}

void StoreWriter::remove(const QString& path)
{
    queue(absolute(path), {std::nullopt, {}, Access::Default, 0, {}});
}

void StoreWriter::queue(const QString& path, Pending pending)
{
    const QMutexLocker lock(&_mutex);
    pending.number = ++_count;
    const quint64 number = pending.number;
    // Those who waited for the write that this one replaces learn how this one ends; a removal ends
    // their bytes at once.
    const auto replaced = _pending.constFind(path);
    if (replaced != _pending.cend()) {
        if (!pending.removes())
            pending.done = replaced->done + pending.done;
        else
            report(replaced->done, false);
    }
    // Moved in: QHash::insert would copy the encoder and the callbacks.
    _pending.emplace(path, std::move(pending));
    run([this, path, number] { carryOut(path, number); });
}

void StoreWriter::syncVolume(const QString& folder)
{
    run([folder] {
        if (!FileSystem::syncVolume(folder))
            trace(QString("Could not write the volume of %1 to the disk").arg(folder));
    });
}

void StoreWriter::removeFolder(const QString& folder, QObject* context, std::function<void(bool)> done)
{
    const QString path = absolute(folder);
    const auto finished = onAppThread(context, std::move(done));
    if (folder.isEmpty() || QDir(path).isRoot()) {
        trace(QString("Refused to remove the folder \"%1\"").arg(folder));
        finished(false);
        return;
    }
    QList<Done> dropped;
    {
        // What was still to be written in there would only be removed again.
        const QMutexLocker lock(&_mutex);
        const QString inside = path + '/';
        for (auto it = _pending.begin(); it != _pending.end();) {
            if (!it.key().startsWith(inside)) {
                ++it;
                continue;
            }
            dropped += it->done;
            it = _pending.erase(it);
        }
    }
    report(dropped, false);
    run([this, path, finished] {
        const bool removed = QDir(path).removeRecursively();
        if (!removed) {
            trace(QString("Could not remove all of %1").arg(path));
            emit failed(path);
        }
        finished(removed);
    });
}

std::optional<QByteArray> StoreWriter::read(const QString& path) const
{
    const QString file = absolute(path);
    Encoder encode;
    {
        const QMutexLocker lock(&_mutex);
        const auto pending = _pending.constFind(file);
        if (pending != _pending.cend() && !pending->encode)
            return pending->bytes;
        if (pending != _pending.cend())
            encode = pending->encode;
    }
    // Outside the lock, so that the writer goes on meanwhile. Bytes that cannot be made will not be
    // written either: the file keeps what it holds.
    if (encode) {
        if (auto bytes = encode())
            return bytes;
    }
    QFile input(file);
    if (!input.open(QFile::ReadOnly))
        return std::nullopt;
    return input.readAll();
}

void StoreWriter::flush()
{
    if (QThread::currentThread() == &_thread)
        return;
    QMetaObject::invokeMethod(
        _worker, [] {}, Qt::BlockingQueuedConnection);
}

void StoreWriter::whenDone(QObject* context, std::function<void()> done)
{
    // The jobs before it report through this object's queue as well, so theirs come first.
    const Done finished = onAppThread(context, [done = std::move(done)](bool) { done(); });
    run([finished] { finished(true); });
}

StoreWriter::Done StoreWriter::onAppThread(QObject* context, std::function<void(bool)> done)
{
    if (!done)
        return [](bool) {};
    const QPointer<QObject> receiver(context);
    return [this, receiver, done = std::move(done)](bool result) {
        // Through this object, which lives on the app thread, so that `receiver` is checked there.
        QMetaObject::invokeMethod(
            this,
            [receiver, done, result] {
                if (receiver)
                    done(result);
            },
            Qt::QueuedConnection);
    };
}

void StoreWriter::report(const QList<Done>& done, bool written)
{
    for (const Done& function : done) {
        if (function)
            function(written);
    }
}

void StoreWriter::run(std::function<void()> job)
{
    QMetaObject::invokeMethod(_worker, std::move(job), Qt::QueuedConnection);
}

void StoreWriter::carryOut(const QString& path, quint64 number)
{
    Pending pending;
    {
        const QMutexLocker lock(&_mutex);
        const auto it = _pending.constFind(path);
        // A later job carries a newer content, or a folder removal took this one.
        if (it == _pending.cend() || it->number != number)
            return;
        pending = *it;
    }

    bool done = true;
    QString error;
    if (pending.removes()) {
        QFile file(path);
        done = !file.exists() || file.remove();
        error = file.errorString();
    } else if (pending.encode && !(pending.bytes = pending.encode())) {
        done = false;
        error = "the value has no stored form";
    } else {
        QSaveFile file(path);
        // Flushed before the commit: a commit whose own flush fails, on a full disk, still puts what
        // little reached the disk in place of the file and reports success.
        done = file.open(QFile::WriteOnly)
               && (pending.access != Access::OwnerOnly
                   || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
               && file.write(*pending.bytes) == pending.bytes->size() && file.flush() && file.commit();
        if (!done) {
            error = file.errorString();
            file.cancelWriting();
        }
    }

    QList<Done> waiting;
    {
        const QMutexLocker lock(&_mutex);
        const auto it = _pending.constFind(path);
        if (it != _pending.cend() && it->number == number) {
            waiting = it->done;
            _pending.erase(it);
        }
    }
    if (!done) {
        trace(QString("Could not write %1: %2").arg(path, error));
        emit failed(path);
    }
    report(waiting, done);
}
