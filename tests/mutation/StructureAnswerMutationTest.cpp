/*
 * Keeps the answer of one good login, then serves spoiled copies of it and checks that the login
 * ends in some way and that the next one brings the whole library back. The number of contents
 * after the first login is the measure for all rounds.
 */
#include "Login.h"
#include "Mutator.h"
#include "core/Content.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QJsonDocument>

TEST(StructureAnswerMutation, SpoiledAnswersEndTheLoginInTimeAndTheNextLoginWorks)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    QVariant answer;
    ASSERT_EQ(loginWithin(session.ui, ANNA, ANNA_PASSWORD, false, 60s, &answer), LoginEnd::Complete);
    ASSERT_TRUE(downloadsEnd());
    const qsizetype libraryContents = Content::contents().size();
    const QJsonValue sample = QJsonValue::fromVariant(answer);
    ASSERT_TRUE(sample.isObject());

    forEachRound(12, 200, [&](Mutator& mutator, int) {
        // Mostly answers that parse but say something odd; now and then bytes that hardly parse at all.
        QByteArray body = QJsonDocument(mutator.mutateJson(sample).toObject()).toJson(QJsonDocument::Compact);
        // Comes on top of the JSON edits, so these rounds carry both kinds of damage.
        if (mutator.chance(30))
            body = mutator.mutate(body);
        // Nothing below sets the good answer back: the second login relies on the spoiled one
        // being gone by then.
        ASSERT_TRUE(server.serveAnswer("api/structure", body));
        const LoginEnd end = loginWithin(session.ui, ANNA, ANNA_PASSWORD, false, 30s);
        // An alert or a reset is as good an end as a complete login; only None fails.
        ASSERT_NE(end, LoginEnd::None) << "The login hung on the answer";
        ASSERT_TRUE(downloadsEnd());

        ASSERT_EQ(loginWithin(session.ui, ANNA, ANNA_PASSWORD, false, 60s), LoginEnd::Complete);
        ASSERT_TRUE(downloadsEnd());
        EXPECT_EQ(Content::contents().size(), libraryContents);
    });
}
