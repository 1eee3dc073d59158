/*
 * Drives the static Tracker queue from recording to upload: events go in through track, leave as a
 * batch when TrackerController sends them, and disappear from the queue only when the server has
 * accepted that batch. Queue, session, cache and store writer are process-wide, so a test starts
 * its local server first, gives its domain to a Session and then signs in if it needs a user. One
 * kind of server is checked through its log lines, the other through preset answers and the posts
 * it received. Store writes are asynchronous, which is why a flush comes before a look at the
 * files.
 */
#include "core/Tracker.h"

#include "AnswerServer.h"
#include "Session.h"
#include "controllers/TrackerController.h"
#include "core/Cache.h"
#include "core/ResetController.h"
#include "platform/Clock.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/store/StoreWriter.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QDir>
#include <QFile>

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An absent queue and an empty one both give an empty list here, so tests that care about the
// difference compare tracks() with nullopt themselves.
QStringList valuesOf(const std::optional<QList<Tracker::Entry>>& queue)
{
    QStringList values;
    // value_or returns a list by value, and the range-for keeps that temporary alive for the whole
    // loop.
    for (const Tracker::Entry& entry : queue.value_or(QList<Tracker::Entry>()))
        values.append(entry.value);
    return values;
}

QStringList trackLines(const LibraryServer& server)
{
    return server.logLines().filter("track user=");
}

// Both ends are included: trackViews(2, 15) records the fourteen entries c2 to c15.
void trackViews(int from, int to)
{
    for (int i = from; i <= to; ++i)
        Tracker::track(Tracker::Event::View, QString("c%1").arg(i));
}

} // namespace

TEST(Tracker, TheSixteenthEntryStartsAnUploadAndEntriesRecordedMeanwhileStay)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    TrackerController* uploads = TrackerController::instance();

    // With the clock standing still, the entry's time can be compared exactly with a time computed
    // afterwards.
    Clock::instance()->freeze();
    Tracker::track(Tracker::Event::ViewSlide, 42, "group-1");
    const Tracker::Entry first = Tracker::tracks()->first();
    EXPECT_EQ(first.code, 210);
    // Entries carry whole seconds, rounded from the clock's milliseconds: 1500 ms would become 2,
    // not 1.
    EXPECT_EQ(first.time, std::llround(double(Clock::instance()->now()) / 1000));
    EXPECT_EQ(first.value, "42");
    EXPECT_EQ(first.group, "group-1");
    EXPECT_EQ(first.language, "en");

    // The slide and c2 to c15 make fifteen entries, one short of an upload. Pending events run
    // before the check so that an upload started through the event loop would show as well.
    trackViews(2, 15);
    runPendingEvents();
    EXPECT_FALSE(uploads->isLoading());
    trackViews(16, 16);
    EXPECT_TRUE(uploads->isLoading());
    // These two are recorded while the upload is still open, before the test waits on the event
    // loop, so they are not part of the batch being sent.
    trackViews(17, 18);
    ASSERT_SOON(!uploads->isLoading());

    // Accepting the upload removes the sixteen entries that were sent. Clearing the whole queue
    // instead would lose c17 and c18.
    EXPECT_THAT(valuesOf(Tracker::tracks()), ElementsAre("c17", "c18"));
    ASSERT_SOON(trackLines(server).size() == 16);
    EXPECT_THAT(trackLines(server).first().toStdString(), testing::HasSubstr("code=210"));
    EXPECT_THAT(trackLines(server).first().toStdString(),
                testing::HasSubstr("value=42 group=group-1 lang=en"));
}

TEST(Tracker, ARefusedOrFailedUploadKeepsEveryEntryAndTheNextEventTriesAgain)
{
    AnswerServer server;
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    TrackerController* uploads = TrackerController::instance();

    // Fifteen entries wait without an upload, so the first event inside the loop is the one that
    // starts it.
    int expected = 15;
    trackViews(1, expected);
    // The answers cover a success of "0", of false, a missing one, an array instead of an object,
    // a good body under status 500, and an empty body. None of them may count as accepted.
    for (const auto& [answer, status] : {std::pair{R"({"success": "0"})", 200},
                                         {R"({"success": false})", 200},
                                         {R"({})", 200},
                                         {R"([true])", 200},
                                         {R"({"success": true})", 500},
                                         {"", 200}}) {
        server.answer(answer, status);
        ++expected;
        trackViews(expected, expected);
        ASSERT_SOON(!uploads->isLoading());
        // Nothing is dropped or sent twice into the queue: the size goes from 16 in the first
        // round to 21 in the sixth.
        EXPECT_EQ(Tracker::tracks()->size(), expected) << answer;
    }
    // Six events gave six posts, so a failed upload is not repeated by itself; the next recorded
    // event starts the new attempt.
    EXPECT_EQ(server.posts().size(), 6u);

    server.answer(R"({"success": true})");
    // The 22nd entry triggers the accepted upload. The queue is empty afterwards, so a batch takes
    // everything that has piled up and not just sixteen entries.
    ++expected;
    trackViews(expected, expected);
    ASSERT_SOON(!uploads->isLoading());
    EXPECT_THAT(*Tracker::tracks(), IsEmpty());
    EXPECT_EQ(server.posts().back().fields.find("username")->second, ANNA);
}

TEST(Tracker, TheQueueKeepsTheNewestTenThousandEntriesAndNoLanguageWithoutAUser)
{
    AnswerServer server;
    Session session(server.baseDomain());

    trackViews(1, 10003);
    // Of 10003 recorded entries 10001 remain, which means that c1 and c2 were dropped from the
    // front and c3 is now the oldest.
    ASSERT_EQ(Tracker::tracks()->size(), 10001);
    EXPECT_EQ(Tracker::tracks()->first().value, "c3");
    EXPECT_EQ(Tracker::tracks()->last().value, "c10003");
    EXPECT_EQ(Tracker::tracks()->last().language, std::nullopt);
    runPendingEvents();
    EXPECT_THAT(server.posts(), IsEmpty()) << "Without a user nothing is uploaded";
}

TEST(Tracker, AUsersQueueWaitsInTheUsersFolderAcrossResetsAndLeavesItOnceSent)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    // Worked out while Anna is active, because userPath() follows the active user and a reset may
    // change it.
    const QString stored = QDir(Cache::userPath()).filePath("tracking.dat");

    Tracker::loadStored();
    trackViews(1, 3);
    // This reset hands the queue to the user's store and then forgets it in memory, so tracks() is
    // absent rather than empty. The flush below is needed before the file can be expected on disk.
    ResetController::instance()->reset(ResetMode::KeepFiles);
    EXPECT_EQ(Tracker::tracks(), std::nullopt);
    StoreWriter::instance()->flush();
    EXPECT_TRUE(QFile::exists(stored));

    // The next login of the same user takes them up once, however often it is tried.
    Session::signIn(ANNA, ANNA_PASSWORD);
    Tracker::loadStored();
    Tracker::loadStored();
    trackViews(4, 4);
    EXPECT_THAT(valuesOf(Tracker::tracks()), ElementsAre("c1", "c2", "c3", "c4"));

    // The batch is taken and confirmed by hand, without the controller, so that c5 can be recorded
    // exactly between the two steps.
    const std::optional<Tracker::Batch> batch = Tracker::batch();
    ASSERT_TRUE(batch);
    trackViews(5, 5);
    Tracker::confirm(*batch);
    EXPECT_THAT(valuesOf(Tracker::tracks()), ElementsAre("c5"));
    StoreWriter::instance()->flush();
    // Confirming also renews the stored copy: only c5 is left in it, so entries already sent
    // cannot come back at the next login.
    ASSERT_TRUE(Cache::getObject(Cache::KEY_TRACKING));
    EXPECT_EQ(Cache::getObject(Cache::KEY_TRACKING)->toList().size(), 1);

    // Another user's login leaves those entries in their folder.
    Tracker::putAway();
    Cache::init(JONAS);
    Tracker::loadStored();
    EXPECT_THAT(valuesOf(Tracker::tracks()), IsEmpty());
    // The queue has to be put away before Cache::init switches folders; afterwards it would belong
    // to the folder of the next user.
    Tracker::putAway();
    Cache::init(ANNA);
    Tracker::loadStored();
    EXPECT_THAT(valuesOf(Tracker::tracks()), ElementsAre("c5"));

    // A reset that clears the device takes the queue with the folder.
    ResetController::instance()->reset(ResetMode::ClearFiles);
    // Clearing goes on after reset() has returned, so its end is awaited.
    ASSERT_SOON(!ResetController::instance()->isClearing());
    EXPECT_EQ(Tracker::tracks(), std::nullopt);
}

TEST(Tracker, ExternalTrackingSendsEachEventToTheAnalyticsServiceAndQueuesNothing)
{
    AnswerServer collector;
    Session session("example.localhost", {{"useExternalTracking", true}, {"analyticsId", "UA-77"}});
    Session::signIn(ANNA, ANNA_PASSWORD);
    // The collector's domain has the form host:port, and section(':', 1) takes the port:
    // "localhost:8080" gives "8080".
    AnalyticsClient::instance()->configure(
        {.endpoint =
             QUrl(QString("http://127.0.0.1:%1/collect").arg(collector.baseDomain().section(':', 1)))});

    Tracker::track(Tracker::Event::View, "c-17");
    // With external tracking there is no queue, so saving must create no file; the check further
    // down relies on this call.
    Tracker::save();
    ASSERT_SOON(collector.posts().size() == 2);
    EXPECT_EQ(Tracker::tracks(), std::nullopt);
    StoreWriter::instance()->flush();
    EXPECT_FALSE(QFile::exists(QDir(Cache::userPath()).filePath("tracking.dat")));

    // The two posts travel side by side, so either may arrive first.
    std::vector<AnswerServer::Post> posts = collector.posts();
    // Only the page view has a "path" field, so it is moved to the front whichever post came
    // first.
    if (posts.at(0).fields.count("path") == 0)
        std::swap(posts.at(0), posts.at(1));
    const httplib::Params& pageView = posts.at(0).fields;
    const httplib::Params& event = posts.at(1).fields;
    EXPECT_EQ(pageView.find("path")->second, "/krv/view/c-17");
    EXPECT_EQ(pageView.find("trackingId")->second, "UA-77");
    EXPECT_EQ(event.find("category")->second, "app");
    EXPECT_EQ(event.find("action")->second, "view");
    EXPECT_EQ(event.find("label")->second, "c-17");
}
