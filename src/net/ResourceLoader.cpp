/*
 * Fetches one file at a time to a path in the user folder and reports its end with `complete` or
 * `error`. `load` clears the state of the former file and starts the transfer, whose signals lead
 * to `finish`, to `fail` or, for a status other than 200, straight to `error`. `_attempt` ties a
 * deferred report to the attempt that made it: `close`, which `load` and `pause` go through,
 * raises the number, and a report with an older one is dropped.
 */
#include "net/ResourceLoader.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/net/NetworkAccessManager.h"
#include "platform/system/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ResourceLoader::ResourceLoader(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , _download(network ? network : NetworkAccessManager::instance(), this)
{
    connect(&_download, &HttpTransfer::httpStatus, this, [this](int status) {
        if (status == 200)
            return;
        // A status is no fault of the loader's own; it is not traced.
        const auto record = _resource;
        // The attempt is over before the signal goes out, so a handler can load the next file on
        // this loader at once.
        close(true);
        emit error(record);
    });
    connect(&_download, &HttpTransfer::progress, this, [this](qint64 received, std::optional<qint64>) {
        // `received` counts from the start of the attempt: 1000 and then 2500 give steps of 1000
        // and 1500.
        const qint64 bytes = received - _bytesLoaded;
        _bytesLoaded = received;
        if (bytes > 0)
            emit progress(bytes);
    });
    connect(&_download, &HttpTransfer::failed, this, [this](const NetError& failure) { fail(failure.text); });
    connect(&_download, &FileDownload::completed, this, &ResourceLoader::finish);
}

bool ResourceLoader::isTemplateKey(const QString& key)
{
    static const QSet<QString> keys{"DUMMYRES",   "PDFWRAPPER",   "PDFWORKER",
                                    "HTMLHEADER", "PDFVIEWER",    "HTMLFOOTER",
                                    "URLWRAPPER", "MOVIEWRAPPER", "SLIDEMOVIEWRAPPER"};
    return keys.contains(key);
}

QUrl ResourceLoader::addressOf(const FileRecord& resource)
{
    if (isTemplateKey(resource.key))
        return QUrl(Environment::baseUrl() + resource.url());
    QString path = resource.url();
    // Only one occurrence goes: "a/filestorage/b" becomes "a/b".
    const qsizetype storage = path.indexOf("filestorage/");
    if (storage >= 0)
        path.remove(storage, qsizetype(strlen("filestorage/")));
    return QUrl(Environment::baseUrlCdn() + path);
}

void ResourceLoader::load(const std::optional<FileRecord>& resource)
{
    close();
    _resource = resource;
    _bytesLoaded = 0;
    // Emptied before the name is checked, so that `fail` on a bad name finds no path and deletes
    // nothing.
    _file.clear();
    _address.clear();
    if (!resource) {
        const quint64 attempt = _attempt;
        Clock::instance()->callLater(0ms, this, [this, attempt] {
            if (attempt == _attempt)
                emit error(std::nullopt);
        });
        return;
    }

    const auto name = resource->fileName();
    _address = addressOf(*resource);
    if (!name) {
        fail("The file name of " + resource->key + " is not safe in the user folder");
        return;
    }
    _file = QDir(Cache::userPath()).filePath(*name);
    deleteTarget();
    _isLoading = true;
    // Nothing shorter than the record declares is complete, and an empty body never is.
    _download.start(_address, _file, std::max<qint64>(resource->size(), 1));
}

void ResourceLoader::close(bool deleteFile)
{
    // Raised even when nothing runs, which silences a failure that still waits on the clock.
    ++_attempt;
    _download.cancel();
    if (deleteFile)
        deleteTarget();
    _isLoading = false;
    _isPaused = false;
}

void ResourceLoader::pause()
{
    // A failure that waits to be reported has already ended the loading, so a pause leaves it
    // alone and the error still comes.
    if (_isPaused || !_isLoading)
        return;
    close(true);
    // Set after `close`, which clears it. `_resource` stays, for `unpause` to load again.
    _isPaused = true;
}

void ResourceLoader::unpause()
{
    if (!_isPaused)
        return;
    load(_resource);
}

void ResourceLoader::fail(const QString& reason)
{
    trace(QString("Download failed: %1 (%2)").arg(reason, _address.toString()));
    // The download may not have begun yet: the caller hears of it from the event loop, not from inside
    // its own call.
    const quint64 attempt = ++_attempt;
    _download.cancel();
    deleteTarget();
    _isLoading = false;
    Clock::instance()->callLater(0ms, this, [this, attempt] {
        if (attempt == _attempt) {
            ++_attempt;
            emit error(_resource);
        }
    });
}

void ResourceLoader::finish()
{
    // The size on disk decides: 4999 bytes fail a record of 5000, and a record of size 0 still
    // needs 1 byte.
    if (QFileInfo(_file).size() < std::max<qint64>(size(), 1)) {
        fail(QString("%1 is smaller than its %2 bytes").arg(_file).arg(size()));
        return;
    }
    FileSystem::setExcludedFromBackup(_file, Environment::appId() == Environment::APP_ID_KESTROVA);
    // Copied, since a handler may call `load`, which replaces `_resource` while the signal is
    // still being delivered.
    const FileRecord record = *_resource;
    close();
    emit complete(record);
}

void ResourceLoader::deleteTarget() const
{
    // Only a name that the record made safe is ever touched.
    if (!_file.isEmpty() && QFileInfo::exists(_file))
        QFile::remove(_file);
}
