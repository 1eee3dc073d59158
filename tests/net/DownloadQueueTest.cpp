/*
 * Runs the download queue against a test server and checks the files in the user folder, the
 * stored map of what is cached and the signals sent on the way. A test loads the resource list,
 * may set server faults or switch the network, attaches a recorder, starts the queue and waits for
 * the end of the run. The recorder keeps signals as text lines, so their order and number can be
 * compared. The map is changed in memory and written by a store writer, so the writer is flushed
 * before the stored map is read.
 */
#include "net/DownloadQueue.h"

#include "Downloads.h"
#include "core/Cache.h"
#include "core/Resource.h"
#include "net/MultiResourceLoader.h"
#include "platform/amf/Amf3.h"
#include "platform/device/SimulatedReachability.h"
#include "platform/store/StoreWriter.h"
#include "platform/system/FileSystem.h"
#include "support/Test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <numeric>

using testing::ElementsAre;

namespace {

// Lower-case hex, the form in which the records carry their hash.
QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The file's name in the user folder: hash "ab12" and extension "png" give "ab12.png". Records
// that agree in both share one file.
QString nameOf(const QVariantMap& record)
{
    const QVariantMap value = record["value"].toMap();
    return value["hash"].toString() + '.' + value["extension"].toString();
}

/// The path under which the server has the file, as its faults name it.
QString servedPath(const QVariantMap& record)
{
    // "filestorage/sample/a.png" becomes "sample/a.png".
    return record["value"].toMap()["url"].toString().remove("filestorage/");
}

// The size is a double so that a test can also pass one that is not a number. The language "x" is
// the one under which the tests look records up in the map.
QVariantMap fileRecord(const QString& key, const QString& hash, const QString& extension, double size,
                       const QString& url)
{
    return {{"key", key},
            {"lang", "x"},
            {"type", "file"},
            {"value", QVariantMap{{"hash", hash}, {"extension", extension}, {"size", size}, {"url", url}}}};
}

/// Lets the queue run to its end.
void runQueue(const QueueEvents& events)
{
    // The recorder comes in already connected, as one made later could miss the first signals. If
    // the wait fails, the assertion leaves this function alone and the calling test goes on.
    DownloadQueue::instance()->loadResources(Resource::resources());
    ASSERT_SOON(events.ended());
}

} // namespace

TEST(DownloadQueue, AFirstLoadFetchesEveryFileByteForByteAndASecondFetchesNothing)
{
    Downloads downloads;
    downloads.loadLibrary();
    const QVariantList files = downloads.fileRecords();
    ASSERT_GT(files.size(), 20);
    QueueEvents events;
    runQueue(events);

    const QString all = QString::number(files.size());
    EXPECT_EQ(events.lines.first(), "loadStart");
    // One arg fills both places: for 25 records the line is "loadComplete 25/25".
    EXPECT_EQ(events.lines.last(), QString("loadComplete %1/%1").arg(all));
    EXPECT_EQ(events.lines.filter("preloadComplete").size(), 1);
    // Progress counts records, not files on disk: two keys that name one file still give two
    // lines.
    EXPECT_EQ(events.lines.filter("progress").size(), files.size());
    // The library declares more than the threshold, so the app could go on before the last file.
    EXPECT_LT(events.lines.indexOf("preloadComplete"), events.lines.size() - 2);
    EXPECT_EQ(events.lastBytes.loaded, events.lastBytes.total);

    // Two keys may name one file, which is fetched once.
    QHash<QString, qint64> sizes;
    // The time of the last change under each key. The second run must leave these times as they
    // are, which shows that no file was written again.
    QHash<QString, QDateTime> written;
    for (const QVariant& file : files) {
        const QVariantMap record = file.toMap();
        const QString key = record["key"].toString();
        const auto cached = Cache::getFileBinaryByResKey(key);
        ASSERT_TRUE(cached) << key.toStdString();
        EXPECT_EQ(*cached, Downloads::servedBytes(record)) << key.toStdString();
        EXPECT_EQ(md5(*cached), record["value"].toMap()["hash"]) << key.toStdString();
        EXPECT_EQ(Cache::getFileUrlByResKey(key, {.excludePath = true}), nameOf(record));
        // Goes by file name, so a file of 100 bytes under two keys adds 100 to the expected total,
        // not 200.
        sizes.insert(nameOf(record), cached->size());
        written.insert(key, QFileInfo(*Cache::getFileByResKey(key)).lastModified());
    }
    EXPECT_EQ(events.lastBytes.total, double(std::accumulate(sizes.begin(), sizes.end(), qint64(0))));
    // Nothing but the files and the map lies in the user folder: no partial file was left.
    StoreWriter::instance()->flush();
    // The one on top is the map. Hidden files are listed too, so a leftover under a dotted name
    // would also be counted.
    EXPECT_EQ(QDir(Cache::userPath()).entryList(QDir::Files | QDir::Hidden).size(), sizes.size() + 1);

    // As after a restart: the stored map says what is there.
    StoreWriter::instance()->flush();
    // Reads the map anew, so the second run rests on what was written and not on what is still in
    // memory.
    Cache::init("anna.lind");
    QueueEvents again;
    runQueue(again);
    // Files already cached are not counted at all, hence 0/0, and preloadComplete comes even when
    // there is nothing to fetch.
    EXPECT_THAT(again.lines, ElementsAre("loadStart", "preloadComplete", "loadComplete 0/0"));
    EXPECT_EQ(again.byteReports, 0);
    for (auto file = written.begin(); file != written.end(); ++file)
        EXPECT_EQ(QFileInfo(*Cache::getFileByResKey(file.key())).lastModified(), file.value());
}

TEST(DownloadQueue, NoLongerListsAFileInTheStoredMapWhileItIsFetchedAgainUnderTheSameName)
{
    Downloads downloads;
    downloads.loadLibrary();
    QueueEvents first;
    runQueue(first);
    QVariantList files = downloads.fileRecords();
    std::ranges::sort(files, [](const QVariant& a, const QVariant& b) {
        return a.toMap()["value"].toMap()["size"].toDouble() < b.toMap()["value"].toMap()["size"].toDouble();
    });
    const QVariantMap small = files.first().toMap();
    const QVariantMap large = files.last().toMap();
    // The files go from the disk while the map still has their records. The run has to notice this
    // and fetch just these two, hence "loadComplete 2/2" below.
    for (const QVariantMap& record : {small, large})
        ASSERT_TRUE(QFile::remove(*Cache::getFileByResKey(record["key"].toString())));

    // Downloads are not synced one by one: until the large file is in place, the stored map must not
    // name it, or a crash meanwhile would leave a part of it counted as cached.
    StoreWriter::instance()->flush();
    Cache::init("anna.lind");
    // Stays unset until the first progress, and later ones are ignored, since by then the large
    // file may rightly be listed. The comparison with false below fails for true and also for
    // unset, so it proves that the check ran.
    std::optional<bool> listedWhileFetched;
    QObject::connect(DownloadQueue::instance(), &DownloadQueue::progress, DownloadQueue::instance(), [&] {
        if (listedWhileFetched)
            return;
        // Writes out whatever is waiting and then reads the file itself, which is what a start
        // after a crash at this moment would find.
        StoreWriter::instance()->flush();
        const QVariant stored = Amf3::read(readFile(Cache::userPath() + "/resources.dat")).value;
        listedWhileFetched = ResourceMap::fromStored(stored).find("x", large["key"].toString()) != nullptr;
    });
    QueueEvents again;
    runQueue(again);
    EXPECT_EQ(again.lines.last(), "loadComplete 2/2");
    EXPECT_EQ(listedWhileFetched, false);
    for (const QVariantMap& record : {small, large})
        EXPECT_EQ(Cache::getFileBinaryByResKey(record["key"].toString()), Downloads::servedBytes(record));
    StoreWriter::instance()->flush();
    // After the run the record has to be back in the stored map, or a restart would not know of
    // the file.
    EXPECT_NE(
        ResourceMap::fromStored(*Cache::getObject(Cache::KEY_RESOURCES)).find("x", large["key"].toString()),
        nullptr);
}

TEST(DownloadQueue, GivesEveryFileItsFourAttemptsAndThenGivesItUpWhileTheRestComplete)
{
    Downloads downloads;
    downloads.loadLibrary();
    QVariantList files = downloads.fileRecords();
    // Every file but the one that never arrives.
    const QString rest = QString::number(files.size() - 1);
    // Largest last: the file that fails for good is tried when the other loaders have run dry, and the
    // connections of the large ones break while the other loaders ask for their next files.
    std::ranges::sort(files, [](const QVariant& a, const QVariant& b) {
        return a.toMap()["value"].toMap()["size"].toDouble() < b.toMap()["value"].toMap()["size"].toDouble();
    });
    const QVariantMap lost = files.last().toMap();
    const QList<std::pair<LibraryServer::Fault, QVariantMap>> recovering{
        {LibraryServer::Fault::NotFound, files[1].toMap()},
        {LibraryServer::Fault::ServerError, files[5].toMap()},
        {LibraryServer::Fault::CutShort, files[files.size() - 2].toMap()},
        {LibraryServer::Fault::Refuse, files[files.size() - 3].toMap()},
    };
    // Three faults and then the true answer, so the file comes at its fourth and last attempt.
    for (const auto& [fault, record] : recovering)
        ASSERT_TRUE(downloads.server.setFault(servedPath(record), fault, 3));
    // A count of 0 sets no limit: the fault lasts until the faults are cleared.
    ASSERT_TRUE(downloads.server.setFault(servedPath(lost), LibraryServer::Fault::ServerError, 0));

    QueueEvents events;
    runQueue(events);
    EXPECT_EQ(events.lines.last(), QString("loadComplete %1/%1").arg(rest));
    for (const auto& [fault, record] : recovering) {
        EXPECT_EQ(downloads.faultsServed(servedPath(record)), 3) << int(fault);
        EXPECT_EQ(Cache::getFileBinaryByResKey(record["key"].toString()), Downloads::servedBytes(record))
            << int(fault);
    }
    // The first attempt and its retries. The trace below has four lines for the file, so
    // maxRetries is 3.
    EXPECT_EQ(downloads.faultsServed(servedPath(lost)), MultiResourceLoader::maxRetries + 1);
    // A file that was given up is neither in the map nor on the disk, not even in part.
    EXPECT_EQ(Cache::getFileByResKey(lost["key"].toString()), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(QDir(Cache::userPath()).filePath(nameOf(lost))));
    EXPECT_EQ(tracedLines().filter(lost["key"].toString() + " failed to load...").size(), 4);

    // The lost file is missing from the map, so the next run tries it again.
    ASSERT_TRUE(downloads.server.clearFaults());
    QueueEvents next;
    runQueue(next);
    // One file in all: what the first run brought is not fetched again.
    EXPECT_EQ(next.lines.last(), "loadComplete 1/1");
    EXPECT_EQ(Cache::getFileBinaryByResKey(lost["key"].toString()), Downloads::servedBytes(lost));
}

TEST(DownloadQueue, PausesWhileSuspendedOrOfflineAndFetchesTheInterruptedFileAgainFromItsStart)
{
    auto* reachability = new SimulatedReachability;
    Downloads downloads(mobileFacts("Apple", "iPhone OS 17.0"), {.reachability = reachability});
    downloads.loadLibrary();
    const QVariantMap held = downloads.fileRecords().first().toMap();
    // The stalled file keeps the run from ending, so the pause is sure to meet a download under
    // way.
    ASSERT_TRUE(downloads.server.setFault(servedPath(held), LibraryServer::Fault::Stall, 0));
    DownloadQueue* queue = DownloadQueue::instance();
    QueueEvents events;
    queue->loadResources(Resource::resources());
    // Waits for both halves of the case: the stalled file has been asked for, and more than three
    // others are done, so the map has something to store.
    ASSERT_SOON(downloads.faultsServed(servedPath(held)) == 1 && events.lines.filter("progress").size() > 3);
    EXPECT_TRUE(queue->isRunning());

    AppLifecycle& lifecycle = downloads.edition.runtime->lifecycle();
    // The pause must have been reported by the time setState returns; no events are run in
    // between.
    lifecycle.setState(AppState::Inactive);
    lifecycle.setState(AppState::Suspended);
    ASSERT_EQ(events.lines.last(), "paused");
    EXPECT_TRUE(queue->isPaused());
    EXPECT_FALSE(queue->isRunning());
    // Further reasons to pause, by call and by network, must not report a second pause.
    queue->pause();
    reachability->setKind(NetworkKind::Offline);
    EXPECT_EQ(events.lines.filter("paused").size(), 1);
    // The pause stored the map with the files finished so far.
    StoreWriter::instance()->flush();
    const qsizetype finished = Cache::resourceMap()->size();
    EXPECT_EQ(ResourceMap::fromStored(*Cache::getObject(Cache::KEY_RESOURCES)).size(), finished);
    const qsizetype before = events.lines.size();
    // Gives late answers of the broken-off requests a chance to arrive; none of them may add a
    // line.
    runPendingEvents();
    EXPECT_EQ(events.lines.size(), before) << "Nothing arrives in a pause";

    // Back in front, but without a network: still paused. The network's return resumes the run.
    lifecycle.setState(AppState::Active);
    EXPECT_TRUE(queue->isPaused());
    // Comes before the network returns, as the resumed run asks for the held file again and would
    // otherwise stall once more.
    ASSERT_TRUE(downloads.server.clearFaults());
    reachability->setKind(NetworkKind::MobileData);
    EXPECT_EQ(events.lines.last(), "unpaused");
    ASSERT_SOON(events.ended());
    EXPECT_EQ(events.lines.filter("unpaused").size(), 1);
    EXPECT_EQ(Cache::getFileBinaryByResKey(held["key"].toString()), Downloads::servedBytes(held));
    // Bytes of the held file that came before the pause are not counted a second time.
    EXPECT_EQ(events.lastBytes.loaded, events.lastBytes.total);
}

TEST(DownloadQueue, APauseInTheMiddleOfAFileTakesItsBytesBackOutOfTheBytesLoaded)
{
    auto* reachability = new SimulatedReachability;
    Downloads downloads(mobileFacts("samsung", "Android 14"), {.reachability = reachability});
    downloads.loadLibrary();
    // Two keys may name one file, which is fetched once.
    QHash<QString, qint64> files;
    for (const QVariant& record : downloads.fileRecords())
        files.insert(nameOf(record.toMap()), record.toMap()["value"].toMap()["size"].toLongLong());
    // The sum of the sizes the records declare, so the byte counts at the end are checked against
    // the list and not against what arrived.
    const qint64 declared = std::accumulate(files.cbegin(), files.cend(), qint64(0));
    DownloadQueue* queue = DownloadQueue::instance();
    QueueEvents events;
    // The network goes the moment the first bytes of a file arrive, before the file is in place.
    std::optional<ProgressState> atPause;
    QObject::connect(queue, &DownloadQueue::bytesProgress, queue, [&](const ProgressState& bytes) {
        // The state is noted before the network goes, because the pause can report bytes again
        // from within setKind. With atPause set, that report passes by and the network is switched
        // once.
        if (!atPause && bytes.loaded > 0) {
            atPause = bytes;
            reachability->setKind(NetworkKind::Offline);
        }
    });
    queue->loadResources(Resource::resources());
    ASSERT_SOON(events.lines.contains("paused"));
    ASSERT_TRUE(atPause);
    EXPECT_GT(atPause->loaded, 0);
    // Had 4000 bytes of a file of 10000 arrived, the count would fall from 4000 back to 0, since
    // the file starts over.
    EXPECT_EQ(events.lastBytes.loaded, 0) << "No file was in place yet";

    reachability->setKind(NetworkKind::MobileData);
    ASSERT_SOON(events.ended());
    EXPECT_EQ(events.lines.last(), "loadComplete " + QString("%1/%1").arg(downloads.fileRecords().size()));
    // With those 4000 bytes left in, the same file would end up counted as 14000 and push the
    // loaded bytes past the total.
    EXPECT_EQ(events.lastBytes.loaded, double(declared));
    EXPECT_EQ(events.lastBytes.total, double(declared)) << "The total never stretched to an overrun";
}

TEST(DownloadQueue, EndsAtOnceWhenOfflineAndKeepsTheStoredMap)
{
    auto* reachability = new SimulatedReachability;
    Downloads downloads(mobileFacts("samsung", "Android 14"), {.reachability = reachability});
    downloads.loadLibrary();
    QueueEvents first;
    runQueue(first);
    StoreWriter::instance()->flush();
    const QByteArray stored = readFile(Cache::userPath() + "/resources.dat");

    // The server has changed a file since.
    QVariantList changed = downloads.resources;
    // Finds the record by its value, so it has to be looked up before it is changed.
    const int index = int(changed.indexOf(downloads.fileRecords().first()));
    QVariantMap record = changed[index].toMap();
    // toMap() gives copies, so the new hash is put back step by step: into the value, the value
    // into the record, the record into the list.
    QVariantMap value = record["value"].toMap();
    value["hash"] = "0123456789abcdef";
    record["value"] = value;
    changed[index] = record;
    Resource::init(changed);

    reachability->setKind(NetworkKind::Offline);
    QueueEvents events;
    DownloadQueue::instance()->loadResources(Resource::resources());
    ASSERT_SOON(events.ended());
    // A run that starts offline ends at once, marked as offline, whereas a run already under way
    // pauses and waits for the network.
    EXPECT_THAT(events.lines, ElementsAre("loadStart", "preloadComplete", "loadComplete 0/0 offline"));
    // The file from the first run is still named by its old hash and is not handed out for the
    // changed record.
    EXPECT_EQ(Cache::getFileByResKey(record["key"].toString()), std::nullopt);
    StoreWriter::instance()->flush();
    EXPECT_EQ(readFile(Cache::userPath() + "/resources.dat"), stored);
}

TEST(DownloadQueue, ReportsTheMissingBytesWhenTheFilesDeclareMoreThanIsFree)
{
    Downloads downloads;
    downloads.loadLibrary();
    const qint64 free = *FileSystem::freeSpace(Cache::userPath());
    // With 100 GB free the huge record declares 105 GB. The missing bytes are then the 5 GB and
    // the size of the sample, which has to fit as well.
    const qint64 over = 5'000'000'000;
    const QVariantMap sample = downloads.fileRecords().first().toMap();
    // The huge record borrows the sample's address, so the server does answer, but with bytes that
    // match neither its size nor its hash.
    Resource::init(
        {fileRecord("huge", "huge", "bin", double(free + over), sample["value"].toMap()["url"].toString()),
         sample});
    QueueEvents events;
    DownloadQueue::instance()->loadResources(Resource::resources());
    ASSERT_SOON(events.lines.contains("loadStart"));
    // The shortage is reported before loadStart. The wait for loadStart makes sure that both lines
    // are there.
    EXPECT_EQ(events.lines.first(), "insufficientSpace");
    ASSERT_TRUE(events.missingBytes);
    // Other programs write to the same disk meanwhile.
    EXPECT_NEAR(double(*events.missingBytes), double(over + sample["value"].toMap()["size"].toLongLong()),
                256e6);
    // The run goes on all the same; the huge file never passes its check.
    ASSERT_SOON(events.ended());
    // The huge file is missing from both numbers, not just from the first.
    EXPECT_EQ(events.lines.last(), "loadComplete 1/1");
}

TEST(DownloadQueue, NeverWritesReadsOrDeletesAFileWhoseNameLeavesTheUserFolderOrIsAStoreFile)
{
    Downloads downloads;
    downloads.loadLibrary();
    const QVariantMap sample = downloads.fileRecords().first().toMap();
    const QString url = sample["value"].toMap()["url"].toString();
    const QString root = Cache::root();
    const QString user = Cache::userPath();
    // Files are laid where the records below point, so that overwriting or deleting one of them
    // would show.
    writeFile(root + "/users.dat", "the users");
    writeFile(user + "/content.dat", "the contents");
    writeFile(root + "/escape.png", "outside");
    // Hash and extension make the name: "../users" and "dat" lead out of the user folder to
    // users.dat, "a/../../escape" leads out by a detour, and "content" with "dat" stays inside but
    // hits a store file.
    const QVariantList unsafe{
        fileRecord("up", "../users", "dat", 10, url),    fileRecord("store", "content", "dat", 10, url),
        fileRecord("secret", "secrets", "key", 10, url), fileRecord("deep", "a/../../escape", "png", 10, url),
        fileRecord("hidden", "", "png", 10, url),        fileRecord("absolute", "/tmp/x", "png", 10, url),
    };
    // One ordinary record among them shows that the others are passed over one by one and do not
    // stop the run.
    Resource::init(unsafe + QVariantList{sample});
    // A map from an older run that names a store file.
    FileRecord listed = *FileRecord::create(unsafe[1]);
    // Put straight into the map, past the queue, so that the cache itself has to refuse the name
    // when asked for the file.
    Cache::editResourceMap().insert(listed);

    QueueEvents events;
    runQueue(events);
    EXPECT_EQ(events.lines.last(), "loadComplete 1/1");
    EXPECT_EQ(readFile(root + "/users.dat"), "the users");
    EXPECT_EQ(readFile(user + "/content.dat"), "the contents");
    EXPECT_EQ(readFile(root + "/escape.png"), "outside");
    EXPECT_FALSE(QFileInfo::exists(user + "/secrets.key"));
    EXPECT_FALSE(QFileInfo::exists(user + "/.png"));
    for (const QVariant& record : unsafe) {
        const QString key = record.toMap()["key"].toString();
        EXPECT_EQ(Cache::getFileBinaryByResKey(key), std::nullopt) << key.toStdString();
        EXPECT_EQ(Cache::getFileUrlByResKey(key, {.fallbackToUrl = false}), std::nullopt)
            << key.toStdString();
    }
    EXPECT_EQ(Cache::getFileBinaryByResKey(sample["key"].toString()), Downloads::servedBytes(sample));
}

TEST(DownloadQueue, QueuesTheAvatarAndContentPicturesFirstAndSmallFilesBeforeLargeOnes)
{
    Downloads downloads;
    // Listed in neither the order of priority nor that of size, so the order found below is the
    // queue's own work. The text is no file and must not be queued.
    Resource::init(
        {fileRecord("large", "a", "png", 500, "x/a.png"), fileRecord("picture", "b", "png", 900, "x/b.png"),
         fileRecord("AVATAR", "c", "png", 800, "x/c.png"), fileRecord("small", "d", "png", 300, "x/d.png"),
         fileRecord("unsized", "e", "png", qQNaN(), "x/e.png"),
         QVariantMap{{"key", "text"}, {"lang", "x"}, {"type", "string"}, {"value", "a text"}}});
    QStringList order;
    QList<int> ratings;
    // Looks at the queue when the run starts, while all five files are still waiting.
    QObject::connect(DownloadQueue::instance(), &DownloadQueue::loadStart, [&] {
        for (const FileRecord& record : DownloadQueue::instance()->queued()) {
            order.append(record.key);
            ratings.append(record.downloadPriorityRating);
        }
    });
    QueueEvents events;
    // AVATAR is named second and still comes first. Both named files go before "large", although
    // at 900 and 800 bytes they are larger than its 500.
    DownloadQueue::instance()->loadResources(Resource::resources(), {"picture", "AVATAR"});
    ASSERT_SOON(events.ended());
    EXPECT_THAT(order, ElementsAre("AVATAR", "picture", "unsized", "small", "large"));
    // Size decides among equal ratings: the three with 0 follow as 0, 300 and 500.
    EXPECT_THAT(ratings, ElementsAre(109, 10, 0, 0, 0));
    // A size that is not a number is queued as 0. Left as it was, it would compare false with
    // every other size and spoil the sorting.
    EXPECT_EQ(DownloadQueue::instance()->queued()[2].value["size"], 0.0);
    // None of them is on the server: each was tried four times and given up.
    EXPECT_EQ(events.lines.last(), "loadComplete 0/0");
}
