/*
 * Downloads files from a local HTTP server and checks both the reported events and what is left in
 * the target folder. A TransferLog attached to each download collects its events, and the tests
 * wait on that log before they look at the disk. Handlers that pause in mid-body let a test
 * inspect or cancel a transfer that is half done. The cases cover completion, redirects, short or
 * refused answers, cancelling, a full disk and the response cache.
 */
#include "LoopbackServer.h"
#include "TransferLog.h"
#include "platform/net/NetworkAccessManager.h"
#include "support/Test.h"

#include <QDir>
#include <QNetworkDiskCache>
#include <QNetworkReply>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Makes a repeatable body whose pattern runs 0, 138, 25 and so on, and starts again after 251
// bytes. That period does not line up with power-of-two block sizes, so a lost or swapped block
// changes the comparison.
std::string movieBytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char(i * 7919 % 251);
    return bytes;
}

// Hidden and system entries are included so that a leftover temporary file counts too.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

/// The size of the largest file that the process holds open in `folder`, named or not.
qint64 openFileSizeIn(const QString& folder)
{
    qint64 largest = 0;
    // The closing slash keeps a sibling such as "user2" from matching "user".
    const QByteArray prefix = QFile::encodeName(folder) + '/';
    for (int fd = 0; fd < 1024; ++fd) {
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        char target[4096];
        // readlink() adds no terminating zero, so the returned length marks the end of the path.
        // An unused descriptor gives -1 and is passed over. For a file without a name the link
        // still starts with its folder, and stat() through the link reaches the file itself.
        const ssize_t length = readlink(link.constData(), target, sizeof target);
        struct stat status = {};
        if (length > 0 && QByteArray(target, length).startsWith(prefix)
            && stat(link.constData(), &status) == 0)
            largest = std::max<qint64>(largest, status.st_size);
    }
    return largest;
}

} // namespace

TEST(FileDownload, StreamsTheBodyToDiskAndReplacesTheTargetOnlyWhenComplete)
{
    const std::string movie = movieBytes(2 << 20);
    const size_t half = movie.size() / 2;
    // The handlers need the server, yet they are handed to its constructor. They go through this
    // pointer, which must be set before the first request.
    LoopbackServer* serving = nullptr;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/files/movie.mp4", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(movie.size(), "video/mp4",
                                          [&](size_t offset, size_t, httplib::DataSink& sink) {
                                              // The provider is called again with a higher offset
                                              // until the whole length is sent. The first call
                                              // sends 1 MiB of the 2 MiB and then stays at hold(1)
                                              // until the test calls release(1), so the checks in
                                              // between see a download that is half done.
                                              if (offset == 0) {
                                                  sink.write(movie.data(), half);
                                                  serving->hold(1);
                                              } else {
                                                  sink.write(movie.data() + offset, movie.size() - offset);
                                              }
                                              return true;
                                          });
        });
    });
    serving = &server;
    const QString folder = scratchPath("user");
    const QString target = folder + "/movie.mp4";
    writeFile(target, "the version before");
    NetworkAccessManager network;
    FileDownload download(&network);
    TransferLog log(&download);

    download.start(server.url("/files/movie.mp4"), target);
    ASSERT_SOON(log.received >= qint64(half));
    // Asks for only half of what has been received, 512 KiB of 1 MiB, so some bytes may still be
    // in buffers. A body kept wholly in memory would fail here.
    EXPECT_GE(openFileSizeIn(folder), qint64(half / 2));
    EXPECT_EQ(readFile(target), "the version before");
    server.release(1);

    ASSERT_SOON(log.ended());
    EXPECT_THAT(log.events, ElementsAre("status 200", "progress", "completed"));
    EXPECT_EQ(log.expected, qint64(movie.size()));
    EXPECT_EQ(readFile(target).toStdString(), movie);
    // Only the target may remain, with no temporary file beside it.
    EXPECT_THAT(filesIn(folder), ElementsAre("movie.mp4"));
}

TEST(FileDownload, FollowsRedirectsAcrossLoopbackNamesButNotForever)
{
    LoopbackServer* serving = nullptr;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/filestorage/a.pdf", [&](const httplib::Request&, httplib::Response& response) {
            // This redirect is absolute and changes the host name while the port stays the same.
            // The next one, to /c.pdf, is relative and so stays on cdn.localhost, which is why
            // that host appears twice in the list below.
            response.set_redirect(serving->url("/b.pdf", "cdn.localhost").toString().toStdString());
        });
        routes.Get("/b.pdf", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/c.pdf", 307);
        });
        routes.Get("/c.pdf", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("%PDF-1.4", "application/pdf");
        });
        routes.Get("/loop.pdf", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop.pdf", 301);
        });
    });
    serving = &server;
    const QString folder = scratchPath("user");
    QDir().mkpath(folder);
    NetworkAccessManager network;
    FileDownload download(&network);
    TransferLog log(&download);

    download.start(server.url("/filestorage/a.pdf", "login.localhost"), folder + "/a.pdf");
    ASSERT_SOON(log.ended());

    EXPECT_THAT(log.events, ElementsAre("status 200", "progress", "completed"));
    EXPECT_EQ(readFile(folder + "/a.pdf"), "%PDF-1.4");
    const std::string port = std::to_string(server.port());
    std::vector<std::string> hosts;
    for (const LoopbackServer::Request& request : server.requests())
        hosts.push_back(request.host);
    EXPECT_THAT(hosts,
                ElementsAre("login.localhost:" + port, "cdn.localhost:" + port, "cdn.localhost:" + port));

    // A new log for the second start, so the events of the first download are not mixed in.
    TransferLog looping(&download);
    download.start(server.url("/loop.pdf"), folder + "/loop.pdf");
    ASSERT_SOON(looping.ended());
    EXPECT_THAT(looping.events, ElementsAre("failed HttpStatus"));
    // The server's list still holds the 3 requests of the first download. The loop adds its first
    // request and one for each redirect that is followed.
    EXPECT_EQ(server.requests().size(), 3u + FileDownload::MAX_REDIRECTS + 1);
    EXPECT_THAT(filesIn(folder), ElementsAre("a.pdf"));
}

TEST(FileDownload, LeavesNoFileWhenTheBodyIsCutShortMissingOrTooSmall)
{
    LoopbackServer server([](httplib::Server& routes) {
        routes.Get("/cut.mp4", [](const httplib::Request&, httplib::Response& response) {
            // Announces 1000 bytes, sends 500 and returns false, which makes the server drop the
            // connection. The client can notice the loss only by comparing with the announced
            // length.
            response.set_content_provider(1000, "video/mp4", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write(std::string(500, 'x').data(), 500);
                return false;
            });
        });
        routes.Get("/small.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("tiny", "image/png");
        });
    });
    NetworkAccessManager network;
    // The body "tiny" arrives whole, but its 4 bytes are below the minimum of 100, so it counts as
    // incomplete. The 404 case reports no progress before it fails.
    const struct
    {
        QString path;
        qint64 minimumSize;
        QStringList events;
    } cases[] = {
        {"/cut.mp4", 0, {"status 200", "progress", "failed Incomplete"}},
        {"/missing.mp4", 0, {"status 404", "failed HttpStatus"}},
        {"/small.png", 100, {"status 200", "progress", "failed Incomplete"}},
    };

    for (const auto& [path, minimumSize, events] : cases) {
        // The request path becomes part of the folder name, so each case looks at a folder of its
        // own.
        const QString folder = scratchPath("user" + path);
        QDir().mkpath(folder);
        FileDownload download(&network);
        TransferLog log(&download);
        download.start(server.url(path), folder + "/file", minimumSize);
        ASSERT_SOON(log.ended());
        EXPECT_EQ(log.events, events) << path.toStdString();
        EXPECT_THAT(filesIn(folder), IsEmpty()) << path.toStdString();
    }
}

TEST(FileDownload, LeavesNoFileAndSaysNothingMoreOnceCancelled)
{
    const std::string movie = movieBytes(1 << 20);
    // Set on a server thread and polled by the test, hence atomic. It turns true only once the
    // handler has got past hold(1).
    std::atomic<bool> answered = false;
    LoopbackServer* serving = nullptr;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/movie.mp4", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(movie.size(), "video/mp4",
                                          [&](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset == 0) {
                                                  sink.write(movie.data(), movie.size() / 2);
                                                  serving->hold(1);
                                                  answered = true;
                                              } else {
                                                  sink.write(movie.data() + offset, movie.size() - offset);
                                              }
                                              return true;
                                          });
        });
    });
    serving = &server;
    const QString folder = scratchPath("user");
    QDir().mkpath(folder);
    NetworkAccessManager network;
    FileDownload download(&network);
    TransferLog log(&download);

    download.start(server.url("/movie.mp4"), folder + "/movie.mp4");
    ASSERT_SOON(log.received > 0);
    // The order matters: the second half is released only after the cancel, so it cannot have been
    // received earlier. The test then waits until the handler has moved on before it listens for
    // late events.
    download.cancel();
    server.release(1);
    ASSERT_SOON(answered);
    // Time for whatever the server still sends to arrive.
    EXPECT_FALSE(waitUntil([&] { return log.events.size() > 2; }, 200ms));

    EXPECT_THAT(log.events, ElementsAre("status 200", "progress"));
    EXPECT_THAT(filesIn(folder), IsEmpty());
    // The folder listing cannot show a file that is open but has no name, so the descriptors are
    // checked as well.
    EXPECT_EQ(openFileSizeIn(folder), 0);
    EXPECT_FALSE(download.isRunning());
}

// Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
// signal ignored, the write returns an error instead, and the download has to report it.
TEST(FileDownload, FailsWhenTheFileCannotBeWritten)
{
    // The disk fills up at 64 KiB: writes beyond it fail as they would on a full volume.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. The hard limit keeps its value, so the old soft limit can be
    // restored without special rights. The 1 MiB movie is 16 times the 64 KiB allowed.
    const rlimit full{64 << 10, limit.rlim_max};
    const std::string movie = movieBytes(1 << 20);
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/movie.mp4", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(movie, "video/mp4");
        });
    });
    const QString folder = scratchPath("user");
    QDir().mkpath(folder);
    NetworkAccessManager network;
    FileDownload download(&network);
    TransferLog log(&download);

    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    download.start(server.url("/movie.mp4"), folder + "/movie.mp4");
    // The result is kept and asserted later, because a failing ASSERT returns at once and would
    // leave the limit in force for the whole process.
    const bool ended = waitUntil([&] { return log.ended(); });
    setrlimit(RLIMIT_FSIZE, &limit);

    ASSERT_TRUE(ended);
    EXPECT_EQ(log.events.first(), "status 200");
    EXPECT_EQ(log.events.last(), "failed Disk");
    EXPECT_THAT(filesIn(folder), IsEmpty());
}

TEST(FileDownload, NeverComesFromTheResponseCache)
{
    LoopbackServer server([](httplib::Server& routes) {
        routes.Get("/thumb.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Cache-Control", "public, max-age=3600");
            response.set_content("picture", "image/png");
        });
    });
    NetworkAccessManager network;
    // The manager takes ownership of the cache, so nothing here deletes it.
    auto* cache = new QNetworkDiskCache(&network);
    cache->setCacheDirectory(scratchPath("cache"));
    network.setCache(cache);
    // A plain request fills the cache, so that a download could take its answer from there.
    QNetworkRequest plain(server.url("/thumb.png"));
    QNetworkReply* reply = network.get(plain);
    ASSERT_SOON(reply->isFinished());
    reply->deleteLater();
    // Without a filled cache, the request count at the end would prove nothing.
    ASSERT_GT(cache->cacheSize(), 0);

    const QString folder = scratchPath("user");
    QDir().mkpath(folder);
    for (const QString name : {"a.png", "b.png"}) {
        FileDownload download(&network);
        TransferLog log(&download);
        download.start(server.url("/thumb.png"), folder + '/' + name);
        ASSERT_SOON(log.ended());
        EXPECT_EQ(readFile(folder + '/' + name), "picture");
    }

    // One plain request and two downloads. An answer taken from the cache would make the count
    // smaller, although the file contents would look the same.
    EXPECT_EQ(server.requests().size(), 3u);
}
