#include "DataFolder.h"
#include "DeviceRun.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/User.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <iostream>

namespace {

/// How long a run that is not killed goes on saving.
constexpr auto RUN_TIME = 4s;

/// The numbers after a word in the journal: "asked 3" gives 3 for "asked". With `sinceSignIn`, only
/// those of the last run after it signed in: before, the server's answer may replace what was stored,
/// with what the server last took.
QList<int> journalled(const QString& path, const QString& word, bool sinceSignIn = false)
{
    QList<int> numbers;
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return numbers;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (sinceSignIn && (line == "start" || line == "signed in"))
            numbers.clear();
        if (line.startsWith(word.toUtf8() + ' '))
            numbers.append(line.mid(word.size() + 1).toInt());
    }
    return numbers;
}

int last(const QList<int>& numbers, int none = 0)
{
    return numbers.isEmpty() ? none : numbers.last();
}

/// Starts one of this program's runs of the app and lets it go on for `time`, or until it ends.
/// True when it ended by itself with success; killed, it ends as a crash.
struct Child
{
    Child(const QString& test, const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=" + test, "--gtest_also_run_disabled_tests"});
    }

    bool runs(std::chrono::milliseconds time)
    {
        process.waitForFinished(int(time.count()));
        return process.state() != QProcess::NotRunning;
    }

    void kill()
    {
        process.kill();
        process.waitForFinished(30000);
    }

    bool succeeded()
    {
        process.waitForFinished(180000);
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QProcess process;
};

} // namespace

// A run of the app as a user drives it: signs in (from the stored copy where the test asks), and while
// the files download saves its custom presentation, changes a setting and marks favourites, again and
// again, writing into the journal what it asks for and what it is told, until it is killed.
TEST(Kill, DISABLED_Run)
{
    DeviceRun run;
    QRandomGenerator random(DeviceRun::setting("seed").toUInt());
    const QString journalPath = DeviceRun::setting("journal");
    journal("start");
    ASSERT_EQ(run.signIn(DeviceRun::setting("fromcache") == "1"), "complete");
    journal("signed in");

    QElapsedTimer running;
    running.start();
    int number = last(journalled(journalPath, "asked"));
    while (running.elapsed() < std::chrono::milliseconds(RUN_TIME).count()) {
        ++number;
        journal(QString("asked %1").arg(number));
        User* user = User::activeUser();
        ASSERT_TRUE(user);
        user->autoPlayDelay = number;
        User::save(*user, [number](bool written) {
            if (written)
                journal(QString("delay %1").arg(number));
        });
        const ContentList& contents = Content::contents();
        if (!contents.isEmpty()) {
            const ContentPtr content = contents[random.bounded(int(contents.size()))];
            content->setFavorite(!content->favorite());
            Content::update(content);
        }
        ASSERT_EQ(run.save(number), "saved");
        journal(QString("saved %1").arg(number));
    }
    ASSERT_TRUE(run.waitForDownloads());
}

// The start after a kill: signs in, online or from the stored copy when the server refuses, and every
// file of the library downloads.
TEST(Kill, DISABLED_NextStart)
{
    DeviceRun run;
    ASSERT_EQ(run.signIn(), "complete");
    ASSERT_TRUE(run.waitForDownloads());
    EXPECT_THAT(run.uncachedFiles(), testing::IsEmpty());
    if (DeviceRun::setting("saved").toInt() > 0) {
        const ContentPtr saved = Content::withId(DURABLE_PRESENTATION_ID);
        ASSERT_TRUE(saved) << "The saved presentation is gone";
    }
}

TEST(Kill, EveryStoreFileAndCachedFileSurvivesAKillAtAnyMoment)
{
    const FaultRun faults = faultRun(4, 200);
    LibraryServer server;
    ASSERT_TRUE(server.start());
    // This process only fetches what the server serves, to hold the cached files against it.
    Session reference(server.baseDomain());
    ServedFiles served;

    const QString storage = scratchPath("device");
    QDir().mkpath(storage);
    const QString journalPath = scratchPath("journal.txt");
    const DataFolder folder(storage);
    QRandomGenerator random(faults.seed);
    // The kills fall between the start and the end of a run that signs in, downloads and saves.
    std::chrono::milliseconds longest = 3000ms;

    for (int round = 0; round < faults.rounds; ++round) {
        const QString where = QString("seed %1, round %2").arg(faults.seed).arg(round);
        SCOPED_TRACE(where.toStdString());
        // Every other round the library changes, so that files download, and old ones go, in every run.
        ASSERT_TRUE(server.generateLibrary(round % 4 == 1 || round % 4 == 2 ? 30 + round % 7 : 0));
        const bool fromCache = folder.stored(Cache::KEY_USERS, true) && random.bounded(3) == 0;
        const auto delay = std::chrono::milliseconds(random.bounded(int(longest.count())));
        Child child(
            "Kill.DISABLED_Run",
            DeviceRun::environment(storage, server.baseDomain(),
                                   {"journal=" + journalPath, QString("seed=%1").arg(random.generate()),
                                    QString("fromcache=%1").arg(fromCache ? 1 : 0)}));
        QElapsedTimer lived;
        lived.start();
        if (child.runs(delay))
            child.kill();
        else
            ASSERT_TRUE(child.succeeded()) << "A run that was not killed failed";
        std::cout << where.toStdString() << ": killed after " << lived.elapsed() << " ms\n";

        EXPECT_THAT(folder.unreadableStores(), testing::IsEmpty());
        EXPECT_THAT(served.differing(folder), testing::IsEmpty()) << "Cached files differ from the server's";
        const int asked = last(journalled(journalPath, "asked"));
        const int saved = last(journalled(journalPath, "saved"));
        const int savedSinceSignIn = last(journalled(journalPath, "saved", true));
        const std::optional<QString> title = folder.storedSaveTitle();
        if (saved > 0) {
            ASSERT_TRUE(title) << "The saved presentation is gone";
            const int stored = title->section(' ', 1).toInt();
            EXPECT_TRUE(stored >= savedSinceSignIn && stored >= 1 && stored <= asked)
                << "Stored " << stored << ", saved " << savedSinceSignIn << ", asked " << asked;
        }
        const int delaySaved = last(journalled(journalPath, "delay", true));
        if (delaySaved > 0) {
            const std::optional<int> storedDelay = folder.storedDelay();
            ASSERT_TRUE(storedDelay) << "The user's record is gone";
            EXPECT_TRUE(*storedDelay >= delaySaved && *storedDelay <= asked)
                << "Stored delay " << *storedDelay << ", written " << delaySaved << ", asked " << asked;
        }

        // The next start works: online, or from the stored copy when the server refuses the login.
        const bool refused = random.bounded(2) == 0 && folder.stored(Cache::KEY_USERS, true);
        if (refused) {
            ASSERT_TRUE(server.setFault("api/structure", LibraryServer::Fault::Refuse));
        }
        Child next("Kill.DISABLED_NextStart",
                   DeviceRun::environment(storage, server.baseDomain(), {QString("saved=%1").arg(saved)}));
        ASSERT_TRUE(next.succeeded())
            << "The next start failed" << (refused ? " (from the stored copy)" : "");
        ASSERT_TRUE(server.clearFaults());
        // Whether it came from the server or from the stored copy, no older save took the last one's place.
        if (saved > 0) {
            const std::optional<QString> after = folder.storedSaveTitle();
            ASSERT_TRUE(after) << "The saved presentation is gone after the next start";
            EXPECT_GE(after->section(' ', 1).toInt(), saved) << "after the next start";
        }
        EXPECT_THAT(served.differing(folder), testing::IsEmpty());
        EXPECT_THAT(folder.leftovers(), testing::IsEmpty()) << "Left behind in the user folder";
        if (HasFailure())
            break;
    }
}
