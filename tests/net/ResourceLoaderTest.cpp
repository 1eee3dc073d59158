/*
 * Loads library files through a ResourceLoader from a local server and checks the address, the
 * outcome signalled and what is left on disk. The addresses are checked without a download. The
 * loading steps share one loader, one target path and one optional that the loader's signals fill,
 * so their order matters.
 */
#include "net/ResourceLoader.h"

#include "Downloads.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "support/Test.h"

#include <QDir>
#include <QFileInfo>

TEST(ResourceLoader, FetchesTemplatesFromTheLoginHostAndOtherFilesFromTheCdnWithoutTheirFirstStorageFolder)
{
    Edition edition("com.kestrova", "kestrova", {{"baseDomain", "example.localhost"}, {"defaultLang", "en"}});
    edition.start();
    const auto address = [](const QString& key, const QString& url) {
        return ResourceLoader::addressOf(FileRecord{key, "x", {{"url", url}}, 0}).toString();
    };
    // Only the first "filestorage/" goes; the second one stays in the path.
    EXPECT_EQ(address("img", "filestorage/a/filestorage/b.png"),
              "http://cdn.example.localhost/a/filestorage/b.png");
    // The folder is cut where it first stands, not just at the start.
    EXPECT_EQ(address("img", "media/filestorage/b.png"), "http://cdn.example.localhost/media/b.png");
    EXPECT_EQ(address("HTMLHEADER", "filestorage/header.html"),
              "http://login.example.localhost/filestorage/header.html");
    EXPECT_EQ(address("SLIDEMOVIEWRAPPER", "t/w.html"), "http://login.example.localhost/t/w.html");
}

TEST(ResourceLoader, KeepsAFileThatIsAtLeastAsLargeAsDeclaredAndDeletesEveryOtherOutcome)
{
    Downloads downloads;
    downloads.loadLibrary();
    const QVariantMap sample = downloads.fileRecords().first().toMap();
    const FileRecord served = *FileRecord::create(sample);
    const qint64 size = served.size();
    const QString target = QDir(Cache::userPath()).filePath(*served.fileName());

    ResourceLoader loader;
    std::optional<bool> completed;
    QObject::connect(&loader, &ResourceLoader::complete, [&] { completed = true; });
    QObject::connect(&loader, &ResourceLoader::error, [&] { completed = false; });
    // Loads the served record under another declared size. The older copy must be gone as soon as
    // load() returns, before an outcome is in. A timeout also returns false, so only the wait's
    // own expectation tells it from an error.
    const auto load = [&](qint64 declared) {
        FileRecord record = served;
        record.value["size"] = double(declared);
        completed.reset();
        writeFile(target, "an older copy");
        loader.load(record);
        EXPECT_FALSE(QFileInfo::exists(target)) << "Every attempt starts from nothing";
        EXPECT_TRUE(waitUntil([&] { return completed.has_value(); }));
        return completed.value_or(false);
    };

    EXPECT_TRUE(load(size - 1));
    EXPECT_EQ(readFile(target), Downloads::servedBytes(sample));
    EXPECT_TRUE(load(0));
    EXPECT_FALSE(load(size + 1));
    EXPECT_FALSE(QFileInfo::exists(target));
    // The folder is cut because the server is asked by the CDN path. The next load has to use the
    // fault up: the resume below expects success, and nothing clears the fault in between.
    ASSERT_TRUE(
        downloads.server.setFault(served.url().remove("filestorage/"), LibraryServer::Fault::NotFound));
    EXPECT_FALSE(load(size));
    EXPECT_FALSE(QFileInfo::exists(target));

    // A pause drops the attempt; the resume starts it again.
    completed.reset();
    loader.load(served);
    loader.pause();
    EXPECT_TRUE(loader.isPaused());
    // Gives a late signal of the dropped attempt the chance to arrive, so that the check after it
    // means something.
    runPendingEvents();
    EXPECT_FALSE(completed.has_value());
    loader.unpause();
    ASSERT_SOON(completed.has_value());
    EXPECT_TRUE(*completed);
    // Paused after the end, it keeps its file and stays as it is.
    loader.pause();
    EXPECT_FALSE(loader.isPaused());
    EXPECT_EQ(readFile(target), Downloads::servedBytes(sample));
}
