/*
 * Drives the shared StoreWriter, and the Preferences whose flushed values go through it, against
 * scratch files. Tests compare three views of a path: what read() gives, what the disk holds, and
 * what a callback or the failed signal reports. Writes are only queued by the call, so a test
 * flushes the writer before it looks at the disk. Outcomes come back through the event loop, so a
 * test also waits for them, even after a flush.
 */
#include "platform/store/StoreWriter.h"

#include "platform/store/Preferences.h"
#include "support/Test.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <sys/resource.h>

#include <csignal>

TEST(StoreWriter, AReadGivesTheLastContentQueuedBeforeAndAfterItIsWritten)
{
    StoreWriter* writer = StoreWriter::instance();
    const QString path = scratchPath("content.dat");
    // Round i queues the digits of i repeated 1000 times, so the last content is "200" a thousand
    // times, 3000 bytes. Nothing is flushed before the first read, which must give the newest
    // bytes however far the writing has got.
    for (int i = 1; i <= 200; ++i)
        writer->write(path, QByteArray::number(i).repeated(1000));
    EXPECT_EQ(writer->read(path), QByteArray("200").repeated(1000));

    writer->flush();
    EXPECT_EQ(readFile(path), QByteArray("200").repeated(1000));
    EXPECT_EQ(writer->read(path), QByteArray("200").repeated(1000));

    // A removal is queued like a write: read() must report no content at once, while the file
    // itself is checked only after the flush.
    writer->remove(path);
    EXPECT_EQ(writer->read(path), std::nullopt);
    writer->flush();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(StoreWriter, AFailedWriteLeavesWhatWasThereAndIsReported)
{
    StoreWriter* writer = StoreWriter::instance();
    QSignalSpy failures(writer, &StoreWriter::failed);
    const QString missingFolder = scratchPath("missing/content.dat");
    const QString folder = scratchPath("folder");
    // The file inside makes this path a folder with content, so bytes written to the path itself
    // cannot take its place.
    writeFile(QDir(folder).filePath("inside"), "kept");

    writer->write(missingFolder, "lost");
    writer->write(folder, "not a folder");
    writer->flush();

    // The flush finishes the work, but the signals may still be on their way. They are expected in
    // the order of the writes.
    ASSERT_SOON(failures.size() == 2);
    EXPECT_EQ(failures[0][0].toString(), missingFolder);
    EXPECT_EQ(failures[1][0].toString(), folder);
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    EXPECT_EQ(readFile(QDir(folder).filePath("inside")), "kept");
    // The bytes of a failed write must not linger as the path's content, or readers would see data
    // that no file holds.
    EXPECT_EQ(writer->read(missingFolder), std::nullopt);
}

// A disk that takes no more bytes, as a limit on the size of the files that this process writes: each
// write fails, and leaves the file as it was and nothing beside it.
TEST(StoreWriter, AWriteThatTheDiskRefusesIsReportedAndLeavesTheFileAsItWas)
{
    StoreWriter* writer = StoreWriter::instance();
    const QString folder = scratchPath("store");
    const QString path = QDir(folder).filePath("content.dat");
    QDir().mkpath(folder);
    // Queues one write and runs events until its outcome is known; an outcome that never comes
    // counts as a failure. The context is declared after told and so destroyed before it, which
    // ends the callback's life before the variable it sets.
    const auto written = [&](const QByteArray& bytes) {
        std::optional<bool> told;
        QObject context;
        writer->write(path, bytes, StoreWriter::Access::Default, &context, [&](bool ok) { told = ok; });
        EXPECT_TRUE(waitUntil([&] { return told.has_value(); }));
        return told.value_or(false);
    };
    ASSERT_TRUE(written("kept"));

    // Small bytes wait in a buffer until the commit; large ones are written at once.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error; by default the signal would
    // end the test process.
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    rlimit full = unlimited;
    // Only the soft limit drops to 0. The hard limit stays, so that the process may raise the soft
    // one again afterwards.
    full.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    // The limit holds for the whole process, so both outcomes are kept in variables and checked
    // once it is lifted. The large write is 1 << 20 = 1,048,576 bytes.
    const bool small = written("lost");
    const bool large = written(QByteArray(1 << 20, 'x'));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);

    EXPECT_FALSE(small);
    EXPECT_FALSE(large);
    EXPECT_EQ(readFile(path), "kept");
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"content.dat"});
    EXPECT_TRUE(written("again"));
    EXPECT_EQ(readFile(path), "again");
}

TEST(StoreWriter, EachWriterLearnsWhetherTheFileHoldsItsBytesOrThoseOfALaterWrite)
{
    StoreWriter* writer = StoreWriter::instance();
    const QString path = scratchPath("users.dat");
    const QString lost = scratchPath("missing/users.dat");
    const QString gone = scratchPath("gone/users.dat");
    // Creates the folder "gone", so the write into it does not fail for want of a folder as the
    // one into "missing" does. It is the removal queued after it that makes its outcome false.
    writeFile(scratchPath("gone/other"), "");
    QObject context;
    std::map<QString, bool> outcomes;
    const auto record = [&](const QString& name) {
        return [&outcomes, name](bool written) { outcomes[name] = written; };
    };

    writer->write(path, "first", StoreWriter::Access::Default, &context, record("first"));
    writer->write(path, "second", StoreWriter::Access::Default, &context, record("second"));
    writer->write(lost, "lost", StoreWriter::Access::Default, &context, record("lost"));
    writer->write(gone, "gone", StoreWriter::Access::Default, &context, record("gone"));
    writer->removeFolder(scratchPath("gone"), &context, [](bool) {});
    {
        // This context dies before any events run, so the outcome of the third write is never
        // recorded. The bytes are still written, as the last check shows.
        QObject ended;
        writer->write(path, "third", StoreWriter::Access::Default, &ended, record("ended"));
    }
    writer->flush();

    ASSERT_SOON(outcomes.size() == 4);
    // Four outcomes are already there at this point. Running what is still pending gives a stray
    // fifth one, "ended", the chance to appear and break the comparison.
    runPendingEvents();
    EXPECT_EQ(outcomes,
              (std::map<QString, bool>{{"first", true}, {"second", true}, {"lost", false}, {"gone", false}}));
    EXPECT_EQ(readFile(path), "third");
}

TEST(Preferences, ARestartReadsTheValuesLastFlushedAndNotThoseChangedSince)
{
    const QString folder = scratchPath("storage");
    {
        const auto prefs = Preferences::open(folder, "prefs");
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->number("windowW"), std::nullopt);
        prefs->setValue("windowW", 1280);
        prefs->setValue("windowH", 800);
        prefs->setValue("title", "Kestrova");
        prefs->flush();
        // These two changes come after the flush and live only in the open preferences. They are
        // gone once the block ends, so the reopened file gives 1280 and 800, not 640 and no
        // height.
        prefs->setValue("windowW", 640);
        prefs->remove("windowH");
        // Opened again elsewhere in the app while it is open: the same values.
        EXPECT_EQ(Preferences::open(folder, "prefs")->number("windowW"), 640);
        EXPECT_EQ(Preferences::open(folder, "other")->number("windowW"), std::nullopt);
    }
    StoreWriter::instance()->flush();

    const auto prefs = Preferences::open(folder, "prefs");
    EXPECT_EQ(prefs->number("windowW"), 1280);
    EXPECT_EQ(prefs->number("windowH"), 800);
    // A text is not converted: number() gives nothing for it, while value() still returns it.
    EXPECT_EQ(prefs->number("title"), std::nullopt);
    EXPECT_EQ(prefs->value("title"), "Kestrova");
}

TEST(Preferences, ADamagedFileOpensEmptyAndANameThatIsNoPlainWordIsRefused)
{
    const QString folder = scratchPath("storage");
    // The JSON breaks off before its closing brace. The 12 in front of the break must not be
    // salvaged as a value.
    writeFile(QDir(folder).filePath("prefs.prefs"), "{\"windowW\": 12");

    const auto prefs = Preferences::open(folder, "prefs");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->value("windowW"), QJsonValue::Undefined);
    prefs->setValue("windowW", 1024);
    prefs->flush();
    StoreWriter::instance()->flush();
    EXPECT_EQ(readFile(prefs->filePath()), R"({"windowW":1024})");

    // The name becomes part of the file name, as in "prefs.prefs" above, so one with a separator
    // or a dot could point to another file or folder.
    for (const QString name : {"", "../prefs", "a/b", "prefs.json"})
        EXPECT_EQ(Preferences::open(folder, name), nullptr) << name.toStdString();
}

TEST(StoreWriter, BytesMadeOnTheWritersThreadAreReadBeforeTheyAreWrittenAndNoneFailsTheWrite)
{
    StoreWriter* writer = StoreWriter::instance();
    const QString path = scratchPath("made.dat");
    writeFile(path, "before");
    QObject context;
    std::optional<bool> made;
    std::optional<bool> refused;
    const QThread* app = QThread::currentThread();
    // Atomic, because the writer's thread sets it while the test's thread reads it. It is never
    // set back, so one call away from the test's thread is enough.
    std::atomic<bool> madeElsewhere = false;
    writer->write(
        path,
        [&]() -> std::optional<QByteArray> {
            if (QThread::currentThread() != app)
                madeElsewhere = true;
            return QByteArray("made");
        },
        StoreWriter::Access::Default, &context, [&](bool ok) { made = ok; });
    EXPECT_EQ(writer->read(path), QByteArray("made"));
    ASSERT_SOON(made);
    EXPECT_TRUE(*made);
    EXPECT_TRUE(madeElsewhere);
    EXPECT_EQ(readFile(path), "made");

    // Returning no bytes makes the write fail, and both the file and read() keep the earlier
    // "made".
    writer->write(
        path, []() -> std::optional<QByteArray> { return std::nullopt; }, StoreWriter::Access::Default,
        &context, [&](bool ok) { refused = ok; });
    EXPECT_EQ(writer->read(path), QByteArray("made"));
    ASSERT_SOON(refused);
    EXPECT_FALSE(*refused);
    EXPECT_EQ(readFile(path), "made");
}
