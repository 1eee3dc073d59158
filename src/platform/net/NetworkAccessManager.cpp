#include "platform/net/NetworkAccessManager.h"

#include <QNetworkRequest>

namespace {

const QString LOOPBACK = QStringLiteral("127.0.0.1");

QNetworkRequest routed(const QNetworkRequest& request)
{
    const QUrl& url = request.url();
    if (!NetworkAccessManager::isLoopbackName(url))
        return request;

    QNetworkRequest result(request);
    QUrl target(url);
    target.setHost(LOOPBACK);
    result.setUrl(target);
    if (!result.hasRawHeader("Host")) {
        const QString port = url.port() == -1 ? QString() : QStringLiteral(":%1").arg(url.port());
        result.setRawHeader("Host", (url.host(QUrl::FullyEncoded) + port).toUtf8());
    }
    if (url.scheme() == QLatin1String("https"))
        result.setPeerVerifyName(url.host());
    // HTTP/2 takes the name from the address, not from the Host header.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return result;
}

} // namespace

NetworkAccessManager::NetworkAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{}

NetworkAccessManager* NetworkAccessManager::instance()
{
    // Never destroyed: requests may still end while the program does.
    static auto* manager = new NetworkAccessManager;
    return manager;
}

bool NetworkAccessManager::isLoopbackName(const QUrl& url)
{
    const QString host = url.host();
    return host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost"));
}

QNetworkReply* NetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                   QIODevice* outgoingData)
{
    return QNetworkAccessManager::createRequest(operation, routed(request), outgoingData);
}
