#pragma once

#include <QNetworkAccessManager>

/// Makes every HTTP request of the app, pictures included. Names under "localhost" go to loopback
/// (RFC 6761), which the system's resolver does not do for "login.localhost": the request is sent to
/// 127.0.0.1 at the same port, with the original name in its Host header and as the name that the
/// server's certificate must show.
///
/// Qt follows the redirects of a plain request without coming back here, so a redirect to another name
/// under "localhost" reaches nothing; one on the same name works. `FileDownload` follows its redirects
/// itself, and each is routed.
class NetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit NetworkAccessManager(QObject* parent = nullptr);

    /// The one of the app's thread. A thread of its own, such as one that loads pictures, makes one.
    static NetworkAccessManager* instance();

    /// Whether requests to this address are sent to loopback.
    static bool isLoopbackName(const QUrl& url);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};
