#pragma once

#include "platform/net/FormFields.h"
#include "platform/net/HttpTransfer.h"

/// One form-encoded HTTP POST at a time, past the response cache, whose answer is read whole.
///
/// The fields are never traced: a caller that writes a line for the request leaves out its secrets.
/// Redirects are not followed, so that no field goes where the caller did not send it; a redirect
/// fails like any status other than success.
class FormPost : public HttpTransfer
{
    Q_OBJECT

public:
    explicit FormPost(QNetworkAccessManager* network, QObject* parent = nullptr);

    /// Posts `fields` to `url`, in place of a post still running.
    void send(const QUrl& url, const FormFields& fields);

signals:
    /// The whole body of a successful answer, after `httpStatus`.
    void completed(const QByteArray& body);

protected:
    void onHeaders() override;
    void onBody(const QByteArray& bytes) override;
    void onFinished() override;
    void discard() override;

private:
    /// Reports the status once it is known. False when a handler has cancelled or restarted the post.
    bool announceStatus();

    bool _statusReported = false;
    QByteArray _body;
};
