/*
 * Checks folder removal, free space and the no-backup mark against the real file system. Removal
 * reports through a callback tied to a context object, so those tests wait for the result or run
 * the pending events before they look. The other calls answer directly and are compared with what
 * statvfs() and getxattr() say about the same paths.
 */
#include "platform/system/FileSystem.h"

#include "platform/store/StoreWriter.h"
#include "support/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <sys/statvfs.h>
#include <sys/xattr.h>

#include <cerrno>

TEST(FileSystem, RemovesAFolderOffTheAppThreadAfterTheWritesAskedForBefore)
{
    const QString folder = scratchPath("user");
    for (const char* file : {"a.dat", "b/c.mp4", "b/d/e/f.png"})
        writeFile(QDir(folder).filePath(file), QByteArray(100'000, 'x'));
    // This write goes into the folder that is about to be removed. If it ran after the removal, it
    // could bring the folder back, and the last check would fail.
    StoreWriter::instance()->write(QDir(folder).filePath("b/written.dat"), "late");

    std::optional<bool> result;
    bool onAppThread = false;
    FileSystem::removeFolder(folder, qApp, [&](bool removed) {
        result = removed;
        onAppThread = QThread::currentThread() == qApp->thread();
    });
    // The callback must not run inside removeFolder() itself; the result comes later, on the
    // application's thread.
    EXPECT_EQ(result, std::nullopt);

    ASSERT_SOON(result);
    EXPECT_TRUE(*result);
    EXPECT_TRUE(onAppThread);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(FileSystem, RemovingAMissingFolderSucceedsAndAnEndedContextHearsNothing)
{
    std::optional<bool> result;
    FileSystem::removeFolder(scratchPath("never made"), qApp, [&](bool removed) { result = removed; });
    ASSERT_SOON(result);
    EXPECT_TRUE(*result);

    const QString folder = scratchPath("user");
    writeFile(QDir(folder).filePath("a.dat"), "x");
    auto context = std::make_unique<QObject>();
    FileSystem::removeFolder(folder, context.get(), [](bool) { FAIL(); });
    // The context ends before its callback could be delivered. The flush and the pending events
    // then give a wrong delivery its chance to reach FAIL(), while the folder must be gone all the
    // same.
    context.reset();
    StoreWriter::instance()->flush();
    runPendingEvents();
    EXPECT_FALSE(QFileInfo::exists(folder));

    std::optional<bool> refused;
    FileSystem::removeFolder("", qApp, [&](bool removed) { refused = removed; });
    ASSERT_SOON(refused);
    EXPECT_FALSE(*refused);
}

TEST(FileSystem, FreeSpaceIsWhatTheVolumeOfTheFolderHasFree)
{
    const QString folder = scratchPath("storage");
    QDir().mkpath(folder);
    struct statvfs volume = {};
    ASSERT_EQ(statvfs(QFile::encodeName(folder).constData(), &volume), 0);
    // Counts the blocks open to ordinary users, in units of the fragment size: 1000 blocks of 4096
    // bytes are 4,096,000 bytes. Both factors are widened first, so the product is computed in 64
    // bits.
    const qint64 free = qint64(volume.f_bavail) * qint64(volume.f_frsize);

    const std::optional<qint64> space = FileSystem::freeSpace(folder);

    ASSERT_TRUE(space);
    // Other programs write to the volume meanwhile.
    EXPECT_NEAR(double(*space), double(free), 256e6);
    // On a volume with less than 256 MB free, the tolerance above would accept even 0.
    EXPECT_GT(*space, 0);
    EXPECT_EQ(FileSystem::freeSpace(scratchPath("missing")), std::nullopt);
}

TEST(FileSystem, TheNoBackupMarkIsSetAndClearedOnFilesAndFolders)
{
    const QString folder = scratchPath("storage");
    const QString file = QDir(folder).filePath("content.dat");
    writeFile(file, "x");
    // Reads the attribute directly, so the mark is not checked only through the class that sets
    // it. A negative size, as for an absent attribute, gives nullopt.
    const auto attribute = [](const QString& path) -> std::optional<QByteArray> {
        char value[16] = {};
        const ssize_t size =
            getxattr(QFile::encodeName(path).constData(), "user.kestrova.nobackup", value, sizeof value);
        return size < 0 ? std::nullopt : std::optional(QByteArray(value, size));
    };
    // The first call doubles as a probe: where the volume cannot hold the mark, the test is
    // skipped, not failed.
    if (FileSystem::setExcludedFromBackup(file, true) == FileSystem::MarkResult::Unsupported)
        GTEST_SKIP() << "This volume keeps no extended attributes";

    for (const QString& path : QStringList{file, folder}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(FileSystem::setExcludedFromBackup(path, true), FileSystem::MarkResult::Done);
        EXPECT_EQ(attribute(path), "1");
        EXPECT_EQ(FileSystem::isExcludedFromBackup(path), true);

        EXPECT_EQ(FileSystem::setExcludedFromBackup(path, false), FileSystem::MarkResult::Done);
        EXPECT_EQ(attribute(path), std::nullopt);
        EXPECT_EQ(FileSystem::isExcludedFromBackup(path), false);
        // Clearing a mark that is already gone still counts as done.
        EXPECT_EQ(FileSystem::setExcludedFromBackup(path, false), FileSystem::MarkResult::Done);
    }
    const QString missing = scratchPath("missing.dat");
    EXPECT_EQ(FileSystem::setExcludedFromBackup(missing, true), FileSystem::MarkResult::Failed);
    EXPECT_EQ(FileSystem::setExcludedFromBackup(missing, false), FileSystem::MarkResult::Failed);
    // A missing file gives no answer at all, which differs from the false of an existing file
    // without the mark.
    EXPECT_EQ(FileSystem::isExcludedFromBackup(missing), std::nullopt);
}
