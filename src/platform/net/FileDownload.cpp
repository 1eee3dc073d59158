/*
 * Runs a download from request to finished file. Headers either lead to a further request, for a
 * redirect, or settle the final status; body bytes then go to a temporary file and are counted. At
 * the end the count is checked, the file flushed and closed, and then renamed to the target.
 * Handlers can replace or end the current reply, so the code checks for that after calling them.
 */
#include "platform/net/FileDownload.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>

#include <filesystem>
#include <system_error>

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

FileDownload::FileDownload(QNetworkAccessManager* network, QObject* parent)
    : HttpTransfer(network, parent)
{}

void FileDownload::start(const QUrl& url, const QString& target, qint64 minimumSize)
{
    cancel();
    _redirectsLeft = MAX_REDIRECTS;
    _minimumSize = minimumSize;
    _written = 0;
    _statusReported = false;
    _target = target;
    const QFileInfo info(target);
    // Lies in the target's own folder, so that the rename at the end stays within one file system.
    // Qt replaces the XXXXXX with characters that make the name unique.
    _file = std::make_unique<QTemporaryFile>(info.dir().filePath('.' + info.fileName() + ".XXXXXX"));
    if (!_file->open()) {
        failToWrite();
        return;
    }
    request(url);
}

void FileDownload::request(const QUrl& url)
{
    _url = url;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Followed here, so that each address goes through the manager's routing again.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The file is stored as sent, and its length can be held against the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = network()->get(request);
    // With a limit set, Qt stops taking data from the connection while the buffer is full, so a
    // slow disk slows the transfer down.
    reply->setReadBufferSize(READ_BUFFER_SIZE);
    watch(reply);
}

void FileDownload::onHeaders()
{
    const QVariant status = reply()->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (_statusReported || !status.isValid())
        return;

    const QUrl location = QUrl::fromEncoded(reply()->rawHeader("Location"));
    // A redirect status without a usable Location is treated as the final answer.
    if (isRedirect(status.toInt()) && location.isValid() && !location.isEmpty()) {
        // The count is compared before it is lowered: starting at 10, ten redirects are followed
        // and the eleventh fails.
        if (_redirectsLeft-- == 0)
            fail({NetFailure::HttpStatus, QStringLiteral("More than %1 redirects").arg(MAX_REDIRECTS)});
        else
            request(_url.resolved(location));
        return;
    }

    _statusReported = true;
    reportStatus(status.toInt());
}

void FileDownload::onBody(const QByteArray& bytes)
{
    if (!_statusReported) {
        // Only the body of the final answer goes to the file.
        onHeaders();
        // Drops the body of a redirect, and also stops if the transfer was ended while the status
        // was being reported.
        if (!_statusReported || !isRunning())
            return;
    }
    if (_file->write(bytes) != bytes.size()) {
        failToWrite();
        return;
    }
    _written += bytes.size();
}

void FileDownload::onFinished()
{
    // Remembered because the calls below may start another request or fail; a different current
    // reply then means that this one no longer decides the outcome.
    QNetworkReply* ended = reply();
    onHeaders();
    if (reply() != ended)
        return;
    readBody();
    if (reply() != ended)
        return;

    // A body cut short by the server is told apart from a connection that failed before it began.
    const QVariant announced = ended->header(QNetworkRequest::ContentLengthHeader);
    // The larger of the two lengths counts. With 1000 announced, no minimum and 600 written, the
    // download fails as "600 of 1000 bytes received".
    const qint64 expected = std::max(announced.isValid() ? announced.toLongLong() : 0, _minimumSize);
    const std::optional<NetError> error = errorOf(ended);
    // Other kinds of error keep their own report even when the body is short, and so does a
    // connection that failed before any final status.
    if (_statusReported && _written < expected && (!error || error->kind == NetFailure::Connection)) {
        fail({NetFailure::Incomplete, QStringLiteral("%1 of %2 bytes received").arg(_written).arg(expected)});
        return;
    }
    if (error) {
        fail(*error);
        return;
    }
    // Brings out write errors still hidden by buffering, such as a full disk, before the target is
    // touched.
    if (!_file->flush()) {
        failToWrite();
        return;
    }
    _file->close();
    std::error_code renamed;
    // Replaces an existing target, which QFile::rename would refuse to do.
    std::filesystem::rename(QFile::encodeName(_file->fileName()).toStdString(),
                            QFile::encodeName(_target).toStdString(), renamed);
    if (renamed) {
        fail({NetFailure::Disk,
              QStringLiteral("Cannot write %1: %2").arg(_target, QString::fromLocal8Bit(renamed.message()))});
        return;
    }
    // Switched off only after the rename, so that on the failure paths above the temporary file is
    // still removed with its object.
    _file->setAutoRemove(false);
    _file.reset();
    // Let go before the signal, so that a listener can start the next download from its handler.
    releaseReply();
    emit completed();
}

void FileDownload::discard()
{
    // Its temporary file goes with it.
    _file.reset();
}

void FileDownload::failToWrite()
{
    // The message is put together before fail runs, while the file that holds the error text still
    // exists.
    fail({NetFailure::Disk, QStringLiteral("Cannot write %1: %2").arg(_target, _file->errorString())});
}
