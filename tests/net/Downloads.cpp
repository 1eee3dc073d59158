/*
 * Sets up what the download tests stand on: a running library server, an app edition that points
 * at it, a signed-in user and the cache of that user. The resource list is fetched by a real
 * request to the server and kept, so that file records and expected bytes can be taken from it. A
 * recorder turns the queue's signals into text lines in the order in which they come.
 */
#include "Downloads.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/User.h"
#include "net/DownloadQueue.h"
#include "platform/net/FormPost.h"
#include "platform/net/NetworkAccessManager.h"
#include "support/Test.h"

#include <QDir>
#include <QJsonDocument>

namespace {

// Starts the server in the middle of the initialiser list, because the edition needs its domain at
// once. This works only while the server is declared before the edition in the class.
LibraryServer& started(LibraryServer& server)
{
    EXPECT_TRUE(server.start());
    return server;
}

QString text(const ProgressState& progress)
{
    return QString("%1/%2").arg(progress.loaded).arg(progress.total);
}

} // namespace

Downloads::Downloads(const std::optional<DeviceFacts>& facts, DeviceServices services)
    : edition("com.kestrova", "kestrova",
              {{"baseDomain", started(server).baseDomain()}, {"defaultLang", "en"}})
{
    edition.start(facts, services);
    User::init({{"username", "anna.lind"}, {"password", "harbour-light"}});
    Cache::init("anna.lind");
}

Downloads::~Downloads()
{
    // The members go after this body, so the server is still there while the run is cancelled, the
    // connections are dropped and the last events are handled.
    DownloadQueue::instance()->cancel();
    NetworkAccessManager::instance()->clearConnectionCache();
    runPendingEvents();
}

QVariantList Downloads::loadLibrary()
{
    FormPost post(NetworkAccessManager::instance());
    FormFields fields;
    fields.set("username", "anna.lind");
    fields.set("password", "harbour-light");
    // Unset means that no answer has come yet. A failure sets empty bytes, so the wait ends at
    // once and not at its time limit.
    std::optional<QByteArray> answer;
    QObject::connect(&post, &FormPost::completed, [&](const QByteArray& body) { answer = body; });
    QObject::connect(&post, &FormPost::failed, [&](const NetError& error) {
        ADD_FAILURE() << error.text.toStdString();
        answer = QByteArray();
    });
    post.send(QUrl(Environment::baseUrl() + "api/structure"), fields);
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
    // An empty or unreadable answer gives an empty list here.
    resources = QJsonDocument::fromJson(answer.value_or("")).object().toVariantMap()["resources"].toList();
    Resource::init(resources);
    return resources;
}

QVariantList Downloads::fileRecords() const
{
    QVariantList files;
    for (const QVariant& resource : resources) {
        if (resource.toMap()["type"] == "file")
            files.append(resource);
    }
    return files;
}

QByteArray Downloads::servedBytes(const QVariantMap& record)
{
    // The server serves each file of its library by its own name, under "sample/" or "templates/".
    const QString url = record["value"].toMap()["url"].toString();
    // "filestorage/sample/a.png" is read from "files/a.png". A file that cannot be opened gives
    // empty bytes, so a comparison with real contents fails.
    QFile file(QDir(LibraryServer::libraryFolder()).filePath("files/" + url.section('/', -1)));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

int Downloads::faultsServed(const QString& path) const
{
    // The path is escaped because its dot would match any character. The space after it keeps
    // "a.png" from also counting "a.png2".
    return int(server.logLines()
                   .filter(QRegularExpression("^fault GET " + QRegularExpression::escape(path) + " "))
                   .size());
}

QueueEvents::QueueEvents()
{
    DownloadQueue* queue = DownloadQueue::instance();
    QObject::connect(queue, &DownloadQueue::loadStart, queue, [this] { lines.append("loadStart"); });
    QObject::connect(queue, &DownloadQueue::insufficientSpace, queue, [this](qint64 missing) {
        lines.append("insufficientSpace");
        missingBytes = missing;
    });
    QObject::connect(queue, &DownloadQueue::progress, queue,
                     [this](const ProgressState& files) { lines.append("progress " + text(files)); });
    // Byte reports are counted but add no line, as their number depends on how the data arrives
    // and would upset comparisons of the lines.
    QObject::connect(queue, &DownloadQueue::bytesProgress, queue, [this](const ProgressState& bytes) {
        ++byteReports;
        lastBytes = bytes;
    });
    QObject::connect(queue, &DownloadQueue::preloadComplete, queue,
                     [this] { lines.append("preloadComplete"); });
    QObject::connect(queue, &DownloadQueue::loadComplete, queue,
                     [this](const ProgressState& files, bool offline) {
                         lines.append("loadComplete " + text(files) + (offline ? " offline" : ""));
                     });
    QObject::connect(queue, &DownloadQueue::paused, queue, [this] { lines.append("paused"); });
    QObject::connect(queue, &DownloadQueue::unpaused, queue, [this] { lines.append("unpaused"); });
}
