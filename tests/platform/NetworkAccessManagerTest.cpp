/*
 * Checks how NetworkAccessManager reaches names under localhost and which certificates it accepts,
 * with servers that listen on 127.0.0.1. The first test sends plain requests and reads the Host
 * headers the server noted. The second posts a form over HTTPS before and after the certificates
 * are trusted, and takes an empty request list as proof that nothing was sent to a refused server.
 */
#include "platform/net/NetworkAccessManager.h"

#include "LoopbackServer.h"
#include "TransferLog.h"
#include "support/Test.h"

#include <QNetworkReply>
#include <QSslConfiguration>

using testing::ElementsAre;

TEST(NetworkAccessManager, SendsNamesUnderLocalhostToLoopbackWithTheirOwnHostHeader)
{
    LoopbackServer server([](httplib::Server& routes) {
        routes.Get(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("here", "text/plain");
        });
    });
    NetworkAccessManager network;

    std::vector<std::string> hosts;
    // QUrl writes host names in lower case, so "CDN.Localhost" is expected back as
    // "cdn.localhost".
    for (const QString host : {"login.localhost", "CDN.Localhost", "localhost", "127.0.0.1"}) {
        // A plain request, as a picture of the user interface makes one.
        QNetworkReply* reply = network.get(QNetworkRequest(server.url("/avatar.png", host)));
        // One request ends before the next starts, so the noted hosts have the order of this list.
        ASSERT_SOON(reply->isFinished());
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << host.toStdString();
        EXPECT_EQ(reply->readAll(), "here");
        reply->deleteLater();
    }

    for (const LoopbackServer::Request& request : server.requests())
        hosts.push_back(request.host);
    const std::string port = ":" + std::to_string(server.port());
    EXPECT_THAT(hosts, ElementsAre("login.localhost" + port, "cdn.localhost" + port, "localhost" + port,
                                   "127.0.0.1" + port));
}

TEST(NetworkAccessManager, RefusesAServerWhoseCertificateIsNotTrustedOrNamesAnotherHost)
{
    const TestCertificate login("login.localhost");
    const TestCertificate other("other.localhost");
    std::string password;
    // Both servers get the same handler, so that they differ in their certificate alone.
    const auto routes = [&](httplib::Server& routes) {
        routes.Post("/api/structure", [&](const httplib::Request& request, httplib::Response& response) {
            password = request.get_param_value("password");
            response.set_content("{}", "application/json");
        });
    };
    LoopbackServer server(routes, login.server());
    LoopbackServer impostor(routes, other.server());
    NetworkAccessManager network;
    const auto post = [&](const QUrl& url) {
        FormPost post(&network);
        TransferLog log(&post);
        post.send(url, {{"username", "anna"}, {"password", "a+b&c"}});
        // Not ASSERT_SOON, since a fatal assertion cannot leave a function that returns a value.
        EXPECT_TRUE(waitUntil([&] { return log.ended(); }));
        return log.events;
    };

    EXPECT_THAT(post(server.url("/api/structure", "login.localhost", "https")),
                ElementsAre("failed Certificate"));
    // The handshake failed before any HTTP was sent, so neither the address nor the password
    // reached the server.
    EXPECT_TRUE(server.requests().empty());

    // Once the certificates are trusted, the same server is reached, but not one that shows another
    // host's certificate.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The impostor's certificate is trusted as well. Its refusal below can then come only from the
    // name, "other.localhost" instead of "login.localhost".
    trusting.addCaCertificates(QSslCertificate::fromData(login.pem() + other.pem()));
    QSslConfiguration::setDefaultConfiguration(trusting);
    // A connection that Qt keeps for the next request would keep the configuration it was made with.
    network.clearConnectionCache();
    EXPECT_THAT(post(server.url("/api/structure", "login.localhost", "https")),
                ElementsAre("status 200", "progress", "completed"));
    EXPECT_EQ(password, "a+b&c");
    EXPECT_THAT(post(impostor.url("/api/structure", "login.localhost", "https")),
                ElementsAre("failed Certificate"));
    EXPECT_TRUE(impostor.requests().empty());
}
