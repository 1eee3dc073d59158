#pragma once

#include "platform/net/HttpTransfer.h"

#include <QTemporaryFile>

#include <memory>

/// Streams the body of one HTTP GET at a time into a file, past the response cache, following
/// redirects. The bytes go to a temporary file beside the target; only a complete, successful download
/// takes the target's place, in one step. A failed or cancelled one leaves the target as it was.
///
/// The file is not synced to the disk on its own, which would cost more than a small download: whoever
/// relies on it after a crash syncs the volume first (FileSystem::syncVolume).
class FileDownload : public HttpTransfer
{
    Q_OBJECT

public:
    static constexpr int MAX_REDIRECTS = 10;
    /// Bytes held in memory between the network and the file: a large file costs no more memory.
    static constexpr qint64 READ_BUFFER_SIZE = 4 << 20;

    explicit FileDownload(QNetworkAccessManager* network, QObject* parent = nullptr);

    /// Fetches `url` into the file `target`, in place of a download still running. The download is
    /// complete when the body has the length that the server announced and at least `minimumSize`
    /// bytes. A target that cannot be written fails before this returns.
    void start(const QUrl& url, const QString& target, qint64 minimumSize = 0);

signals:
    /// The file is in place.
    void completed();

protected:
    void onHeaders() override;
    void onBody(const QByteArray& bytes) override;
    void onFinished() override;
    void discard() override;

private:
    void request(const QUrl& url);
    void failToWrite();

    /// Hidden, beside the target: a name that no server file may take.
    std::unique_ptr<QTemporaryFile> _file;
    QString _target;
    /// Where the current request went, as asked, so that a relative redirect keeps its host name.
    QUrl _url;
    int _redirectsLeft = 0;
    qint64 _minimumSize = 0;
    qint64 _written = 0;
    bool _statusReported = false;
};
