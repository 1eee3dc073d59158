#include "DataFolder.h"
#include "DeviceRun.h"
#include "OwnMounts.h"
#include "core/Content.h"
#include "core/User.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <functional>

namespace {

/// Runs one of this program's runs of the app to its end; true when it passed.
bool runToEnd(const QString& test, const QProcessEnvironment& environment)
{
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=" + test, "--gtest_also_run_disabled_tests"});
    return run.waitForFinished(180000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

/// Runs `body` with mounts of the running test's own. A user cannot mount: the test then runs again as root
/// of a namespace of its own and passes here where it passed there. Without mounts it is skipped.
void withOwnMounts(const std::function<void(OwnMounts&)>& body)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    bool passed = false;
    QString why;
    if (OwnMounts::runMapped(QString("%1.%2").arg(test->test_suite_name(), test->name()), &passed, &why)) {
        EXPECT_TRUE(passed);
        return;
    }
    OwnMounts mounts;
    if (!why.isEmpty() || !mounts.refusal().isEmpty())
        GTEST_SKIP() << (why.isEmpty() ? mounts.refusal() : why).toStdString();
    body(mounts);
}

/// Room for the sample library and its stores, and little more.
constexpr qint64 SMALL_DISK = 8 << 20;

/// The steps of the disk tests around a run that meets a folder it cannot write or a full disk: a first
/// run stores a library, a saved presentation and a favourite; the run under test signs in against a
/// changed library; the last run starts from the stored copy, with the server gone, and finds all of it.
struct DiskStage
{
    DiskStage()
    {
        EXPECT_TRUE(started) << "The server does not start";
        QDir().mkpath(storage);
    }

    QProcessEnvironment environment(const QStringList& more = {}) const
    {
        return DeviceRun::environment(storage, server.baseDomain(), more);
    }

    /// Signs in, downloads the library and saves the presentation; then the server serves another library.
    void storeLibrary()
    {
        ASSERT_TRUE(runToEnd("Disk.DISABLED_FirstRun", environment()));
        EXPECT_EQ(folder.storedSaveTitle(), "Save 1");
        cached = folder.cachedFiles().size();
        ASSERT_GT(cached, 0);
        ASSERT_TRUE(server.generateLibrary(30));
    }

    /// What the first run stored is all there, and the next start finds it without the server.
    void expectAllKept()
    {
        ASSERT_TRUE(server.generateLibrary(0));
        EXPECT_THAT(folder.unreadableStores(), testing::IsEmpty());
        EXPECT_EQ(folder.storedSaveTitle(), "Save 1");
        EXPECT_THAT(served.differing(folder), testing::IsEmpty());
        EXPECT_EQ(folder.cachedFiles().size(), cached) << "Cached files were lost";
        EXPECT_THAT(folder.leftovers(), testing::IsEmpty()) << "Left behind in the user folder";
        ASSERT_TRUE(server.setFault("*", LibraryServer::Fault::Refuse, 0));
        EXPECT_TRUE(runToEnd("Disk.DISABLED_StartWithoutServer", environment()));
    }

    LibraryServer server;
    bool started = server.start();
    Session reference{server.baseDomain()};
    ServedFiles served;
    QString storage = scratchPath("device");
    DataFolder folder{storage};
    qsizetype cached = 0;
};

} // namespace

TEST(Disk, DISABLED_FirstRun)
{
    DeviceRun run;
    ASSERT_EQ(run.signIn(), "complete");
    ASSERT_TRUE(run.waitForDownloads());
    ASSERT_THAT(run.uncachedFiles(), testing::IsEmpty());
    ASSERT_EQ(run.save(1), "saved");
}

// The folder cannot be written, or its disk is full: the login goes on with the server's answer, nothing
// downloads, and the save says that it could not store.
TEST(Disk, DISABLED_UnwritableRun)
{
    DeviceRun run;
    EXPECT_EQ(run.signIn(), "complete");
    EXPECT_TRUE(run.waitForDownloads());
    EXPECT_EQ(run.save(2), "not saved");
}

// The disk is full and the library brings new files: the login says how much room is missing and goes no
// further, and the alert's OK signs out.
TEST(Disk, DISABLED_NoRoomForNewFilesRun)
{
    DeviceRun run;
    const QString told = run.signIn();
    EXPECT_TRUE(
        told.startsWith("alert dialog_title_insufficient_space / dialog_description_insufficient_space"))
        << told.toStdString();
    ASSERT_TRUE(run.session.ui.answerAlert());
    EXPECT_TRUE(waitUntil([] { return !User::activeUser(); })) << "The alert's OK signs out";
}

TEST(Disk, DISABLED_StartWithoutServer)
{
    DeviceRun run;
    ASSERT_EQ(run.signIn(), "complete") << "The stored copy lets the user in";
    const ContentPtr saved = Content::withId(DURABLE_PRESENTATION_ID);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->title, "Save 1");
    ASSERT_TRUE(run.waitForDownloads());
    EXPECT_THAT(run.uncachedFiles(), testing::IsEmpty()) << "Every file of the stored library is still here";
}

TEST(Disk, AFolderThatCannotBeWrittenIsToldAndLosesNothingStored)
{
    withOwnMounts([](OwnMounts& mounts) {
        DiskStage stage;
        ASSERT_NO_FATAL_FAILURE(stage.storeLibrary());
        ASSERT_TRUE(mounts.setReadOnly(stage.storage, true));
        const bool ran = runToEnd("Disk.DISABLED_UnwritableRun", stage.environment());
        ASSERT_TRUE(mounts.setReadOnly(stage.storage, false));
        EXPECT_TRUE(ran);
        stage.expectAllKept();
    });
}

TEST(Disk, AFullDiskIsToldAndLosesNothingStored)
{
    withOwnMounts([](OwnMounts& mounts) {
        DiskStage stage;
        ASSERT_TRUE(mounts.mountSmall(stage.storage, SMALL_DISK));
        const auto unmount = qScopeGuard([&] { OwnMounts::unmount(stage.storage); });
        ASSERT_NO_FATAL_FAILURE(stage.storeLibrary());
        const QString filler = QDir(stage.storage).filePath("filler");
        ASSERT_GT(OwnMounts::fill(filler), 0);

        EXPECT_TRUE(runToEnd("Disk.DISABLED_NoRoomForNewFilesRun", stage.environment()));
        // With the library as it was stored nothing needs to download, and only the save meets the full
        // disk.
        ASSERT_TRUE(stage.server.generateLibrary(0));
        EXPECT_TRUE(runToEnd("Disk.DISABLED_UnwritableRun", stage.environment()));
        ASSERT_TRUE(QFile::remove(filler));
        stage.expectAllKept();
    });
}
