#include "platform/net/HttpTransfer.h"

#include <QSslError>

HttpTransfer::HttpTransfer(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , _network(network)
{}

HttpTransfer::~HttpTransfer()
{
    releaseReply();
}

void HttpTransfer::cancel()
{
    ++_run;
    releaseReply();
    discard();
}

void HttpTransfer::watch(QNetworkReply* reply)
{
    releaseReply();
    ++_run;
    _reply = reply;
    _received = 0;
    _certificateErrors.clear();
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        restartIdleTime();
        onHeaders();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        restartIdleTime();
        readBody();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { restartIdleTime(); });
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts.append(error.errorString());
        _certificateErrors = texts.join("; ");
    });
    connect(reply, &QNetworkReply::finished, this, [this] {
        _idle.stop();
        onFinished();
    });
    restartIdleTime();
}

void HttpTransfer::releaseReply()
{
    _idle.stop();
    if (!_reply)
        return;
    QNetworkReply* reply = _reply;
    _reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    // Deleting it closes its connection. Not at once: this may run inside one of its signals, and an
    // abort there makes it report a second error.
    reply->deleteLater();
}

void HttpTransfer::fail(const NetError& error)
{
    cancel();
    emit failed(error);
}

std::optional<NetError> HttpTransfer::errorOf(QNetworkReply* reply) const
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300)) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return NetError{NetFailure::HttpStatus, QStringLiteral("HTTP %1 %2").arg(status.toInt()).arg(reason)};
    }
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return std::nullopt;
    case QNetworkReply::SslHandshakeFailedError:
        return NetError{NetFailure::Certificate,
                        _certificateErrors.isEmpty() ? reply->errorString() : _certificateErrors};
    default:
        return NetError{NetFailure::Connection, reply->errorString()};
    }
}

bool HttpTransfer::reportStatus(int status)
{
    const quint64 run = _run;
    emit httpStatus(status);
    if (run != _run)
        return false;
    if (const std::optional<NetError> error = errorOf(_reply)) {
        // The body of a failure is of no use.
        fail(*error);
        return false;
    }
    return true;
}

void HttpTransfer::readBody()
{
    QNetworkReply* reply = _reply;
    const QByteArray bytes = reply->readAll();
    if (bytes.isEmpty())
        return;
    _received += bytes.size();
    onBody(bytes);
    if (reply != _reply)
        return;
    // Qt's own progress signal is held back to one in 100 ms, and its total counts compressed bytes.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool asSent = !reply->hasRawHeader("Content-Encoding")
                        || reply->rawHeader("Content-Encoding").compare("identity", Qt::CaseInsensitive) == 0;
    emit progress(_received, length.isValid() && asSent ? std::optional(length.toLongLong()) : std::nullopt);
}

void HttpTransfer::restartIdleTime()
{
    _idle.start(IDLE_TIMEOUT, [this] {
        fail({NetFailure::TimedOut, QStringLiteral("Nothing received for %1 ms").arg(IDLE_TIMEOUT.count())});
    });
}
