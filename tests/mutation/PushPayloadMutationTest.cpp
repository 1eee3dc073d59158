/*
 * Delivers spoiled push payloads to a signed-in session and checks that a plain message still
 * shows after each. The server, session and push controller are shared by all rounds, so a round
 * has to clear up before its last check: it lifts the mute, waits for a running reset, answers
 * open questions and signs in again. The order matters, since a question or reset left over would
 * mix with the message that follows.
 */
#include "Mutator.h"
#include "controllers/PushController.h"
#include "controllers/Session.h"
#include "core/ResetController.h"
#include "platform/device/SimulatedPushService.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QJsonDocument>

TEST(PushPayloadMutation, SpoiledPayloadsAreHandledOrIgnoredAndTheNextMessageShows)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    auto* service = new SimulatedPushService(PushProvider::Gcm, PushAuthorisation::Authorised, "phone-1");
    Session session(server.baseDomain(), {{"gcmSenderId", "4711"}},
                    mobileFacts("Android Samsung", "Android 14"), DeviceServices{.push = service});
    Session::signIn(ANNA, ANNA_PASSWORD);
    PushController* push = PushController::instance();
    push->init();
    ASSERT_SOON(push->pushToken());
    // True between the two signals of a reset, which lets a round wait for its end.
    bool resetRuns = false;
    QObject::connect(ResetController::instance(), &ResetController::stopping, push,
                     [&] { resetRuns = true; });
    QObject::connect(ResetController::instance(), &ResetController::complete, push,
                     [&] { resetRuns = false; });

    // The forms that servers send, actions that ask first and those that act at once among them.
    const QList<QByteArray> samples{
        R"({"aps": {"alert": "push_message_key", "badge": 1, "sound": "default"}})",
        R"({"notification": {"title": "Valdoro", "body": "New brochures are in the library"}})",
        R"({"action": "", "data": {"action": "update", "id": "a17"}})",
        R"({"action": "logout", "aps": {"alert": "Hello"}})",
        R"({"action": "force_logout"})",
        R"({"data": {"action": "force_update"}, "notification": {"body": "Updating"}})",
    };

    forEachRound(60, 2000, [&](Mutator& mutator, int) {
        const QByteArray& sample = samples.at(mutator.below(int(samples.size())));
        // Half the rounds send valid JSON with odd contents, the others a text that may not parse
        // at all. If the edits replaced the root by something other than an object, toObject()
        // makes it empty and "{}" is sent.
        QString payload =
            mutator.chance(50) ? QString::fromUtf8(
                QJsonDocument(mutator.mutateJson(QJsonDocument::fromJson(sample).object()).toObject())
                    .toJson(QJsonDocument::Compact))
                               : mutator.mutateText(QString::fromUtf8(sample));
        // Now and then while a viewer holds it back.
        const bool muted = mutator.chance(20);
        push->setMuted(muted);
        ASSERT_TRUE(service->deliver(payload));
        // Lifted before the wait below, so that what was held back belongs to this round and not
        // to the next.
        if (muted)
            push->setMuted(false);
        ASSERT_TRUE(waitUntil([&] { return !resetRuns; }, 30s)) << "A reset never ended";

        // What the round asked is answered; the user is there again after a logout; then a message shows.
        while (session.ui.answerAlert() || session.ui.answerConfirm(false)) {
        }
        Session::signIn(ANNA, ANNA_PASSWORD);
        // Emptied after the sign-in, so that an alert of the spoiled payload cannot pass for the
        // one expected next.
        session.ui.calls.clear();
        ASSERT_TRUE(service->deliver(R"({"aps": {"alert": "push_after"}})"));
        // Without an alert, value(0) gives an empty string and the comparison fails, with no index
        // out of range.
        EXPECT_EQ(session.ui.calls.filter("alert ").value(0), "alert dialog_title_push / push_after");
        session.ui.answerAlert();
    });
}
