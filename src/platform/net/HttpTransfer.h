#pragma once

#include "platform/Timer.h"
#include "platform/net/NetError.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <optional>

/// What a form post and a download share: one request at a time, its status reported before its
/// body, progress, the idle time-out and a cancel after which nothing more is heard.
///
/// A handler of these signals may cancel or start the transfer again; to delete it, use deleteLater.
class HttpTransfer : public QObject
{
    Q_OBJECT

public:
    /// How long the app's requests wait for the server to send anything.
    static constexpr Clock::Duration IDLE_TIMEOUT = 300000ms;

    ~HttpTransfer() override;

    bool isRunning() const { return _reply != nullptr; }
    /// Abandons the transfer; no signal of it follows.
    void cancel();

signals:
    /// The status of the answer, once, before any of its body.
    void httpStatus(int status);
    /// Bytes of the body received so far, and the length that the server announced, if it did.
    void progress(qint64 received, std::optional<qint64> expected);
    void failed(const NetError& error);

protected:
    HttpTransfer(QNetworkAccessManager* network, QObject* parent);

    QNetworkAccessManager* network() const { return _network; }
    QNetworkReply* reply() const { return _reply; }

    /// Follows `reply` in place of the one before; the idle time starts now.
    void watch(QNetworkReply* reply);
    /// Lets go of the current reply without a word, and keeps the transfer's other state.
    void releaseReply();
    /// Ends the transfer with `error`.
    void fail(const NetError& error);
    /// The failure that the ended reply stands for, if any.
    std::optional<NetError> errorOf(QNetworkReply* reply) const;

    /// Emits `httpStatus`, and fails unless it is a success. False when the transfer has failed or a
    /// handler has cancelled or restarted it meanwhile.
    bool reportStatus(int status);
    /// Hands what has arrived of the body to `onBody` and reports progress. A kind of transfer calls it
    /// once more when the reply ends, for the last bytes.
    void readBody();

    // What a kind of transfer does at each step of its reply.
    virtual void onHeaders() = 0;
    virtual void onBody(const QByteArray& bytes) = 0;
    virtual void onFinished() = 0;
    /// The transfer is cancelled or has failed: drop what it has gathered.
    virtual void discard() {}

private:
    void restartIdleTime();

    QNetworkAccessManager* _network;
    QPointer<QNetworkReply> _reply;
    Timer _idle;
    qint64 _received = 0;
    QString _certificateErrors;
    /// Counts the transfers begun, so that a step can tell whether a handler has started another.
    quint64 _run = 0;
};
