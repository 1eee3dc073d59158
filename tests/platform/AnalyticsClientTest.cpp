/*
 * Runs the analytics client against a local HTTP server and compares the form fields that arrive
 * with what was configured and sent. The server's handler adds each post to a list under a mutex,
 * and the tests poll copies of that list, because a post arrives some time after the send call has
 * returned. Both tests configure the one shared client instance, and the second needs it to start
 * without an endpoint.
 */
#include "platform/net/AnalyticsClient.h"

#include "LoopbackServer.h"
#include "support/Test.h"

#include <QTcpServer>

namespace {

/// An analytics service that keeps the fields of every post.
class Collector
{
public:
    Collector()
        : _server([this](httplib::Server& routes) {
            routes.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard lock(_mutex);
                _posts.push_back(request.params);
                response.set_header("Connection", "close");
                response.set_content("", "text/plain");
            });
        })
    {}

    QUrl endpoint() const { return _server.url("/collect"); }

    // Copies the list under the lock, so callers can compare it while the handler goes on adding.
    // Each post becomes a plain map with one value per name, so a field posted twice would show
    // only once.
    std::vector<std::map<std::string, std::string>> posts() const
    {
        const std::lock_guard lock(_mutex);
        std::vector<std::map<std::string, std::string>> posts;
        for (const httplib::Params& params : _posts)
            posts.emplace_back(params.begin(), params.end());
        return posts;
    }

private:
    mutable std::mutex _mutex;
    std::vector<httplib::Params> _posts;
    // Declared last, so it is built after the mutex and the list that its handler uses and
    // destroyed before them.
    LoopbackServer _server;
};

} // namespace

TEST(AnalyticsClient, PostsEventsAndPageViewsToTheEndpoint)
{
    const Collector collector;
    AnalyticsClient* analytics = AnalyticsClient::instance();
    analytics->configure({.endpoint = collector.endpoint(),
                          .trackingId = "KS-1234",
                          .clientId = "device-7",
                          .appId = "com.kestrova",
                          .appVersion = "1.2.3",
                          .language = "de",
                          .screenSize = {2048, 1536},
                          .colorDepth = 24});

    analytics->sendEvent({.category = "app", .action = "view", .label = "content 42", .value = 7});
    // Waiting for the first post before sending the second fixes their order, which the indexes 0
    // and 1 below depend on.
    ASSERT_SOON(collector.posts().size() == 1);
    analytics->sendPageView("/krv/view/content 42");
    ASSERT_SOON(collector.posts().size() == 2);

    const std::map<std::string, std::string> device{{"trackingId", "KS-1234"}, {"clientId", "device-7"},
                                                    {"appId", "com.kestrova"}, {"appVersion", "1.2.3"},
                                                    {"language", "de"},        {"screenSize", "2048x1536"},
                                                    {"colorDepth", "24"}};
    auto event = device;
    event.insert({{"type", "event"},
                  {"category", "app"},
                  {"action", "view"},
                  {"label", "content 42"},
                  {"value", "7"}});
    auto pageView = device;
    pageView.insert({{"type", "pageView"}, {"path", "/krv/view/content 42"}});
    EXPECT_EQ(collector.posts()[0], event);
    EXPECT_EQ(collector.posts()[1], pageView);
}

TEST(AnalyticsClient, SendsNothingWithoutAnEndpointAndNeverFailsItsCaller)
{
    const Collector collector;
    AnalyticsClient* analytics = AnalyticsClient::instance();
    EXPECT_FALSE(analytics->settings().endpoint);

    analytics->sendEvent({.category = "app", .action = "login", .label = "before"});
    analytics->configure({.endpoint = collector.endpoint()});
    analytics->sendEvent({.category = "app", .action = "login", .label = "after"});
    ASSERT_SOON(!collector.posts().empty());
    // This passes only if 200 ms go by without a second post. Together with the label check, it
    // shows that the event sent before the configuration was dropped, not queued for later.
    EXPECT_FALSE(waitUntil([&] { return collector.posts().size() > 1; }, 200ms));
    EXPECT_EQ(collector.posts()[0].at("label"), "after");

    // Listening without a port number makes the system pick a free one. The number has to be read
    // before close(), and afterwards nothing listens there, so the post is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    analytics->configure({.endpoint = QUrl(QString("http://127.0.0.1:%1/collect").arg(closed.serverPort()))});
    closed.close();
    analytics->sendEvent({.category = "app", .action = "login", .label = "refused"});
    ASSERT_SOON(tracedLines().join('\n').contains("Analytics not sent"));
}
