/*
 * Sends forms through FormPost to a LoopbackServer in the same process and checks both what
 * arrives there and what the sender reports. The server's handlers run on its own threads, while
 * the post and its TransferLog belong to the test's thread, which waits with ASSERT_SOON. Whatever
 * a handler captures by reference is declared before the server, so that it outlives the server's
 * threads. Tests that need a half-sent answer let the handler wait in hold() and move it on with
 * release().
 */
#include "LoopbackServer.h"
#include "TransferLog.h"
#include "platform/net/NetworkAccessManager.h"
#include "support/Test.h"

#include <QByteArray>
#include <QTcpServer>

using testing::ElementsAre;

namespace {

/// What a form handler of the server read from one post.
struct Received
{
    std::vector<std::string> names;
    std::string password;
};

// Splits at "&" before anything is decoded, so an "&" inside a value must have been sent as "%26"
// or it shows up as an extra name. "username=anna&password=a%26b" gives two names,
// "username=anna&password=a&b" would give three.
std::vector<std::string> fieldNames(const std::string& body)
{
    std::vector<std::string> names;
    for (const QByteArray& field : QByteArray::fromStdString(body).split('&'))
        names.push_back(field.left(field.indexOf('=')).toStdString());
    return names;
}

QUrl refusingUrl()
{
    // With no port given, the system picks a free one. It has to be read before close(), since a
    // closed server reports port 0; after that nothing here listens on it, and a connection is
    // refused.
    QTcpServer closed;
    EXPECT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    return QUrl(QString("http://127.0.0.1:%1/login").arg(port));
}

} // namespace

TEST(FormPost, EveryCharacterOfAPasswordArrivesUnchangedAndTheFieldsInTheirOrder)
{
    // Each entry has characters that a form encodes or that a decoder might take for an encoding.
    // "%2B%zz%" must leave with its percent signs written as "%25": sent as it stands, its "%2B"
    // would reach the handler as "+". Likewise a bare "+" would arrive as a space.
    const QStringList passwords{"a+b&c d%41=é€\"'\n",
                                "+",
                                "%",
                                "%2B%zz%",
                                " leading and trailing ",
                                "&=&=",
                                "?#[]@!$()*,;/:",
                                "\r\n\t\\",
                                "ÄÖÜß Ελλάδα 日本 😀",
                                "~-._",
                                "%u0041",
                                ""};
    // Handlers write to `received` on a thread of the server and the checks read it on the test's
    // thread, so both take this lock.
    std::mutex mutex;
    std::vector<Received> received;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Post("/api/structure", [&](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // The names come from the raw body and the password from the server's own form
            // decoding, so that order and encoding are checked independently.
            received.push_back({fieldNames(request.body), request.get_param_value("password")});
            response.set_content("{}", "application/json");
        });
    });
    NetworkAccessManager network;

    for (const QString& password : passwords) {
        FormPost post(&network);
        TransferLog log(&post);
        post.send(server.url("/api/structure"),
                  {{"username", "anna"}, {"password", password}, {"lang", "de"}});
        // The next post starts after this one has ended, which keeps `received` in the order of
        // `passwords`. The comparison by index below relies on that.
        ASSERT_SOON(log.ended());
        ASSERT_EQ(log.events.last(), "completed") << password.toStdString();
    }

    const std::lock_guard lock(mutex);
    // Fatal, because received[i] would read past the end if a post had not arrived.
    ASSERT_EQ(received.size(), size_t(passwords.size()));
    for (qsizetype i = 0; i < passwords.size(); ++i) {
        EXPECT_EQ(QString::fromStdString(received[i].password), passwords[i]);
        EXPECT_THAT(received[i].names, ElementsAre("username", "password", "lang"));
    }
}

TEST(FormPost, ReportsTheStatusFirstThenProgressThenTheWholeBody)
{
    // Running numbers, so that a lost, repeated or swapped piece changes the text. The loop stops
    // at the first number that reaches the limit: "51851," brings the answer to 300002 bytes.
    std::string answer;
    for (int i = 0; answer.size() < 300000; ++i)
        answer += std::to_string(i) + ',';
    std::string contentType;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Post("/api/structure", [&](const httplib::Request& request, httplib::Response& response) {
            contentType = request.get_header_value("Content-Type");
            response.set_content(answer, "application/octet-stream");
        });
    });
    NetworkAccessManager network;
    FormPost post(&network);
    TransferLog log(&post);

    post.send(server.url("/api/structure"), {{"username", "anna"}});

    ASSERT_SOON(log.ended());
    // However many pieces the 300002 bytes arrive in, the log is expected to hold a single
    // "progress" between the status and the end.
    EXPECT_THAT(log.events, ElementsAre("status 200", "progress", "completed"));
    EXPECT_EQ(log.body.toStdString(), answer);
    EXPECT_EQ(log.received, qint64(answer.size()));
    EXPECT_EQ(log.expected, qint64(answer.size()));
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_FALSE(post.isRunning());
}

// A status other than success is reported before the failure; a refused connection has no status
// to report, so its log holds the failure alone.
TEST(FormPost, FailsOnAnErrorStatusARedirectOrARefusedConnection)
{
    LoopbackServer server([](httplib::Server& routes) {
        routes.Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            // The body claims success, yet the status alone must decide that the post failed.
            response.status = 500;
            response.set_content(R"({"success": true})", "application/json");
        });
        routes.Post("/moved", [](const httplib::Request&, httplib::Response& response) {
            // Without a status of its own, set_redirect() answers 302.
            response.set_redirect("/broken");
        });
    });
    NetworkAccessManager network;
    const struct
    {
        QUrl url;
        QStringList events;
    } cases[] = {
        {server.url("/broken"), {"status 500", "failed HttpStatus"}},
        {server.url("/moved"), {"status 302", "failed HttpStatus"}},
        {refusingUrl(), {"failed Connection"}},
    };

    for (const auto& [url, events] : cases) {
        FormPost post(&network);
        TransferLog log(&post);
        post.send(url, {{"username", "anna"}, {"password", "secret"}});
        ASSERT_SOON(log.ended());
        EXPECT_EQ(log.events, events) << url.toString().toStdString();
        // The error text may end up in front of a user or in a log, so it must not repeat a value
        // of the form.
        EXPECT_FALSE(log.error->text.contains("secret"));
    }
    // The redirect was not followed.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(FormPost, TimesOutWhenNothingArrivesForTheIdleTime)
{
    // From here on time passes through advance() alone, so the idle time is tested to the
    // millisecond without waiting for it.
    Clock::instance()->freeze();
    // The handler needs the server it belongs to, which is still being built when the routes are
    // added. The pointer is set before the first post, and so before the handler can run.
    LoopbackServer* serving = nullptr;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Post("/api/structure", [&](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [&](size_t, httplib::DataSink& sink) {
                                                      // The status line goes out before the provider is
                                                      // asked for data, so the test can see "status 200"
                                                      // while the body is still held back.
                                                      serving->hold(1);
                                                      sink.write("[1,", 3);
                                                      // The test never releases step 2. The server's
                                                      // destructor lets the handler go, after the post and
                                                      // its log are gone.
                                                      serving->hold(2);
                                                      sink.done();
                                                      return true;
                                                  });
        });
    });
    serving = &server;
    NetworkAccessManager network;
    FormPost post(&network);
    TransferLog log(&post);

    post.send(server.url("/api/structure"), {{"username", "anna"}});
    ASSERT_SOON(log.events.contains("status 200"));
    // This wait lies between the status and the first bytes. Together with the next one it exceeds
    // IDLE_TIMEOUT, so a timer that the three bytes did not restart would fail the post too early.
    Clock::instance()->advance(200000ms);
    server.release(1);
    ASSERT_SOON(log.received == 3);
    // Counted from the last bytes, not from the start.
    Clock::instance()->advance(HttpTransfer::IDLE_TIMEOUT - 1ms);
    // Gives a timeout that came due too early the chance to show before the post is found still
    // running.
    runPendingEvents();
    EXPECT_TRUE(post.isRunning());
    Clock::instance()->advance(1ms);

    // Checked without waiting: the failure must have been reported by the time advance() returns.
    EXPECT_THAT(log.events, ElementsAre("status 200", "progress", "failed TimedOut"));
    EXPECT_FALSE(post.isRunning());
}

TEST(FormPost, SaysNothingMoreOnceCancelled)
{
    // Set on a thread of the server and polled on the test's, hence atomic.
    std::atomic<bool> answered = false;
    LoopbackServer* serving = nullptr;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Post("/api/structure", [&](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [&](size_t, httplib::DataSink& sink) {
                                                      sink.write("[1,", 3);
                                                      serving->hold(1);
                                                      // Set before the write, so that it becomes true even
                                                      // if the cancelled connection no longer takes the
                                                      // bytes.
                                                      answered = true;
                                                      sink.write("2]", 2);
                                                      sink.done();
                                                      return true;
                                                  });
        });
    });
    serving = &server;
    NetworkAccessManager network;
    FormPost post(&network);
    TransferLog log(&post);
    // Cancels from within the post's own signal. The first three bytes may already have arrived by
    // then, and must still not be reported as progress.
    QObject::connect(&post, &FormPost::httpStatus, &post, [&] { post.cancel(); });

    post.send(server.url("/api/structure"), {{"username", "anna"}});
    ASSERT_SOON(!log.events.isEmpty());
    // Released after the status was seen, and so after the cancel, which makes "2]" data that is
    // sent to a cancelled post.
    server.release(1);
    ASSERT_SOON(answered);
    // Time for whatever the server still sends to arrive.
    EXPECT_FALSE(waitUntil([&] { return log.events.size() > 1; }, 200ms));

    EXPECT_THAT(log.events, ElementsAre("status 200"));
    EXPECT_FALSE(post.isRunning());
}
