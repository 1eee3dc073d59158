/*
 * Sends account, sharing, update and sync requests over HTTP and checks the event that each one
 * ends in, together with the user, tracking and content state it leaves behind. LibraryServer does
 * the real work and proves it in its log, while AnswerServer returns whatever body a test sets, so
 * that malformed answers can be tried. The controllers are shared instances that keep their state
 * between requests, and the active user is shared by them too. A test therefore starts its server,
 * builds a Session on that server's domain, follows the controllers with ControllerEvents, sends,
 * waits, and then reads the recorded lines.
 */
#include "AnswerServer.h"
#include "Session.h"
#include "controllers/AppUpdateController.h"
#include "controllers/ChangePasswordController.h"
#include "controllers/ContentController.h"
#include "controllers/DeleteAccountController.h"
#include "controllers/RegisterController.h"
#include "controllers/RemoteController.h"
#include "controllers/ResetPasswordController.h"
#include "controllers/ShareController.h"
#include "controllers/SyncContentController.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/ResetController.h"
#include "core/Tracker.h"
#include "core/User.h"
#include "models/IReducible.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QDir>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A content as the share forms hand it over.
struct SharedContent : IReducible
{
    // The id is also the value that the tracking test expects in the recorded entry, so the two
    // have to change together.
    QVariantMap reduce() const override { return {{"id", "c-17"}, {"title", "Rotor blades"}, {"pId", "0"}}; }
};

/// A presentation of the user's own, as the editor saves it.
struct OwnPresentation : IReducible
{
    // The title can vary so that one test can save the same content several times and tell from
    // the title which save the server kept.
    explicit OwnPresentation(QString title = "Site visit")
        : title(std::move(title))
    {}

    QVariantMap reduce() const override
    {
        // The id is the same for each title, which makes repeated saves compete for one record;
        // the order test looks that record up again as "own-3".
        return {{"id", "own-3"}, {"pId", "-2"}, {"type", "presentation"}, {"title", title}, {"synced", 0}};
    }

    QString title;
};

// Polls for up to ten seconds instead of looking once, so a log line that turns up after the
// client's event still counts. The lines are joined with newlines, so a text without a newline has
// to match inside a single line.
bool serverLogged(const LibraryServer& server, const QString& text)
{
    return waitUntil([&] { return server.logLines().join('\n').contains(text); }, 10s);
}

} // namespace

// Runs its steps in one session, and their order matters: the password is changed and changed back
// before anything else is sent, the second registration is refused because the first one took the
// address, and the last step spoils the local password, so requests that need a sign-in have to
// come before it.
TEST(AccountRequests, EachRequestDoesItsWorkAgainstTheLibraryServer)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    ControllerEvents events;
    // The element type is spelled out because the pointers are of different classes; a bare braced
    // list would have no common type to deduce.
    for (AController* controller : std::initializer_list<AController*>{
             ChangePasswordController::instance(), ResetPasswordController::instance(),
             RegisterController::instance(), RemoteController::instance(), AppUpdateController::instance(),
             ShareController::instance()})
        events.follow(controller);
    // Clears the lines before sending, so first() belongs to this request and not to the one
    // before. If no event arrives the result is "nothing", which fails the comparison with a
    // readable text instead of calling first() on an empty list.
    const auto next = [&](const std::function<void()>& send) {
        events.lines.clear();
        send();
        return events.waitFor() ? events.lines.first() : QString("nothing");
    };

    // The new password is what the next request signs in with.
    EXPECT_EQ(next([] { ChangePasswordController::instance()->changePassword("harbour-light-2"); }),
              "complete");
    // The change has to reach both the active user and the record that loadUsers() returns; with
    // just one of them updated, a later sign-in would use the old password.
    EXPECT_EQ(User::activeUser()->password, "harbour-light-2");
    EXPECT_EQ(User::loadUsers()->first().toMap().value("password"), "harbour-light-2");
    // Puts the first password back. This request signs in with "harbour-light-2", so it also shows
    // that the server took the first change.
    EXPECT_EQ(next([] { ChangePasswordController::instance()->changePassword(ANNA_PASSWORD); }), "complete");

    EXPECT_EQ(next([] { ResetPasswordController::instance()->resetPassword("anna.lind@valdoro.example"); }),
              "complete");
    EXPECT_TRUE(serverLogged(server, "resetpassword mail to=anna.lind@valdoro.example"));

    EXPECT_EQ(next([] {
                  RegisterController::instance()->registerAccount({{"forename", "Mia"},
                                                                   {"surname", "Berg"},
                                                                   {"email", "mia.berg@example.com"},
                                                                   {"password", "Mia-pw-77"},
                                                                   {"newsletter", false}});
              }),
              "complete");
    EXPECT_TRUE(serverLogged(server, "register mail to=mia.berg@example.com"));
    // The same address a second time. The event carries no text after "error: ", so the reason has
    // to be read from lastRegistrationError().
    EXPECT_EQ(next([] {
                  RegisterController::instance()->registerAccount(
                      {{"email", "mia.berg@example.com"}, {"password", "Mia-pw-77"}});
              }),
              "error: ");
    // The server words this refusal itself, for the app to show as it stands.
    EXPECT_EQ(RegisterController::instance()->lastRegistrationError(),
              "An account with this e-mail address exists already.");

    EXPECT_EQ(next([] { RemoteController::instance()->setPresentation("tok-9", "c-17"); }), "complete");
    EXPECT_TRUE(serverLogged(server, "remote user=anna.lind token=tok-9 presentation=c-17"));
    // With an empty token and no presentation the request ends in the controller's own fixed text,
    // the same one that the table in the next test expects for refused answers.
    EXPECT_EQ(next([] { RemoteController::instance()->setPresentation("", std::nullopt); }),
              "error: Presentation for remote control could not be set");

    // The sample library names a version of its own, so a forced update opens its address.
    Browser browser;
    // A plain update records the version and the address but leaves the browser alone; the forced
    // one below opens the address.
    EXPECT_EQ(next([] { AppUpdateController::instance()->update(); }), "complete");
    // This differs from the app's own 2.4.1, which the third test gets when an answer names no
    // version. 1.0.0 is the lower number, yet the forced update still opens the address, so it is
    // being different that counts, not being newer.
    EXPECT_EQ(AppUpdateController::instance()->currentAppVersion(), "1.0.0");
    ASSERT_TRUE(AppUpdateController::instance()->currentAppUrl());
    EXPECT_THAT(browser.opened, IsEmpty());
    EXPECT_EQ(next([] { AppUpdateController::instance()->update(true); }), "complete");
    EXPECT_THAT(browser.opened, ElementsAre(*AppUpdateController::instance()->currentAppUrl()));

    // The forms lower-case what is typed; the stored address may have capitals.
    User::activeUser()->email = "Anna.Lind@example.com";
    // The list is handed over unsorted and holds the user's own address in lower case, while the
    // stored one has capitals, so leaving it out needs a comparison that ignores case. "Zoe" comes
    // before "b" because a capital Z has the code 90 and a small b has 98.
    EXPECT_EQ(next([] {
                  ShareController::instance()->share(
                      {"Zoe@example.com", "anna.lind@example.com", "b@example.com"}, "Blades", "See this",
                      SharedContent(), true);
              }),
              "complete");
    // The sender is the address that the server holds for the account, not the one that was just
    // set on the local user.
    EXPECT_TRUE(serverLogged(server, "share mail from=anna.lind@valdoro.example"));
    EXPECT_EQ(User::activeUser()->shareRecipients, QStringList({"Zoe@example.com", "b@example.com"}))
        << "The user's own address is left out, and the list is sorted by character codes";
    EXPECT_FALSE(ShareController::instance()->isLoading());

    // Wrong credentials: the server refuses them with a status of its own.
    User::activeUser()->password = "wrong";
    // The match covers the prefix alone and leaves the wording of the refusal open.
    EXPECT_THAT(next([] { ChangePasswordController::instance()->changePassword("x-1"); }).toStdString(),
                HasSubstr("error: "));
}

// Pairs each controller with raw bodies and expects exactly one event for each. Three kinds of
// result occur: "complete"; "error: ", with or without a text, for an answer that can be read but
// is turned down; and a bare "error" for a body that yields no value, which is one that is empty,
// null, cut short or HTML.
TEST(AccountRequests, EveryAnswerOfAnyShapeEndsInTheRightEvent)
{
    AnswerServer server;
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    Browser browser;

    // One row of the table. The event is compared as a whole line, so "error" and "error: " are
    // two different results.
    struct Case
    {
        AController* controller;
        std::function<void()> send;
        QByteArray answer;
        QString event;
    };
    // Completes if the answer repeats both the user name and the new password as plain texts. The
    // name has to match in case as well: "anna.lind" passes and "Anna.Lind" does not.
    const auto changePassword = [] { ChangePasswordController::instance()->changePassword("n3w"); };
    // Completes for 1 or "1" but not for true. The active user is looked up when the row runs, not
    // when the table is built, and it is dereferenced, so somebody has to be signed in at that
    // moment.
    const auto deleteAccount = [] {
        DeleteAccountController::instance()->deleteAccount(*User::activeUser());
    };
    // Reads success loosely: true and "yes" complete, while 0, "0", an empty text, false, null and
    // a missing field are refusals.
    const auto resetPassword = [] { ResetPasswordController::instance()->resetPassword("a@example.com"); };
    // Reads success as strictly as the deletion does, so true is refused. One field is enough to
    // send, because AnswerServer replies without looking at what was posted.
    const auto registerAccount = [] {
        RegisterController::instance()->registerAccount({{"email", "a@b.c"}});
    };
    // A missing success counts as a refusal here, whereas a share or a sync completes on an empty
    // object.
    const auto remote = [] { RemoteController::instance()->setPresentation("t", "c"); };
    // Completes if url is a text that is not empty; an object in its place is treated like no
    // address at all.
    const auto update = [] { AppUpdateController::instance()->update(); };
    // Success may be missing, but if it is there it must not be false or "0". A non-empty error
    // text fails the share even beside "success": 1, and that text becomes part of the event.
    const auto share = [] {
        ShareController::instance()->share({"b@example.com"}, "s", "m", SharedContent(), false);
    };
    // An object completes the upload whatever it says, even "success": false; an array does not.
    const auto sync = [] { SyncContentController::instance()->sync(OwnPresentation()); };
    const QString remoteRefused = "error: Presentation for remote control could not be set";
    const QString noUrl = "error: No update url defined";
    auto* const cp = ChangePasswordController::instance();
    auto* const da = DeleteAccountController::instance();
    auto* const rp = ResetPasswordController::instance();
    auto* const rg = RegisterController::instance();
    auto* const rc = RemoteController::instance();
    auto* const au = AppUpdateController::instance();
    auto* const sh = ShareController::instance();
    auto* const sy = SyncContentController::instance();
    // A new row needs no preparation of its own, because the loop below puts back the password and
    // the recipients that an earlier row may have changed.
    const QList<Case> cases{
        {cp, changePassword, R"({"username": "anna.lind", "password": "n3w"})", "complete"},
        {cp, changePassword, R"({"username": "Anna.Lind", "password": "n3w"})", "error: "},
        {cp, changePassword, R"({"username": "anna.lind"})", "error: "},
        {cp, changePassword, R"({"username": "anna.lind", "password": {"a": 1}})", "error: "},
        {cp, changePassword, R"({"username": ["anna.lind"], "password": "n3w"})", "error: "},
        {cp, changePassword, R"([1, 2])", "error: "},
        {cp, changePassword, R"("anna.lind")", "error: "},
        {cp, changePassword, "", "error"},
        {cp, changePassword, "null", "error"},
        {cp, changePassword, R"({"username": "anna.lind", "pass)", "error"},
        {da, deleteAccount, R"({"success": "1"})", "complete"},
        {da, deleteAccount, R"({"success": 1})", "complete"},
        {da, deleteAccount, R"({"success": true})", "error: "},
        {da, deleteAccount, R"({"success": "0"})", "error: "},
        {da, deleteAccount, R"({"success": [1]})", "error: "},
        {da, deleteAccount, R"(true)", "error: "},
        {rp, resetPassword, R"({"success": true})", "complete"},
        {rp, resetPassword, R"({"success": "yes"})", "complete"},
        {rp, resetPassword, R"({"success": "0"})", "error: "},
        {rp, resetPassword, R"({"success": 0})", "error: "},
        {rp, resetPassword, R"({"success": ""})", "error: "},
        {rp, resetPassword, R"({"success": false})", "error: "},
        {rp, resetPassword, R"({"success": null})", "error: "},
        {rp, resetPassword, R"({})", "error: "},
        {rg, registerAccount, R"({"success": "1"})", "complete"},
        {rg, registerAccount, R"({"success": 1})", "complete"},
        {rg, registerAccount, R"({"success": true})", "error: "},
        {rg, registerAccount, R"({"success": 0, "error": "be_error_user_exists"})", "error: "},
        {rc, remote, R"({"success": true})", "complete"},
        {rc, remote, R"({"success": "0"})", remoteRefused},
        {rc, remote, R"({"success": false})", remoteRefused},
        {rc, remote, R"({"error": "x"})", remoteRefused},
        {rc, remote, R"([])", remoteRefused},
        {au, update, R"({"url": "http://example.com/app"})", "complete"},
        {au, update, R"({"url": ""})", noUrl},
        {au, update, R"({"url": {"href": "http://example.com/app"}})", noUrl},
        {au, update, R"({"version": "9.0"})", noUrl},
        {sh, share, R"({})", "complete"},
        {sh, share, R"({"success": true})", "complete"},
        {sh, share, R"({"success": false})", "error: "},
        {sh, share, R"({"success": "0"})", "error: "},
        {sh, share, R"({"success": 1, "error": "be_error_share_failed"})", "error: be_error_share_failed"},
        {sh, share, R"({"error": ""})", "complete"},
        {sh, share, R"([{"success": true}])", "error: "},
        {sh, share, R"(12)", "error: "},
        {sh, share, R"(<html>)", "error"},
        {sy, sync, R"({})", "complete"},
        {sy, sync, R"({"success": false})", "complete"},
        {sy, sync, R"([true])", "error: "},
        {sy, sync, R"(<html>)", "error"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(
            (each.controller->metaObject()->className() + QString(" answered ") + each.answer).toStdString());
        // A completed password change leaves "n3w" in the user and a completed share leaves its
        // recipients there. Without these two lines the checks at the end of the loop would see
        // the results of earlier rows.
        User::activeUser()->password = ANNA_PASSWORD;
        User::activeUser()->shareRecipients.reset();
        ControllerEvents events;
        events.follow(each.controller);
        // The body has to be in place before the request goes out, because the server's thread
        // picks it up when the post arrives.
        server.answer(each.answer);
        each.send();
        ASSERT_TRUE(events.waitFor());
        // Gives queued events a chance to run after the first line has come, so a second event for
        // the same request would land in the list and fail the next check.
        runPendingEvents();
        EXPECT_THAT(events.lines, ElementsAre(each.event));
        if (each.controller == sh) {
            EXPECT_EQ(User::activeUser()->shareRecipients.has_value(), each.event == "complete")
                << "Only a delivered share remembers its recipients";
        }
        if (each.controller == cp) {
            // A refused change must leave the old password in place; otherwise the user could no
            // longer sign in with the one the server still has.
            EXPECT_EQ(User::activeUser()->password, each.event == "complete" ? "n3w" : ANNA_PASSWORD);
        }
    }
    // The table includes completed deletions, so deleteAccount() by itself leaves the user signed
    // in. The removal from the device is tested through deleteActiveAccount() in the last test.
    ASSERT_TRUE(User::activeUser()) << "Nothing in the answers signs the user out";
    EXPECT_THAT(browser.opened, IsEmpty());
}

// Checks what the controllers keep after the event is over: error texts, version and address. The
// lines are not cleared between requests, so the number given to waitFor() is the running total
// and grows by one with each request.
TEST(AccountRequests, TheErrorTextsOfAnswersAreKeptAndAForcedUpdateOpensANewVersion)
{
    AnswerServer server;
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    ControllerEvents events;
    events.follow(RegisterController::instance());
    events.follow(DeleteAccountController::instance());
    events.follow(AppUpdateController::instance());

    // An answer can succeed and still carry a text: the event is "complete", and the text is kept
    // all the same.
    server.answer(R"({"success": "1", "error": "be_notice_check_mail"})");
    RegisterController::instance()->registerAccount({{"email", "a@b.c"}});
    ASSERT_TRUE(events.waitFor(1));
    EXPECT_EQ(events.lines.last(), "complete");
    EXPECT_EQ(RegisterController::instance()->lastRegistrationError(), "be_notice_check_mail");
    // An answer without an error text empties the stored one, so a message from an earlier attempt
    // does not linger.
    server.answer(R"({"success": "1"})");
    RegisterController::instance()->registerAccount({{"email", "a@b.c"}});
    ASSERT_TRUE(events.waitFor(2));
    EXPECT_EQ(RegisterController::instance()->lastRegistrationError(), std::nullopt);

    server.answer(R"({"success": 0, "error": "be_error_not_allowed"})");
    DeleteAccountController::instance()->deleteAccount(*User::activeUser());
    ASSERT_TRUE(events.waitFor(3));
    EXPECT_EQ(DeleteAccountController::instance()->lastDeleteAccountError(), "be_error_not_allowed");

    Browser browser;
    server.answer(R"({"url": "https://example.com/get", "version": "2.5.0"})");
    AppUpdateController::instance()->update();
    ASSERT_TRUE(events.waitFor(4));
    EXPECT_EQ(AppUpdateController::instance()->currentAppVersion(), "2.5.0");
    EXPECT_THAT(browser.opened, IsEmpty()) << "Only a forced update opens the address";
    // The server goes on giving the last answer that was set, so this request gets version 2.5.0
    // and the same address again.
    AppUpdateController::instance()->update(true);
    ASSERT_TRUE(events.waitFor(5));
    EXPECT_THAT(browser.opened, ElementsAre("https://example.com/get"));

    // Without a version the server means the app's own: a forced update opens nothing.
    server.answer(R"({"url": "https://example.com/other"})");
    AppUpdateController::instance()->update(true);
    ASSERT_TRUE(events.waitFor(6));
    EXPECT_EQ(AppUpdateController::instance()->currentAppVersion(), "2.4.1");
    // Still the one address from the step before: the list was not cleared, so a second opening
    // would show up here.
    EXPECT_THAT(browser.opened, ElementsAre("https://example.com/get"));
}

// The fault makes the share fail on the server, yet one tracking entry is left behind, while the
// recipients are not remembered.
TEST(AccountRequests, AShareIsTrackedWhateverItsOutcome)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(server.setFault("api/share", LibraryServer::Fault::ServerError, 0));
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    ControllerEvents events;
    events.follow(ShareController::instance());

    ShareController::instance()->share({"b@example.com"}, "s", "m", SharedContent(), false);
    ASSERT_TRUE(events.waitFor());
    EXPECT_TRUE(events.lines.first().startsWith("error: "));
    // Checked with ASSERT because the lines below dereference the result and take its first
    // element.
    ASSERT_TRUE(Tracker::tracks());
    ASSERT_EQ(Tracker::tracks()->size(), 1);
    EXPECT_EQ(Tracker::tracks()->first().code, 300);
    EXPECT_EQ(Tracker::tracks()->first().value, "c-17");
    EXPECT_EQ(User::activeUser()->shareRecipients, std::nullopt);
}

// Shows both sides of one condition: with nobody signed in, sync() sends no request and reports no
// event; after the sign-in the same call uploads the content.
TEST(AccountRequests, ASavedContentGoesToTheServerAtOnceForTheActiveUserOnly)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    ControllerEvents events;
    events.follow(SyncContentController::instance());

    SyncContentController::instance()->sync(OwnPresentation());
    // Lets queued work run first; without it, the two checks for "nothing happened" could pass
    // simply because they came too early.
    runPendingEvents();
    EXPECT_THAT(events.lines, IsEmpty()) << "Nobody to send it for";
    EXPECT_THAT(tracedLines().filter("api/sync"), IsEmpty());

    Session::signIn(ANNA, ANNA_PASSWORD);
    SyncContentController::instance()->sync(OwnPresentation());
    ASSERT_TRUE(events.waitFor());
    EXPECT_THAT(events.lines, ElementsAre("complete"));
    EXPECT_TRUE(serverLogged(server, "upload user=anna.lind contents=1 taken=1"));
    // filter() looks for a plain substring, so the question mark is literal and picks out the
    // lines that show a request with its query.
    const QStringList sent = tracedLines().filter("api/sync?");
    ASSERT_EQ(sent.size(), 1);
    // The traced address shows an empty password field. The check after it searches the whole
    // line, so the password may not slip in through another field either.
    EXPECT_THAT(sent.first().toStdString(), HasSubstr("username=anna.lind&password=&userLang=en&content="));
    EXPECT_THAT(sent.first().toStdString(), testing::Not(HasSubstr(ANNA_PASSWORD)));
}

// The server may handle a request after the one that followed it, even one that the device gave up on:
// each upload waits for the answer to the one before, so that the last save is what the server keeps.
TEST(AccountRequests, SavesOfOneContentReachTheServerInTheOrderTheyWereMade)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    ControllerEvents events;
    events.follow(SyncContentController::instance());
    // Holds up the first upload for a second, so the two saves that follow are made while it is
    // still under way.
    ASSERT_TRUE(server.setFault("api/sync", LibraryServer::Fault::Slow, 1, 1s));

    // Three saves lead to two uploads: "First" goes out at once, "Second" waits for its answer,
    // and "Third" takes the waiting place, so "Second" is not sent at all.
    for (const QString title : {"First", "Second", "Third"})
        SyncContentController::instance()->sync(OwnPresentation(title));
    ASSERT_TRUE(events.waitFor(2)) << "An upload was abandoned for the next";
    EXPECT_THAT(events.lines, ElementsAre("complete", "complete"))
        << "The third save waited in place of the second";
    EXPECT_EQ(tracedLines().filter("api/sync?").size(), 2);

    // Logging in fetches the library from the server again, so the title below shows what the
    // server kept and not what the device remembers.
    ControllerEvents login;
    login.follow(ContentController::instance());
    ContentController::instance()->login(ANNA, ANNA_PASSWORD);
    ASSERT_TRUE(login.waitFor());
    ASSERT_THAT(login.lines, ElementsAre("complete"));
    const ContentPtr kept = Content::withId("own-3");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->title, "Third");
}

// Tries the deletion twice, first against a failing server and then against a working one, so the
// same checks show what a refusal must leave alone and what a success must remove.
TEST(AccountRequests, DeletingTheAccountRemovesTheUserFromServerAndDevice)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    // The account signed in last is the active one and will be deleted. The other is there to show
    // that a second stored user survives.
    Session::signIn(JONAS, JONAS_PASSWORD);
    Session::signIn(ANNA, ANNA_PASSWORD);
    // Noted while the user still exists, since the last checks need the path after the account is
    // gone.
    const QString folder = Cache::userPath();
    ASSERT_TRUE(QDir(folder).exists());
    QSignalSpy resets(ResetController::instance(), &ResetController::complete);

    // Refused first: the user stays, and an alert says so.
    ASSERT_TRUE(server.setFault("api/deleteUser", LibraryServer::Fault::ServerError, 0));
    DeleteAccountController::deleteActiveAccount();
    // The loading dialog is counted right after the call, before the server has answered, and has
    // to be closed again once the alert is up.
    EXPECT_EQ(session.ui.loadingDialogs, 1);
    ASSERT_SOON(session.ui.openAlerts.size() == 1);
    EXPECT_TRUE(session.ui.calls.join('\n').contains("dialog_title_delete_account_error"));
    EXPECT_EQ(session.ui.loadingDialogs, 0);
    ASSERT_TRUE(User::activeUser());
    EXPECT_EQ(User::users().size(), 2);
    EXPECT_EQ(resets.size(), 0);

    ASSERT_TRUE(server.clearFaults());
    DeleteAccountController::deleteActiveAccount();
    // The reset's signal marks the end of the deletion, so the checks after it see the finished
    // state.
    ASSERT_SOON(resets.size() == 1);
    EXPECT_TRUE(serverLogged(server, "deleteuser user=anna.lind"));
    EXPECT_EQ(User::activeUser(), nullptr);
    ASSERT_EQ(User::users().size(), 1);
    EXPECT_EQ(User::users().first()->username, JONAS);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(session.ui.loadingDialogs, 0);
    EXPECT_EQ(session.ui.openAlerts.size(), 1u) << "Only the first attempt alerted";
}
