/*
 * Drives request controllers against local test servers and checks what goes out and which events
 * come back. A test starts its server first, builds a `Session` from the server's base domain,
 * lets `ControllerEvents` follow a controller and only then sends the request. `AnswerServer`
 * gives prepared answers and keeps the posts it received, while `LibraryServer` can be told to
 * fail or stall. The last test uses `StoredAnswers` to show when a stored copy takes the place of
 * the server's answer.
 */
#include "controllers/AController.h"

#include "AnswerServer.h"
#include "Session.h"
#include "controllers/ChangePasswordController.h"
#include "controllers/RegisterController.h"
#include "controllers/ResetPasswordController.h"
#include "core/Cache.h"
#include "platform/Clock.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A kind of request that keeps its answers as a stored copy and refuses those with an error text.
class StoredAnswers : public AController
{
public:
    // "probe" is also the key under which the last test finds and replaces the stored copy in
    // `Cache`.
    StoredAnswers()
        : AController(QString("probe"))
    {}

    void ask(bool useStored = false) { load("api/probe", {{"question", "1"}}, useStored); }

    // A stored copy passes through here just as an answer of the server does: the last test stores
    // a copy with an "error" and gets that refusal. An empty optional accepts the result.
    std::optional<Refusal> parse(const QVariant& result) override
    {
        if (result.toMap().contains("error"))
            return Refusal{result.toMap().value("error").toString()};
        return std::nullopt;
    }
};

// A multimap keeps a field that was sent twice, so `count` can prove that a name went out only
// once.
std::multimap<std::string, std::string> fieldsOf(const AnswerServer::Post& post)
{
    return {post.fields.begin(), post.fields.end()};
}

} // namespace

TEST(AController, EveryRequestCarriesTheCommonFieldsAndTracesOneLineWithoutItsSecrets)
{
    AnswerServer server;
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    ControllerEvents events;
    events.follow(ChangePasswordController::instance());

    ChangePasswordController::instance()->changePassword("n3w-Secret");
    ASSERT_TRUE(events.waitFor());

    ASSERT_EQ(server.posts().size(), 1u);
    const AnswerServer::Post post = server.posts().front();
    EXPECT_EQ(post.path, "api/changepassword");
    std::vector<std::string> names;
    for (const auto& [name, value] : post.fields)
        names.push_back(name);
    const auto fields = fieldsOf(post);
    EXPECT_EQ(fields.find("username")->second, ANNA);
    EXPECT_EQ(fields.find("password")->second, ANNA_PASSWORD);
    EXPECT_EQ(fields.find("newPassword")->second, "n3w-Secret");
    EXPECT_EQ(fields.find("id")->second, "com.kestrova");
    EXPECT_EQ(fields.find("isDesktop")->second, "1");
    EXPECT_EQ(fields.find("isIos")->second, "0");
    EXPECT_EQ(fields.find("isAndroid")->second, "0");
    EXPECT_EQ(fields.find("version")->second, "2.4.1");
    EXPECT_EQ(fields.find("deviceId")->second.size(), 32u);
    EXPECT_EQ(fields.find("pushToken")->second, "");
    EXPECT_EQ(fields.find("os")->second, "Linux 6.1");
    EXPECT_EQ(fields.find("manufacturer")->second, "Linux");
    EXPECT_EQ(fields.find("lang")->second, "en");
    EXPECT_EQ(fields.find("screenDpi")->second, "96");
    EXPECT_EQ(fields.find("screenWidth")->second, "1920");
    EXPECT_EQ(fields.find("screenHeight")->second, "1080");
    // For these two only the presence is checked, not the value.
    EXPECT_EQ(fields.count("deviceLang"), 1u);
    EXPECT_EQ(fields.count("cpu"), 1u);

    QStringList requestLines;
    for (const QString& line : tracedLines()) {
        // Holds for each traced line, not only for the one that describes the request.
        EXPECT_FALSE(line.contains(ANNA_PASSWORD) || line.contains("n3w-Secret")) << line.toStdString();
        if (line.startsWith("Loading "))
            requestLines.append(line);
    }
    ASSERT_EQ(requestLines.size(), 1);
    // The secret fields keep their names in the trace but lose their values, while the user name
    // stays readable.
    EXPECT_TRUE(requestLines.first().startsWith(
        QString("Loading http://login.%1/api/changepassword?username=anna.lind&password=&newPassword=&id=")
            .arg(server.baseDomain())))
        << requestLines.first().toStdString();
}

TEST(AController, ACallersFieldOfACommonNameGivesWayToTheCommonField)
{
    AnswerServer server;
    Session session(server.baseDomain());
    ControllerEvents events;
    events.follow(RegisterController::instance());

    // The caller's `id` and `lang` clash with common fields and must lose; `newsletter` does not
    // clash and goes out, its boolean written as the text "true".
    RegisterController::instance()->registerAccount(
        {{"email", "new@example.com"}, {"id", "com.other"}, {"lang", "xx"}, {"newsletter", true}});
    ASSERT_TRUE(events.waitFor());

    const auto fields = fieldsOf(server.posts().front());
    EXPECT_EQ(fields.count("id"), 1u);
    EXPECT_EQ(fields.find("id")->second, "com.kestrova");
    EXPECT_EQ(fields.find("lang")->second, "en");
    EXPECT_EQ(fields.find("newsletter")->second, "true");
}

TEST(AController, ASecondRequestAbandonsTheFirstWithoutAWord)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    // One answer is held back for two seconds. The wait of three seconds further down outlasts it,
    // so a late event of the first request would be seen.
    ASSERT_TRUE(server.setFault("api/resetpassword", LibraryServer::Fault::Stall, 1, 2s));
    Session session(server.baseDomain());
    ControllerEvents events;
    events.follow(ResetPasswordController::instance());

    ResetPasswordController::instance()->resetPassword("first@example.com");
    // The first request must have used up the single stall before the second is sent; otherwise
    // the stall could hit the second.
    ASSERT_SOON(server.logLines().join('\n').contains("stall"));
    ResetPasswordController::instance()->resetPassword("second@example.com");
    ASSERT_TRUE(events.waitFor());
    // Long enough for the stalled answer to end.
    ASSERT_FALSE(waitUntil([&] { return events.lines.size() > 1; }, 3s));
    EXPECT_THAT(events.lines, ElementsAre("complete"));
    EXPECT_FALSE(ResetPasswordController::instance()->isLoading());
}

TEST(AController, AFailedOrUnusableAnswerWithoutStoredCopyEndsInError)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    ControllerEvents events;
    events.follow(ResetPasswordController::instance());

    using Fault = LibraryServer::Fault;
    // The failure text comes from the transport; an answer that is no JSON has none.
    for (const auto& [fault, withText] : {std::pair{Fault::Refuse, true},
                                          {Fault::NotFound, true},
                                          {Fault::ServerError, true},
                                          {Fault::CutShort, true},
                                          {Fault::NotJson, false}}) {
        // The list grows from event to event, so each fault starts with an empty one; only then
        // does a size of 1 mean one event for this request.
        events.lines.clear();
        // Every answer: the network layer may send a post again on a connection that closed.
        ASSERT_TRUE(server.setFault("api/resetpassword", fault, 0));
        ResetPasswordController::instance()->resetPassword("anna@example.com");
        ASSERT_TRUE(events.waitFor());
        ASSERT_EQ(events.lines.size(), 1);
        // "error: " is seven characters long, so a size above 7 means that some text follows.
        if (withText)
            EXPECT_TRUE(events.lines.first().startsWith("error: ") && events.lines.first().size() > 7)
                << events.lines.first().toStdString();
        else
            EXPECT_EQ(events.lines.first(), "error");
        EXPECT_FALSE(ResetPasswordController::instance()->isLoading());
        ASSERT_TRUE(server.clearFaults());
    }
}

TEST(AController, ARequestThatHearsNothingForFiveMinutesFails)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    // The stall is far longer than the test needs in real time, so no answer arrives before the
    // clock is moved on.
    ASSERT_TRUE(server.setFault("api/resetpassword", LibraryServer::Fault::Stall, 1, 60s));
    Session session(server.baseDomain());
    ControllerEvents events;
    events.follow(ResetPasswordController::instance());

    // Time now passes only through `advance`, which lets five minutes go by at once. The clock is
    // frozen before the request so that the wait begins at a known moment.
    Clock::instance()->freeze();
    ResetPasswordController::instance()->resetPassword("anna@example.com");
    ASSERT_SOON(server.logLines().join('\n').contains("stall"));
    Clock::instance()->advance(299s);
    runPendingEvents();
    EXPECT_THAT(events.lines, IsEmpty());
    // 299 s and 1.001 s make 300.001 s, just past the limit of 300 s; a moment earlier nothing was
    // reported.
    Clock::instance()->advance(1001ms);
    ASSERT_TRUE(events.waitFor());
    EXPECT_TRUE(events.lines.first().startsWith("error: ")) << events.lines.first().toStdString();
}

TEST(AController, AnyStatusButTwoHundredFailsAndItsBodyIsIgnored)
{
    AnswerServer server;
    Session session(server.baseDomain());
    ControllerEvents events;
    events.follow(ResetPasswordController::instance());

    // 201 is a success in HTTP, yet it fails here too. The body claims success each time, so only
    // the status can cause the error.
    for (const int status : {500, 201, 403}) {
        events.lines.clear();
        server.answer(R"({"success": true})", status);
        ResetPasswordController::instance()->resetPassword("anna@example.com");
        ASSERT_TRUE(events.waitFor());
        EXPECT_TRUE(events.lines.first().startsWith("error: ")) << status;
    }
}

TEST(AController, TheStoredCopyStandsInWhereTheServerCannotBeUsed)
{
    AnswerServer server;
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    StoredAnswers controller;
    ControllerEvents events;
    events.follow(&controller);

    // Without a stored copy, asking for it sends a request, whose answer becomes the copy.
    server.answer(R"({"answer": "first"})");
    controller.ask(true);
    ASSERT_TRUE(events.waitFor());
    EXPECT_EQ(server.posts().size(), 1u);
    EXPECT_FALSE(controller.isLastDataLocalData());
    EXPECT_EQ(Cache::getObject("probe")->toMap().value("answer"), "first");

    // One row gives the server's answer, whether the copy is asked for, and the outcome. `local`
    // and `isExplicit` are compared only where the events end in "complete".
    struct Case
    {
        const char* what;
        QByteArray body;
        int status;
        bool useStored;
        QStringList events;
        bool local;
        bool isExplicit;
    };
    // All rows run against the same stored copy, "first". An unusable answer brings "offline"
    // before "complete", a failed request brings "complete" alone, and a refused answer ends in
    // its error without falling back on the copy.
    const QList<Case> cases{
        {"asked for", R"({"answer": "second"})", 200, true, {"offline", "complete"}, true, true},
        {"answer no JSON", "<html>", 200, false, {"offline", "complete"}, true, false},
        {"answer null", "null", 200, false, {"offline", "complete"}, true, false},
        {"request failed", R"({"answer": "second"})", 500, false, {"complete"}, true, false},
        {"refused answer", R"({"error": "be_error_x"})", 200, false, {"error: be_error_x"}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        events.lines.clear();
        server.answer(each.body, each.status);
        const size_t postsBefore = server.posts().size();
        controller.ask(each.useStored);
        ASSERT_TRUE(events.waitFor(each.events.size()));
        // Lets a surplus event arrive, so that the exact comparison of the lines catches it.
        runPendingEvents();
        EXPECT_EQ(events.lines, each.events);
        // Asking for the copy must send nothing; each other row must send exactly one post.
        EXPECT_EQ(server.posts().size(), postsBefore + (each.useStored ? 0 : 1));
        if (each.events.last() == "complete") {
            EXPECT_EQ(events.lastResult.toMap().value("answer"), "first");
            EXPECT_EQ(controller.isLastDataLocalData(), each.local);
            EXPECT_EQ(controller.isLastDataLocalDataExplicit(), each.isExplicit);
        }
    }
    EXPECT_EQ(Cache::getObject("probe")->toMap().value("answer"), "first")
        << "Only an accepted answer of the server is stored";

    // A stored copy that is refused ends in the error, and sends nothing.
    ASSERT_TRUE(Cache::addObject(QVariantMap{{"error", "stored"}}, "probe"));
    events.lines.clear();
    const size_t postsBefore = server.posts().size();
    controller.ask(true);
    // There is no wait before this check: the event must already be there when `ask` returns.
    EXPECT_THAT(events.lines, ElementsAre("error: stored"));
    EXPECT_EQ(server.posts().size(), postsBefore);
}
