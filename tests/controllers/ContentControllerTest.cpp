/*
 * Takes the login from its request to the finished downloads, using LibraryServer for a real
 * library and AnswerServer for small, refused or damaged answers. A login fills the content tree,
 * the resources, the active user and the files in that user's cache folder, and the tests compare
 * these with what the server sent or with what was stored before. Cache, download queue and store
 * writer are shared instances, so tests log out or reset before a login that must start afresh.
 * The writer works on its own thread and has to be flushed before stored files are read.
 */
#include "controllers/ContentController.h"

#include "AnswerServer.h"
#include "Session.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "core/User.h"
#include "net/DownloadQueue.h"
#include "platform/Clock.h"
#include "platform/store/StoreWriter.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The login's events as lines, "userInitialized" among those of the request.
struct LoginEvents : ControllerEvents
{
    // Lines are added in the order in which the signals arrive, so a test can also check that
    // "userInitialized" comes before "complete".
    LoginEvents()
    {
        follow(ContentController::instance());
        // With this object as the context the connection ends when the object goes, so a
        // short-lived instance leaves nothing behind on the shared controller.
        connect(ContentController::instance(), &ContentController::userInitialized, this,
                [this] { lines.append("userInitialized"); });
    }
};

/// Logs in and waits for the end: "complete" or "error".
QStringList login(const QString& name, const QString& password, bool fromCache = false)
{
    // Subscribes before the login starts, so events sent during the call itself are caught too.
    LoginEvents events;
    ContentController::instance()->login(name, password, fromCache);
    // The last line decides: "offline" and "userInitialized" are steps on the way and keep the
    // wait going.
    const bool ended = waitUntil([&] {
        return !events.lines.isEmpty()
               && (events.lines.last() == "complete" || events.lines.last().startsWith("error"));
    });
    // Running out of time fails the test here, but the lines are still returned, so the caller's
    // comparison shows how far the login came.
    EXPECT_TRUE(ended) << events.lines.join(", ").toStdString();
    return events.lines;
}

/// Waits until the downloads of the login have ended.
bool downloadsEnd()
{
    // A paused queue does not count as ended, so both states have to be off. A queue that has not
    // started passes at once, which is why the tests call this after the login has completed.
    return waitUntil(
        [] { return !DownloadQueue::instance()->isRunning() && !DownloadQueue::instance()->isPaused(); });
}

// The question mark is literal, as filter() looks for a plain substring. Lines from earlier logins
// of a test stay in the trace, so callers compare counts or look at the first or last line.
QStringList structureRequestLines()
{
    return tracedLines().filter("api/structure?");
}

// Reads the resources in memory, not the folder, so the list is empty after a reset even if the
// files are still on the device. The key is optional and is tested before it is dereferenced.
QStringList fileKeys()
{
    QStringList keys;
    for (const Resource& resource : Resource::resources()) {
        if (resource.type == Resource::Type::File && resource.key)
            keys.append(*resource.key);
    }
    return keys;
}

// The flush comes first because a read straight after a change could still find the old bytes. The
// folder is the one that the cache points to, which stays that of the last user after a logout.
QByteArray storedFile(const QString& name)
{
    StoreWriter::instance()->flush();
    return readFile(QDir(Cache::userPath()).filePath(name));
}

/// A small library: one header-menu node, one folder and a web link.
QByteArray smallAnswer(const QString& title = "Home")
{
    // Contents, resources and user are each needed for a login; the refusal test removes or
    // replaces them one at a time and gets an error. There is no file among the resources, so
    // nothing has to be downloaded.
    return QJsonDocument(
               QJsonObject{
                   {"contents",
                    QJsonArray{QJsonObject{{"id", "h"}, {"pId", "-1"}, {"title", title}},
                               QJsonObject{{"id", "f"}, {"pId", "0"}, {"title", "Folder"}},
                               QJsonObject{{"id", "u"},
                                           {"pId", "f"},
                                           {"title", "Link"},
                                           {"type", "url"},
                                           {"data", QJsonObject{{"url", "https://example.com"}}}}}},
                   {"resources",
                    QJsonArray{QJsonObject{
                        {"key", "hello"}, {"lang", "en"}, {"type", "string"}, {"value", "Hello"}}}},
                   {"user", QJsonObject{{"username", "server-name"}, {"language", "en"}, {"email", "a@b.c"}}},
                   {"startscreen", QJsonObject{{"en", QJsonObject{{"tiles", QJsonArray{1}}}}}},
               })
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Logs in twice with a reset in between. The first login has to fetch each file, the second has to
// notice that they are already there.
TEST(ContentController, AFirstLoginFillsTheTreeAndDownloadsTheFilesAndASecondDownloadsNothing)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    // The signal comes once for each finished file, so its count stands for the number of
    // downloads: as many as there are file keys after the first login, and none after the second.
    QSignalSpy finished(DownloadQueue::instance(), &DownloadQueue::progress);

    // The name is typed with capitals. The user is stored under the lower-case form, while the
    // request carries the name as typed.
    EXPECT_THAT(login("Anna.Lind", ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    ASSERT_TRUE(User::activeUser());
    EXPECT_EQ(User::activeUser()->username, ANNA);
    EXPECT_EQ(User::activeUser()->password, ANNA_PASSWORD);
    // Within a minute of the clock: the times are in milliseconds, so 60000 is the tolerance.
    EXPECT_NEAR(User::activeUser()->lastUpdateTime, double(Clock::instance()->now()), 60000);
    EXPECT_FALSE(ContentController::instance()->isLastDataLocalData());
    EXPECT_FALSE(ContentController::instance()->updateRecommended());
    EXPECT_GT(Content::contentsLen(), 10);
    EXPECT_TRUE(Content::withParentId(Content::HEADER_MENU_CONTENT_PARENT_ID));
    EXPECT_TRUE(ContentController::instance()->startScreenData());
    EXPECT_EQ(Cache::userPath(), Cache::getUserPath(ANNA));
    ASSERT_TRUE(Cache::getObject(Cache::KEY_CONTENT));
    EXPECT_TRUE(structureRequestLines().first().contains("username=Anna.Lind&password=&id="))
        << "Without a stored library no contents go up";

    ASSERT_TRUE(downloadsEnd());
    const QStringList keys = fileKeys();
    ASSERT_GT(keys.size(), 5);
    for (const QVariant& resource : ContentController::instance()->lastData().toMap()["resources"].toList()) {
        const QVariantMap record = resource.toMap();
        if (record["type"] != "file")
            continue;
        // The server serves each file of its library by its own name.
        const QString name = record["value"].toMap()["url"].toString().section('/', -1);
        const QByteArray served = readFile(QDir(LibraryServer::libraryFolder()).filePath("files/" + name));
        // Rules out an empty read first; two empty results would compare as equal and prove
        // nothing about the download.
        ASSERT_FALSE(served.isEmpty()) << name.toStdString();
        EXPECT_EQ(Cache::getFileBinaryByResKey(record["key"].toString()), served) << name.toStdString();
    }
    EXPECT_EQ(finished.size(), keys.size());

    // Takes the library out of memory but leaves the files in the user's folder, so the next login
    // has to find them there.
    ResetController::instance()->reset(ResetMode::UpdateFiles);
    finished.clear();
    EXPECT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    ASSERT_TRUE(downloadsEnd());
    // Runs what is still queued, so a late progress signal would be counted as well.
    runPendingEvents();
    EXPECT_EQ(finished.size(), 0) << "Every file is there already";
    // "%5B%5D" is the percent-encoded form of [], an empty JSON array.
    EXPECT_TRUE(structureRequestLines().last().contains("&contents=%5B%5D&"))
        << "A stored library goes up its changed contents, none here";
}

// Goes through the ways to the stored copy, after a failed request and by asking for it, and then
// tries both again with a wrong password, which must neither sign anyone in nor change a stored
// byte.
TEST(ContentController, WithTheServerGoneTheRightPasswordGetsTheStoredLibraryAndAWrongOneNothing)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    ASSERT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    ASSERT_TRUE(downloadsEnd());
    // Count and bytes are taken while the library is known to be complete and serve as the
    // reference for the logins below. The server can go only after that.
    const qsizetype contents = Content::contentsLen();
    User::logout();
    const QByteArray library = storedFile("content.dat");
    server.stop();

    // A failed request: the stored library stands in, without "offline".
    EXPECT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    EXPECT_TRUE(ContentController::instance()->isLastDataLocalData());
    // The stored copy was a fallback here and not the caller's wish; the explicit flag is set in
    // the next step, where fromCache is true.
    EXPECT_FALSE(ContentController::instance()->isLastDataLocalDataExplicit());
    EXPECT_EQ(Content::contentsLen(), contents);
    EXPECT_TRUE(User::activeUser());
    User::logout();

    // Asked for: no request at all.
    const qsizetype requests = structureRequestLines().size();
    // With fromCache, "offline" comes as the first line, and the number of traced requests stays
    // where it was.
    EXPECT_THAT(login(ANNA, ANNA_PASSWORD, true), ElementsAre("offline", "userInitialized", "complete"));
    EXPECT_TRUE(ContentController::instance()->isLastDataLocalDataExplicit());
    EXPECT_EQ(structureRequestLines().size(), requests);
    User::logout();
    StoreWriter::instance()->flush();
    // Read at this point because the logins above may have changed the user's record; from here on
    // it has to stay the same.
    const QByteArray usersNow = readFile(QDir(Cache::root()).filePath("users.dat"));

    for (const bool fromCache : {false, true}) {
        SCOPED_TRACE(fromCache);
        // A wrong password ends in a bare "error" on both ways; asking for the stored copy puts
        // "offline" in front of it.
        const QStringList expected = fromCache ? QStringList{"offline", "error"} : QStringList{"error"};
        EXPECT_EQ(login(ANNA, "harbour-lights", fromCache), expected);
        EXPECT_EQ(User::activeUser(), nullptr);
        EXPECT_EQ(storedFile("content.dat"), library);
        StoreWriter::instance()->flush();
        EXPECT_EQ(readFile(QDir(Cache::root()).filePath("users.dat")), usersNow);
    }
    // This user has no stored copy to check a password against, so the line carries the text of
    // the failed request, unlike the bare "error" for a wrong password.
    const QStringList unknown = login(JONAS, JONAS_PASSWORD);
    ASSERT_EQ(unknown.size(), 1) << "Nobody stored, nothing to stand in";
    EXPECT_TRUE(unknown.first().startsWith("error: ")) << "The failure of the request";
}

TEST(ContentController, AnOldStoredLibraryIsWorthAnUpdate)
{
    AnswerServer server;
    Session session(server.baseDomain(), {{"useOfflineMode", true}});
    server.answer(smallAnswer());
    ASSERT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));

    // The two ages lie on either side of the limit: a copy six days old is worth an update and one
    // four days old is not. Where exactly the limit lies between them is left open.
    for (const auto& [daysAgo, recommended] : {std::pair{6, true}, {4, false}}) {
        // A day has 86400000 milliseconds, so six days put the time back by 518400000. It is saved
        // before the reset so that the login from the stored copy finds it in the user's record.
        User::activeUser()->lastUpdateTime = double(Clock::instance()->now()) - daysAgo * 86400000.0;
        User::saveUsers();
        ResetController::instance()->reset();
        EXPECT_THAT(login(ANNA, ANNA_PASSWORD, true), ElementsAre("offline", "userInitialized", "complete"));
        EXPECT_EQ(ContentController::instance()->updateRecommended(), recommended) << daysAgo;
    }
    ContentController::instance()->cancel();
    EXPECT_FALSE(ContentController::instance()->updateRecommended());
}

// Separates two kinds of bad answer. One that can be read but is refused or incomplete ends the
// login with an error; one that cannot be read at all lets the stored library stand in. In both
// cases the stored library keeps its bytes.
TEST(ContentController, ARefusedOrDamagedAnswerLeavesTheStoredLibraryAndUsersAsTheyWere)
{
    AnswerServer server;
    Session session(server.baseDomain());
    server.answer(smallAnswer());
    ASSERT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    EXPECT_EQ(Resource::string("hello"), "Hello");
    EXPECT_EQ(User::activeUser()->email, "a@b.c");
    User::logout();
    const QByteArray library = storedFile("content.dat");
    StoreWriter::instance()->flush();
    const QByteArray users = readFile(QDir(Cache::root()).filePath("users.dat"));

    const QJsonObject valid = QJsonDocument::fromJson(smallAnswer()).object();
    // Gives the valid answer with one key removed or, if a value is passed, with that key replaced
    // or added. Undefined can mark the removal because a JSON object cannot hold it.
    // without("error", "x") therefore gives a complete answer that also carries an error.
    const auto without = [&](const QString& key, const QJsonValue& value = QJsonValue::Undefined) {
        QJsonObject answer = valid;
        if (value.isUndefined())
            answer.remove(key);
        else
            answer.insert(key, value);
        return QJsonDocument(answer).toJson();
    };
    // A non-empty error text wins even over a complete library. An empty one is ignored, so the
    // third row is judged by its contents, and an empty array counts as none. An answer that lacks
    // several parts is reported by its contents first. The unreadable bodies bring "offline",
    // which a failed request does not.
    const QList<std::pair<QByteArray, QStringList>> cases{
        {R"({"error": "be_error_user_not_found"})", {"error: be_error_user_not_found"}},
        {without("error", "be_error_user_not_activated"), {"error: be_error_user_not_activated"}},
        {R"({"contents": [], "error": ""})", {"error: No contents defined"}},
        {without("contents", "many"), {"error: No contents defined"}},
        {without("contents", QJsonObject{{"id", "h"}}), {"error: No contents defined"}},
        {without("resources"), {"error: No resources defined"}},
        {without("resources", QJsonObject{}), {"error: No resources defined"}},
        {without("user"), {"error"}},
        {without("user", "anna.lind"), {"error"}},
        {R"([{"contents": []}])", {"error: No contents defined"}},
        {R"("text")", {"error: No contents defined"}},
        // Unusable answers: the stored library stands in, for the right password only.
        {"", {"offline", "userInitialized", "complete"}},
        {"null", {"offline", "userInitialized", "complete"}},
        {R"({"contents": [{"id": "h", "pId": "-1")", {"offline", "userInitialized", "complete"}},
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(answer.toStdString());
        server.answer(answer);
        EXPECT_EQ(login(ANNA, ANNA_PASSWORD), expected);
        User::logout();
        EXPECT_EQ(storedFile("content.dat"), library);
        StoreWriter::instance()->flush();
        // A login from the stored copy may change the user's record; a refusal never does.
        if (expected.size() == 1) {
            // One expected line marks a refusal; the rows served from the stored copy have three.
            EXPECT_EQ(readFile(QDir(Cache::root()).filePath("users.dat")), users);
        }
    }
}

// Puts damaged values into the store and lets the login meet them, both when it asks for the
// stored copy and when it falls back on it after a failed request. Neither way may sign the user
// in, crash or rewrite the library.
TEST(ContentController, StoredFilesOfAnyShapeEndInTheFailureAndStayAsTheyWere)
{
    AnswerServer server;
    Session session(server.baseDomain());
    server.answer(smallAnswer());
    ASSERT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    User::logout();
    // From here on requests are answered with status 500, so a login without fromCache fails on
    // the server's side and has to turn to the stored copy.
    server.answer(R"({"contents": []})", 500);
    const QString library = QDir(Cache::userPath()).filePath("content.dat");
    const QString queue = QDir(Cache::userPath()).filePath("tracking.dat");

    // A variant that holds nullptr: the field is there and is null, which keeps an entry at its
    // five fields.
    const QVariant none = QVariant::fromValue(nullptr);
    // Each value is broken one level further in: first the whole, then the contents, then the
    // resources, and last a library that lacks nothing but its user.
    const QList<std::pair<const char*, QVariant>> libraries{
        {"a text", "contents"},
        {"an array", QVariantList{QVariantMap{{"contents", QVariantList{1}}}}},
        {"contents of no array", QVariantMap{{"contents", "h"}, {"resources", QVariantList{}}}},
        {"resources of no array", QVariantMap{{"contents", QVariantList{QVariantMap{{"id", "h"}}}},
                                              {"resources", 7},
                                              {"user", QVariantMap{}}}},
        {"no user", QVariantMap{{"contents", QVariantList{QVariantMap{{"id", "h"}, {"pId", "-1"}}}},
                                {"resources", QVariantList{}}}},
    };
    // Just the first entry is well formed, with five fields of which the first two are numbers.
    // The others have a text as code, a text as time, four fields, or are no list at all.
    const QVariantList entries{
        QVariantList{200, 1700000000, "c-1", none, "en"},
        QVariantList{"view", 1700000001, "c-2", none, "en"},
        QVariantList{200, "soon", "c-3", none, "en"},
        QVariantList{200, 1700000003, "c-4"},
        "200,1700000004",
        QVariantMap{{"code", 200}},
    };
    for (const auto& [what, stored] : libraries) {
        SCOPED_TRACE(what);
        // Points the cache at this user's folder, so the two values below are stored where the
        // login will look for them.
        Cache::init(ANNA);
        ASSERT_TRUE(Cache::addObject(stored, Cache::KEY_CONTENT));
        ASSERT_TRUE(Cache::addObject(entries, Cache::KEY_TRACKING));
        StoreWriter::instance()->flush();
        // The bytes are read after the flush, so they are those of the damaged values and not of
        // the library from the login above.
        const QByteArray libraryBytes = readFile(library);
        const QByteArray queueBytes = readFile(queue);
        const QByteArray users = readFile(QDir(Cache::root()).filePath("users.dat"));

        // Both ways end in a single line. "offline" does not come first here, as it does when a
        // readable library is asked for with a wrong password.
        for (const bool fromCache : {true, false}) {
            const QStringList events = login(ANNA, ANNA_PASSWORD, fromCache);
            ASSERT_EQ(events.size(), 1);
            EXPECT_TRUE(events.first().startsWith("error")) << events.first().toStdString();
            EXPECT_EQ(User::activeUser(), nullptr);
        }
        ASSERT_TRUE(Tracker::tracks());
        ASSERT_EQ(Tracker::tracks()->size(), 1) << "Only the one well-formed entry is taken";
        EXPECT_EQ(Tracker::tracks()->first().value, "c-1");
        // The well-formed entry went up with the failed login, which did not take it out of the
        // queue. posts() returns a copy that lives until the end of this statement, so the
        // iterator must not be kept beyond it.
        EXPECT_TRUE(server.posts().back().fields.find("tracks")->second.find("c-1") != std::string::npos);
        // Resets and flushes before the files are compared, so anything written on the way out is
        // covered by the checks too.
        ResetController::instance()->reset();
        StoreWriter::instance()->flush();
        EXPECT_EQ(readFile(library), libraryBytes);
        EXPECT_EQ(readFile(QDir(Cache::root()).filePath("users.dat")), users);
        EXPECT_NE(readFile(queue), queueBytes) << "The queue is written back without the damaged entries";
        ASSERT_TRUE(Cache::getObject(Cache::KEY_TRACKING));
        EXPECT_EQ(Cache::getObject(Cache::KEY_TRACKING)->toList().size(), 1);
    }

    // A file that is no value at all reads as no stored copy.
    writeFile(library, "not a stored value");
    // Although the stored copy is asked for, an unreadable file counts as none, so the request is
    // sent after all and its failure is the one line.
    const QStringList events = login(ANNA, ANNA_PASSWORD, true);
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events.first().startsWith("error: ")) << "The failure of the request that was sent";
    EXPECT_EQ(readFile(library), "not a stored value");
}

// Follows a queue of two entries through a login that fails and one that succeeds. An entry may
// leave the queue when the server has it and not sooner, or it would be lost with the failed
// request.
TEST(ContentController, TrackingEntriesGoWithTheLoginAndLeaveTheQueueOnlyOnceTheServerHasAnswered)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    // A queue that an earlier run left in the user's folder.
    Cache::init(ANNA);
    const QVariantList earlier{QVariantList{600, 1700000000, "c-1", QVariant::fromValue(nullptr), "en"},
                               QVariantList{200, 1700000001, "c-2", QVariant::fromValue(nullptr), "en"}};
    ASSERT_TRUE(Cache::addObject(earlier, Cache::KEY_TRACKING));
    StoreWriter::instance()->flush();

    // A failed login keeps them.
    ASSERT_TRUE(server.setFault("api/structure", LibraryServer::Fault::ServerError, 0));
    // The request fails on the server, so both entries have to be in the queue afterwards.
    const QStringList failed = login(ANNA, ANNA_PASSWORD);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.first().startsWith("error: "));
    ASSERT_EQ(Tracker::tracks()->size(), 2);
    ASSERT_TRUE(server.clearFaults());

    // Entries recorded while the request runs stay for the next upload.
    LoginEvents events;
    // login() returns while the request is still running, and "c-3" is tracked before its answer
    // can be handled. The entry is therefore not part of this upload, and clearing the queue
    // afterwards has to spare it.
    ContentController::instance()->login(ANNA, ANNA_PASSWORD);
    Tracker::track(Tracker::Event::AppNavigate, "c-3");
    ASSERT_TRUE(waitUntil([&] { return events.lines.contains("complete"); }));
    ASSERT_TRUE(Tracker::tracks());
    ASSERT_EQ(Tracker::tracks()->size(), 1);
    EXPECT_EQ(Tracker::tracks()->first().value, "c-3");
    // Two lines for two entries: the failed attempt added none, and "c-3" was not sent.
    const QStringList tracked = server.logLines().filter("track user=anna.lind");
    ASSERT_EQ(tracked.size(), 2);
    EXPECT_TRUE(tracked.at(0).contains("code=600 time=1700000000 value=c-1"));
    StoreWriter::instance()->flush();
    // The stored queue has to agree with the one in memory; otherwise the uploaded entries would
    // go up again after a restart.
    EXPECT_EQ(Cache::getObject(Cache::KEY_TRACKING)->toList().size(), 1);
}

TEST(ContentController, FilesLargerThanTheFreeSpaceEndTheLoginInAnAlertWhoseOkSignsOut)
{
    AnswerServer server;
    Session session(server.baseDomain());
    QJsonObject answer = QJsonDocument::fromJson(smallAnswer()).object();
    QJsonArray resources = answer.value("resources").toArray();
    // The announced size alone brings up the alert; the test's server answers posts and has no
    // such file to hand out.
    resources.append(QJsonObject{{"key", "huge"},
                                 {"lang", "x"},
                                 {"type", "file"},
                                 {"value", QJsonObject{{"hash", "0f1e2d"},
                                                       {"extension", "bin"},
                                                       {"size", 1e15},
                                                       {"url", "filestorage/huge.bin"}}}});
    // value() gave out a copy of the array, so the longer one has to be put back before the answer
    // is turned into text.
    answer.insert("resources", resources);
    server.answer(QJsonDocument(answer).toJson());
    QSignalSpy resets(ResetController::instance(), &ResetController::complete);

    LoginEvents events;
    ContentController::instance()->login(ANNA, ANNA_PASSWORD);
    ASSERT_SOON(session.ui.openAlerts.size() == 1);
    const QString alert = session.ui.calls.filter("alert").first();
    // The amount is checked by its form and not by its value: digits with optional commas, a point
    // and two decimals in brackets, such as (1,234.50).
    EXPECT_TRUE(QRegularExpression(R"(^alert dialog_title_insufficient_space / )"
                                   R"(dialog_description_insufficient_space \([\d,]+\.\d\d\)$)")
                    .match(alert)
                    .hasMatch())
        << alert.toStdString();
    runPendingEvents();
    EXPECT_THAT(events.lines, ElementsAre("userInitialized")) << "No complete follows";

    // Until the alert is answered the login stays where it is; the OK then signs the user out and
    // causes one reset.
    session.ui.answerAlert();
    EXPECT_EQ(User::activeUser(), nullptr);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_FALSE(DownloadQueue::instance()->isRunning());
}

// A reset has to end the login for good: the answer that arrives later must not sign anybody in.
TEST(ContentController, AResetDuringALoginStopsIt)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(server.setFault("api/structure", LibraryServer::Fault::Stall, 1, 2s));
    Session session(server.baseDomain());
    LoginEvents events;
    ContentController::instance()->login(ANNA, ANNA_PASSWORD);
    EXPECT_TRUE(ContentController::instance()->isLoading());
    ResetController::instance()->reset();
    EXPECT_FALSE(ContentController::instance()->isLoading());
    // The wait is meant to run out. Its three seconds are longer than the two-second stall, so an
    // answer that was still listened to would have produced a line by then.
    ASSERT_FALSE(waitUntil([&] { return !events.lines.isEmpty(); }, 3s));
    EXPECT_EQ(User::activeUser(), nullptr);
}

// Goes through three reset modes in a row with two users on the device, from the one that
// interrupts running downloads to the one that deletes files, and checks after each what is left
// in memory, in the folders and in the list of users.
TEST(ContentController, EachResetModeStopsTheLibraryAndClearingTakesOnlyTheActiveUsersFilesAndRecords)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    QSignalSpy resets(ResetController::instance(), &ResetController::complete);
    QSignalSpy finished(DownloadQueue::instance(), &DownloadQueue::progress);
    ASSERT_THAT(login(JONAS, JONAS_PASSWORD), ElementsAre("userInitialized", "complete"));
    ASSERT_TRUE(downloadsEnd());
    const QString jonasFolder = Cache::userPath();
    // This count comes from the first user's login and is used for the second user's below, so the
    // server has to give both the same number of files.
    const qsizetype files = finished.size();
    QString held;
    // There is no break, so the last file of the list is the one that will be held back.
    for (const QVariant& resource : ContentController::instance()->lastData().toMap()["resources"].toList()) {
        if (resource.toMap()["type"] == "file")
            held = resource.toMap()["value"].toMap()["url"].toString();
    }
    ASSERT_FALSE(held.isEmpty());

    // An update in the middle of the downloads stops them; the files fetched so far stay.
    ASSERT_TRUE(server.setFault(held, LibraryServer::Fault::Stall, 0, 20s));
    finished.clear();
    ContentController::instance()->login(ANNA, ANNA_PASSWORD);
    // With one file stalled the rest can finish, so at files - 1 the queue is known to be in the
    // middle of its work when the reset comes.
    ASSERT_SOON(finished.size() == files - 1);
    EXPECT_TRUE(DownloadQueue::instance()->isRunning());
    ResetController::instance()->reset(ResetMode::UpdateFiles);
    EXPECT_EQ(resets.last().first().value<ResetMode>(), ResetMode::UpdateFiles);
    EXPECT_FALSE(DownloadQueue::instance()->isRunning());
    EXPECT_THAT(Resource::resources(), IsEmpty()) << "The edition's own texts, none here";
    ASSERT_TRUE(User::activeUser()) << "The login dialog signs the same user in again";
    const QString annaFolder = Cache::userPath();
    // The store's own files reach the folder on the writer's thread.
    StoreWriter::instance()->flush();
    // "At least", because the folder also holds the store's own files, such as content.dat, beside
    // the downloads.
    EXPECT_GE(QDir(annaFolder).entryList(QDir::Files).size(), files - 1);
    ASSERT_TRUE(server.clearFaults());
    EXPECT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    ASSERT_TRUE(downloadsEnd());
    // The interrupted login left one file missing, so this shows that the new login fetched what
    // was not there.
    for (const QString& key : fileKeys())
        EXPECT_TRUE(Cache::getFileByResKey(key)) << key.toStdString();
    StoreWriter::instance()->flush();
    // Taken after the flush, so the list is final and can be compared name by name after the next
    // reset.
    const QStringList annasFiles = QDir(annaFolder).entryList(QDir::Files);

    // Keeping the files keeps them, and the users.
    ResetController::instance()->reset(ResetMode::KeepFiles);
    EXPECT_EQ(resets.last().first().value<ResetMode>(), ResetMode::KeepFiles);
    EXPECT_THAT(fileKeys(), IsEmpty());
    StoreWriter::instance()->flush();
    EXPECT_EQ(QDir(annaFolder).entryList(QDir::Files), annasFiles);
    EXPECT_EQ(User::loadUsers()->size(), 2);

    // Clearing takes the active user's folder and every stored user, and ends as keeping the files.
    const qsizetype before = resets.size();
    ResetController::instance()->reset(ResetMode::ClearFiles);
    // Clearing is waited for, while the signals of the resets above are read straight after the
    // call. The count taken before tells the new signal from the earlier ones.
    ASSERT_SOON(resets.size() == before + 1);
    EXPECT_EQ(resets.last().first().value<ResetMode>(), ResetMode::KeepFiles);
    EXPECT_FALSE(QDir(annaFolder).exists());
    EXPECT_TRUE(QDir(jonasFolder).exists()) << "Other users' files stay on the device";
    EXPECT_EQ(User::activeUser(), nullptr);
    // No stored list at all, which is something other than a list without entries.
    EXPECT_FALSE(User::loadUsers());
}

// A second run of the app on the same device: its storage folder and the server come from the first.
TEST(ContentController, DISABLED_SecondRun)
{
    // The DISABLED_ prefix keeps this test out of a normal run; the test below starts it in a
    // process of its own. Both variables have to be set, otherwise it fails here before it touches
    // any storage.
    const QString storage = qEnvironmentVariable("KESTROVA_TEST_STORAGE");
    const QString domain = qEnvironmentVariable("KESTROVA_TEST_DOMAIN");
    ASSERT_FALSE(storage.isEmpty());
    // Sharing the storage folder is what makes this run the same device as the first.
    DeviceFacts facts = desktopFacts();
    facts.storageFolder = storage;
    Session session(domain, {}, facts);
    EXPECT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
    const ContentPtr changed = Content::withId(qEnvironmentVariable("KESTROVA_TEST_CHANGED"));
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->favorite()) << "The server has taken the change";
    // An empty queue means that the entry recorded in the first run was read from the folder and
    // went up with this login.
    EXPECT_THAT(*Tracker::tracks(), IsEmpty());
}

// Changes a content and tracks a view in this process, then lets a second process log in on the
// same storage folder. A new process starts without any of the shared instances' state, so
// whatever it uploads must have come from the files.
TEST(ContentController, LocalChangesSurviveARestartAndAreUploadedAtTheNextLogin)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    DeviceFacts facts = desktopFacts();
    const QString storage = scratchPath("device");
    facts.storageFolder = storage;
    QString changedId;
    {
        // The block ends this session before the second process opens the same folder. The id and
        // the folder's path are declared outside because they are needed after it.
        Session session(server.baseDomain(), {}, facts);
        ASSERT_THAT(login(ANNA, ANNA_PASSWORD), ElementsAre("userInitialized", "complete"));
        ContentPtr changed;
        // Looks for a content that is not a favorite yet, so that setting the mark is a real
        // change with something to upload.
        for (const ContentPtr& content : Content::contents()) {
            if (content->type && !content->favorite()) {
                changed = content;
                break;
            }
        }
        ASSERT_TRUE(changed);
        changedId = changed->id;
        changed->setFavorite(true);
        ASSERT_TRUE(Content::update(changed));
        Tracker::track(Tracker::Event::View, changedId);
        // Writes the tracking queue out, and the flush then waits for the writer; what is not on
        // disk when the block ends does not exist for the second run.
        Tracker::save();
        StoreWriter::instance()->flush();
    }

    QProcess secondRun;
    // setProcessEnvironment() replaces the whole environment of the child, so the three variables
    // are added to a copy of the current one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KESTROVA_TEST_STORAGE", storage);
    environment.insert("KESTROVA_TEST_DOMAIN", server.baseDomain());
    environment.insert("KESTROVA_TEST_CHANGED", changedId);
    secondRun.setProcessEnvironment(environment);
    // Passes the child's output through, so a check that fails over there can be read in this
    // run's output.
    secondRun.setProcessChannelMode(QProcess::ForwardedChannels);
    // The filter names the test above by its full name, so renaming one means changing the other.
    secondRun.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_filter=ContentController.DISABLED_SecondRun", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(secondRun.waitForFinished(120000));
    EXPECT_EQ(secondRun.exitCode(), 0);
    // The server's own log confirms the result from outside the child: one changed content was
    // sent and taken, and the unchanged ones stayed behind.
    EXPECT_EQ(server.logLines().filter(QRegularExpression("upload user=anna.lind contents=1 taken=1")).size(),
              1);
    // The space after the code ends the number, so a code such as 2001 would not match.
    EXPECT_EQ(server.logLines().filter("track user=anna.lind code=200 ").size(), 1);
}
