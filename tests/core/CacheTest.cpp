/*
 * Exercises the keyed store behind Cache: values are accepted at once, written by a StoreWriter on
 * another thread, and read back from memory or from the file. Cache::init chooses the user folder,
 * and without a user the root folder serves instead, so a test starts an Edition first and
 * switches users afterwards. A value is visible to getObject right after addObject, whereas the
 * file can be relied on only after a flush or the completion callback. The remaining tests cover
 * deleting and listing user folders and the file names the cache accepts.
 */
#include "core/Cache.h"

#include "Edition.h"
#include "core/Environment.h"
#include "core/User.h"
#include "platform/amf/Amf3.h"
#include "platform/store/StoreWriter.h"
#include "platform/system/FileSystem.h"
#include "support/Test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QSignalSpy>
#include <QThreadPool>

namespace {

void signIn(const QString& name)
{
    // Both calls are needed: User::init makes the user active, and Cache::init points the cache at
    // the folder of that name.
    User::init({{"username", name}, {"password", "secret"}});
    Cache::init(name);
}

} // namespace

TEST(Cache, StoresValuesPerUserFolderAndGivesTheLastOneBackAtOnce)
{
    Edition edition;
    edition.start();
    // No user has been chosen yet, so the user folder is the storage folder itself.
    EXPECT_EQ(Cache::userPath(), QDir::cleanPath(edition.storageFolder));
    ASSERT_TRUE(Cache::addObject(QVariantList{1, "two"}, "content"));
    // Read before any flush, so the value has to be available while its write may still be
    // pending.
    EXPECT_EQ(Cache::getObject("content"), QVariant(QVariantList{1, "two"}));
    StoreWriter::instance()->flush();
    EXPECT_TRUE(QFileInfo::exists(edition.storageFolder + "/content.dat"));

    Cache::init("Anna.Berg");
    const QString folder = Cache::userPath();
    // The folder name is the MD5 of the lower-cased user name in hex, so "Anna.Berg" and
    // "ANNA.BERG" share one folder.
    EXPECT_EQ(QFileInfo(folder).fileName(),
              QCryptographicHash::hash("anna.berg", QCryptographicHash::Md5).toHex());
    EXPECT_EQ(Cache::getObject("content"), std::nullopt);
    Cache::init("ANNA.BERG");
    EXPECT_EQ(Cache::userPath(), folder);
    // The value was stored before a user was chosen and therefore lies in the root folder, where
    // it stays reachable from any user's session.
    EXPECT_EQ(Cache::getObject("content", Cache::Folder::Root), QVariant(QVariantList{1, "two"}));

    // Fifty quick writes to one key may overtake the writer; a read must still give the last
    // value, n = 49, and a removal must win over all of them.
    for (int i = 0; i < 50; ++i)
        Cache::addObject(QVariantMap{{"n", i}}, "tracking");
    EXPECT_EQ(Cache::getObject("tracking"), QVariant(QVariantMap{{"n", 49}}));
    EXPECT_TRUE(Cache::removeObject("tracking"));
    EXPECT_EQ(Cache::getObject("tracking"), std::nullopt);
    // Removing a key that was never stored counts as success.
    EXPECT_TRUE(Cache::removeObject("never"));
    EXPECT_GT(Cache::spaceAvailable(), 0);
}

TEST(Cache, RefusesEmptyValuesAndKeysThatAreNoPlainNamesAndReadsDamagedFilesAsNothing)
{
    Edition edition;
    edition.start();
    // Zero, false and the empty string are refused just like null, so a stored value is never one
    // of these and callers cannot use the store for a plain false.
    for (const QVariant& empty :
         {QVariant(), QVariant::fromValue(nullptr), QVariant(0), QVariant(false), QVariant("")})
        EXPECT_FALSE(Cache::addObject(empty, "content")) << empty.typeName();
    // A key becomes a file name, so separators, a leading dot and an empty key are refused before
    // a path is built from them.
    for (const QString key : {"", "../users", "a/b", ".hidden"})
        EXPECT_FALSE(Cache::addObject(1, key)) << key.toStdString();
    StoreWriter::instance()->flush();
    EXPECT_THAT(QDir(edition.storageFolder).entryList({"*.dat"}, QDir::Files), testing::IsEmpty());

    writeFile(edition.storageFolder + "/empty.dat", "");
    // Cutting three bytes off leaves a file that begins correctly and ends inside its text, as an
    // interrupted write would.
    writeFile(edition.storageFolder + "/damaged.dat",
              Amf3::write(QVariantMap{{"a", "long text"}}).bytes.chopped(3));
    EXPECT_EQ(Cache::getObject("empty"), std::nullopt);
    EXPECT_EQ(Cache::getObject("damaged"), std::nullopt);
    EXPECT_EQ(Cache::getObject("missing"), std::nullopt);
    // The damaged file leaves exactly one trace line, so a read failure can be found in the log
    // without filling it.
    EXPECT_TRUE(tracedLines().filter("damaged.dat").size() == 1);
}

TEST(Cache, TellsTheCallerWhetherTheWriteReachedTheDisk)
{
    Edition edition;
    edition.start();
    std::optional<bool> stored;
    QObject context;
    ASSERT_TRUE(
        Cache::addObject("value", "content", Cache::Folder::User, &context, [&](bool ok) { stored = ok; }));
    ASSERT_SOON(stored.has_value());
    EXPECT_TRUE(*stored);

    // The user folder vanished under the store: the write fails and leaves no file behind.
    Cache::init("someone");
    // addObject below still returns true, because it only says that the value was accepted.
    // Whether the write worked is told by the callback alone.
    QDir(Cache::userPath()).removeRecursively();
    allowWarning("Could not write");
    stored.reset();
    ASSERT_TRUE(
        Cache::addObject("value", "content", Cache::Folder::User, &context, [&](bool ok) { stored = ok; }));
    ASSERT_SOON(stored.has_value());
    EXPECT_FALSE(*stored);
    // A failed write must not create the folder again, or a deleted user's folder would reappear.
    EXPECT_FALSE(QFileInfo::exists(Cache::userPath()));
}

TEST(Cache, KeepsAStoredValueOnlyWhileItsFileIsTheOneThatItsWriteLeft)
{
    Edition edition;
    edition.start();
    const QString path = edition.storageFolder + "/content.dat";
    QObject context;
    std::optional<bool> stored;
    // Clears the answer before each write, so that a later wait cannot be satisfied by the
    // callback of an earlier one.
    const auto store = [&](const QVariant& value) {
        stored.reset();
        EXPECT_TRUE(
            Cache::addObject(value, "content", Cache::Folder::User, &context, [&](bool ok) { stored = ok; }));
    };

    store(QVariantMap{{"n", 1}});
    // This read comes before the wait, while the value may exist in memory only.
    EXPECT_EQ(Cache::getObject("content"), QVariant(QVariantMap{{"n", 1}}));
    ASSERT_SOON(stored);
    EXPECT_EQ(Amf3::read(readFile(path)).value, QVariant(QVariantMap{{"n", 1}}));

    // Another writer replaced the file: a read gives what the file holds now.
    const QVariantMap other{{"n", 2}, {"by", "another writer"}};
    // The file is replaced behind the cache's back. A value kept in memory must give way here,
    // although its own write had succeeded.
    writeFile(path, Amf3::write(other).bytes);
    EXPECT_EQ(Cache::getObject("content"), QVariant(other));

    // A value that has no stored form fails on the writer's thread, and the file stays as it was.
    store(QVariantMap{{"n", 3}, {"point", QPoint(1, 2)}});
    ASSERT_SOON(stored);
    EXPECT_FALSE(*stored);
    EXPECT_EQ(Cache::getObject("content"), QVariant(other));
    EXPECT_EQ(Amf3::read(readFile(path)).value, QVariant(other));
}

// A run that stores a large value and ends at once, leaving its writes to the end of the program.
TEST(Cache, DISABLED_StoresAndEnds)
{
    // The name prefix DISABLED_ keeps this out of ordinary runs. The next test starts it in a
    // process of its own and passes the storage folder through the environment.
    DeviceFacts facts = desktopFacts();
    facts.storageFolder = qEnvironmentVariable("KESTROVA_TEST_STORAGE");
    ASSERT_FALSE(facts.storageFolder.isEmpty());
    Edition edition;
    edition.start(facts);
    QVariantList contents;
    for (int i = 0; i < 100000; ++i)
        contents.append(QVariantMap{{"id", QString::number(i)}, {"title", "A content of the library"}});
    // Three large writes to one key, and no flush: the process ends while work is likely to be
    // pending, and run 3 has to be the one that survives.
    for (int run = 1; run <= 3; ++run)
        ASSERT_TRUE(Cache::addObject(QVariantMap{{"run", run}, {"contents", contents}}, "content"));
    ASSERT_TRUE(Cache::addObject(QVariantList{"last"}, "users", Cache::Folder::Root));
}

TEST(Cache, WritesWhatIsPendingBeforeTheProgramEnds)
{
    const QString storage = scratchPath("device");
    QDir().mkpath(storage);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KESTROVA_TEST_STORAGE", storage);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this same program again, restricted to the one disabled test. A separate process is
    // needed because the writes are to be finished by a real program end.
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=Cache.DISABLED_StoresAndEnds", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0);

    const QVariantMap content = Amf3::read(readFile(storage + "/content.dat")).value.toMap();
    EXPECT_EQ(content.value("run"), 3);
    EXPECT_EQ(content.value("contents").toList().size(), 100000);
    EXPECT_EQ(Amf3::read(readFile(storage + "/users.dat")).value, QVariant(QVariantList{"last"}));
    // The pattern ends in a star and hidden files are included, so a temporary file such as
    // "content.dat.tmp" would be listed too.
    EXPECT_THAT(QDir(storage).entryList({"*.dat*"}, QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAre("content.dat", "users.dat"))
        << "No half-written file is left beside them";
}

TEST(Cache, MarksStoreFilesForNoBackupOnlyInTheGenericEdition)
{
    Edition edition("com.kestrova.dev", "kestrova");
    edition.start();
    const QString probe = edition.storageFolder + "/probe";
    writeFile(probe, "");
    // Not every file system can hold the mark. Trying it on a probe file first separates that case
    // from a store that fails to set it.
    if (FileSystem::setExcludedFromBackup(probe, true) == FileSystem::MarkResult::Unsupported)
        GTEST_SKIP() << "The volume keeps no marks";
    bool written = false;
    QObject context;
    Cache::addObject(1, "content", Cache::Folder::User, &context, [&](bool) { written = true; });
    ASSERT_SOON(written);
    EXPECT_EQ(FileSystem::isExcludedFromBackup(edition.storageFolder + "/content.dat"), true);
}

TEST(Cache, DeletesTheActiveUsersFolderOnceAndOtherFoldersOnlyWhileSignedIn)
{
    Edition edition;
    edition.start();
    QSignalSpy complete(Cache::instance(), &Cache::deleteUserFilesComplete);
    const QString other = Cache::getUserPath("other");
    writeFile(other + "/file.png", "x");

    const auto otherUser = User::create(QVariantMap{{"username", "other"}});
    // The request is made while no user is active and must do nothing, not even later, hence the
    // flush and the pending events before the check.
    Cache::deleteUserFiles(*otherUser);
    StoreWriter::instance()->flush();
    runPendingEvents();
    EXPECT_TRUE(QFileInfo::exists(other + "/file.png")) << "Nobody is signed in";

    signIn("anna");
    const QString folder = Cache::userPath();
    writeFile(folder + "/movie.mp4", "x");
    // Two folders are deleted but only one completion signal is expected; the extra round of
    // events after the wait would reveal a second one.
    Cache::deleteUserFiles(*otherUser);
    Cache::deleteUserFiles(*User::activeUser());
    ASSERT_SOON(complete.size() == 1);
    runPendingEvents();
    EXPECT_EQ(complete.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(other));
    // Once the active user's folder is gone, the cache falls back to the root folder and holds no
    // resource map.
    EXPECT_EQ(Cache::userPath(), Cache::root());
    EXPECT_EQ(Cache::resourceMap(), std::nullopt);
}

TEST(Cache, ListsWhatTheUserFolderHoldsOffTheAppThreadUnlessTheListenerHasEnded)
{
    Edition edition;
    edition.start();
    signIn("anna");
    const QDir folder(Cache::userPath());
    writeFile(folder.filePath("b.png"), "12345");
    writeFile(folder.filePath("a.mp4"), "x");
    writeFile(folder.filePath("inner/c.png"), "x");

    QObject context;
    std::optional<QFileInfoList> listed;
    Cache::listUserFolder(&context, [&](const QFileInfoList& entries) { listed = entries; });
    {
        // This listener is destroyed at the end of the block, before the event loop runs again, so
        // its result must be dropped instead of delivered.
        QObject ended;
        Cache::listUserFolder(&ended, [&](const QFileInfoList&) { ADD_FAILURE() << "Cancelled"; });
    }
    ASSERT_SOON(listed.has_value());
    QStringList names;
    for (const QFileInfo& entry : *listed)
        names.append(entry.fileName());
    // The listing is sorted by name and includes folders but not their contents: "inner" appears,
    // "c.png" does not.
    EXPECT_EQ(names, (QStringList{"a.mp4", "b.png", "inner"}));
    EXPECT_EQ(listed->at(1).size(), 5);
    EXPECT_TRUE(listed->at(2).isDir());
    // Lets the cancelled listing finish on its thread and then delivers what it may have queued,
    // so that a wrong callback fails this test and not a later one.
    QThreadPool::globalInstance()->waitForDone();
    runPendingEvents();
}

TEST(Cache, OnlyPlainFileNamesThatAreNoStoreFileOrSecretAreSafe)
{
    for (const QString name : {"a1b2.png", "movie.mp4", "x.html"})
        EXPECT_TRUE(Cache::isSafeFileName(name)) << name.toStdString();
    // Store and secret files are refused by their suffix in any case, as "content.DAT" shows.
    // Backslash and colon are refused on every platform, though only some treat them as parts of a
    // path.
    for (const QString name : {"", ".", "..", "../x.png", "a/b.png", "a\\b.png", ".png", "users.dat",
                               "content.DAT", "secrets.bin", "secrets.key", "prefs.prefs", "c:x.png"})
        EXPECT_FALSE(Cache::isSafeFileName(name)) << name.toStdString();
}
