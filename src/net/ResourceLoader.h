#pragma once

#include "core/FileRecord.h"
#include "platform/net/FileDownload.h"

#include <QObject>

#include <optional>

/// Downloads one file resource at a time into the user folder, under the name that its hash and
/// extension make, and checks it against the size that the record declares. The bytes reach that name
/// only once the whole file has arrived, so a crash, a full disk or a broken connection never leaves a
/// part of it there. Every attempt starts at byte 0. One loader serves one file after the other.
class ResourceLoader : public QObject
{
    Q_OBJECT

public:
    explicit ResourceLoader(QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);

    /// Starts the download of `resource`, in place of the one running. With none, or with a name that
    /// would not stay a plain file of the user folder, it fails at once, but reports it only once the
    /// caller has returned to the event loop.
    void load(const std::optional<FileRecord>& resource);
    /// Stops the download; nothing is reported afterwards. With `deleteFile` the target goes too.
    void close(bool deleteFile = false);
    /// Stops a running download and forgets what it received; `unpause` starts it again from byte 0.
    void pause();
    void unpause();

    const std::optional<FileRecord>& resource() const { return _resource; }
    /// The target's path; empty when the record names no safe file.
    const QString& file() const { return _file; }
    bool isLoading() const { return _isLoading; }
    bool isPaused() const { return _isPaused; }
    /// Bytes received in the current attempt.
    qint64 bytesLoaded() const { return _bytesLoaded; }
    /// The declared size of the record, 0 when it declares none.
    qint64 size() const { return _resource ? _resource->size() : 0; }

    /// Where the server has the file: the page templates under the login address, every other file
    /// under the CDN address without the first "filestorage/" of its relative url.
    static QUrl addressOf(const FileRecord& resource);
    static bool isTemplateKey(const QString& key);

signals:
    /// Bytes just received.
    void progress(qint64 bytes);
    void complete(const FileRecord& resource);
    /// With the record, or none when there was no record to load.
    void error(const std::optional<FileRecord>& resource);

private:
    void fail(const QString& reason);
    void finish();
    void deleteTarget() const;

    FileDownload _download;
    std::optional<FileRecord> _resource;
    QString _file;
    QUrl _address;
    bool _isLoading = false;
    bool _isPaused = false;
    qint64 _bytesLoaded = 0;
    /// Counts the attempts, so that a failure reported later belongs to the attempt that made it.
    quint64 _attempt = 0;
};
