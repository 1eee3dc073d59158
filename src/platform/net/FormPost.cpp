#include "platform/net/FormPost.h"

#include <QNetworkRequest>

FormPost::FormPost(QNetworkAccessManager* network, QObject* parent)
    : HttpTransfer(network, parent)
{}

void FormPost::send(const QUrl& url, const FormFields& fields)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    _statusReported = false;
    _body.clear();
    watch(network()->post(request, fields.encoded()));
}

void FormPost::onHeaders()
{
    announceStatus();
}

void FormPost::onBody(const QByteArray& bytes)
{
    if (announceStatus())
        _body += bytes;
}

void FormPost::onFinished()
{
    // A short answer may end without its headers having been announced on their own.
    QNetworkReply* ended = reply();
    if (!announceStatus())
        return;
    readBody();
    if (reply() != ended)
        return;
    if (const std::optional<NetError> error = errorOf(ended)) {
        fail(*error);
        return;
    }
    const QByteArray body = std::exchange(_body, {});
    releaseReply();
    emit completed(body);
}

void FormPost::discard()
{
    _body.clear();
}

bool FormPost::announceStatus()
{
    const QVariant status = reply()->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (_statusReported || !status.isValid())
        return true;
    _statusReported = true;
    return reportStatus(status.toInt());
}
