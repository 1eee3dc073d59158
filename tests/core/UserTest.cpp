/*
 * Checks how logins, switches, removals and a logout change the user list in memory, the users.dat
 * file and the secret store, and whose change log is kept. User::init acts as a login: it merges a
 * server record into the user of that name or adds a new one, and makes that user active.
 * Passwords and pins stay out of users.dat, and loadUsers joins them to the records again. Writes
 * are queued, so the helpers flush the store writer before they read a file.
 */
#include "core/User.h"

#include "Edition.h"
#include "core/Cache.h"
#include "core/ChangeLog.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "platform/amf/Amf3.h"
#include "platform/store/SecretStore.h"
#include "platform/store/StoreWriter.h"
#include "support/RecordingUserInterface.h"
#include "support/Test.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>

namespace {

QVariantMap serverRecord(const QString& name, const QString& password, const QVariantMap& more = {})
{
    QVariantMap record{
        {"username", name}, {"password", password}, {"email", name + "@example.com"}, {"language", "en"}};
    // Inserted last, so `more` can also replace a default such as the language.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

QByteArray usersFile()
{
    StoreWriter::instance()->flush();
    return readFile(QDir(Cache::root()).filePath("users.dat"));
}

/// Every byte that the app wrote into its folders, the encrypted store excepted.
QByteArray everythingStored()
{
    StoreWriter::instance()->flush();
    QByteArray all;
    QDirIterator files(Cache::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.contains("secrets."))
            all += readFile(path);
    }
    // The trace lines are searched as well, so a password that was only logged also fails the
    // test.
    return all + tracedLines().join('\n').toUtf8();
}

} // namespace

TEST(User, ALoginMergesTheServersRecordAndKeepsPasswordsAndPinsOutOfEveryFile)
{
    Edition edition;
    edition.start();
    User::init(serverRecord("anna", "Pa55-anna", {{"features", QVariantMap{{"share", 1}}}}));
    ASSERT_TRUE(User::activeUser());
    EXPECT_EQ(User::activeUser()->password, "Pa55-anna");
    EXPECT_EQ(User::activeUser()->email, "anna@example.com");
    EXPECT_FALSE(User::activeUser()->sharing) << "A new user's record has no sharing field";
    EXPECT_TRUE(Environment::config().useShare);
    EXPECT_EQ(Environment::overriddenCapabilitiesLanguage(), "en");

    User::activeUser()->pin = "7391";
    User::activeUser()->autoLogin = true;
    User::saveUsers();
    // "ANNA" differs from "anna" only in case, so this login updates the existing user, whose name
    // keeps its first spelling.
    User::init(
        serverRecord("ANNA", "N3w-pass", {{"language", "de"}, {"shareRecipients", QVariantList{"b@x.com"}}}));
    User::init(serverRecord("bert", "Bert-pw-1"));
    User::init(serverRecord("anna", "N3w-pass", {{"language", "fr"}}), true);

    // Four logins have left two users, and the last one made anna active again in place of bert.
    ASSERT_EQ(User::users().size(), 2);
    const User& anna = *User::activeUser();
    EXPECT_EQ(anna.username, "anna");
    EXPECT_EQ(anna.password, "N3w-pass");
    EXPECT_EQ(anna.pin, "7391");
    EXPECT_TRUE(anna.autoLogin);
    EXPECT_TRUE(anna.sharing) << "At later logins a missing sharing field lets the user share";
    EXPECT_EQ(anna.language, "de") << "A login from the stored copy keeps the language chosen on the device";
    EXPECT_EQ(anna.shareRecipients, std::nullopt) << "Every login replaces the recipients";
    EXPECT_FALSE(User::users().at(1)->active);

    const QByteArray stored = everythingStored();
    for (const char* secret : {"Pa55-anna", "N3w-pass", "7391", "Bert-pw-1"})
        EXPECT_FALSE(stored.contains(secret)) << secret;
    // The secrets must have been moved and not dropped, so loading has to give them back with the
    // records.
    const auto loaded = User::loadUsers();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->at(0).toMap().value("pin"), "7391");
    EXPECT_EQ(loaded->at(1).toMap().value("password"), "Bert-pw-1");
}

TEST(User, RecordsWrittenInClearAreReadAndRewrittenWithoutTheirSecrets)
{
    Edition edition;
    edition.start();
    const QVariantList clear{QVariantMap{{"username", "anna"},
                                         {"password", "Old-clear-pw"},
                                         {"pin", "1234"},
                                         {"active", 1},
                                         {"autoLogin", 1}}};
    writeFile(edition.storageFolder + "/users.dat", Amf3::write(clear).bytes);

    // Reading is what starts the rewrite: this call still returns the password from the file, and
    // the file is then written anew without password and pin.
    const auto loaded = User::loadUsers();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->at(0).toMap().value("password"), "Old-clear-pw");
    EXPECT_FALSE(usersFile().contains("Old-clear-pw"));
    EXPECT_FALSE(usersFile().contains("1234"));
    // The file no longer holds the secrets, so this second read shows that they were kept
    // elsewhere. Ordinary fields such as autoLogin have to survive the rewrite too.
    const auto again = User::loadUsers();
    EXPECT_EQ(again->at(0).toMap().value("password"), "Old-clear-pw");
    EXPECT_EQ(again->at(0).toMap().value("pin"), "1234");
    EXPECT_EQ(again->at(0).toMap().value("autoLogin"), 1);
}

TEST(User, AStoreFileOfAnyShapeReadsAsNoUsersOrItsRecordsAndIsLeftAsItWas)
{
    Edition edition;
    edition.start();
    const QList<QByteArray> files{
        "",
        "\x0a\x0b\x01",
        Amf3::write("a text").bytes,
        Amf3::write(QVariantMap{{"username", "anna"}}).bytes,
        Amf3::write(
            QVariantList{1, "x", QVariant::fromValue(nullptr), QVariantMap{{"username", QVariantList{}}}})
            .bytes,
    };
    for (const QByteArray& bytes : files) {
        writeFile(edition.storageFolder + "/users.dat", bytes);
        const auto loaded = User::loadUsers();
        // The last file is a list of four entries with a single object among them, so one record
        // is the most that can come out.
        EXPECT_TRUE(!loaded || loaded->size() <= 1);
        // Compared byte for byte: a read that finds nothing usable must not replace the file with
        // its own view of it.
        EXPECT_EQ(usersFile(), bytes);
    }
}

TEST(User, SwitchingSignsInAfreshOnlyAUserWhoSignsInAndUpdatesAutomatically)
{
    Edition edition("com.kestrova", "kestrova",
                    {{"baseDomain", "example.localhost"}, {"useOfflineMode", true}});
    edition.start();
    RecordingUserInterface ui;
    QList<ResetMode> modes;
    QObject::connect(ResetController::instance(), &ResetController::complete, ResetController::instance(),
                     [&](ResetMode mode) { modes.append(mode); });
    User::init(serverRecord("anna", "a-pw"));
    User::init(serverRecord("bert", "b-pw"));
    User::init(serverRecord("carl", "c-pw"));
    User::users()[0]->autoUpdate = true;                               // anna: no automatic login
    User::users()[1]->autoUpdate = User::users()[1]->autoLogin = true; // bert: both

    // carl logged in last and is therefore the active user.
    User::switchUser(*User::activeUser());
    EXPECT_TRUE(modes.isEmpty()) << "Switching to the active user does nothing";
    User::switchUser(*User::users()[0]);
    EXPECT_EQ(User::activeUser()->username, "anna");
    User::switchUser(*User::users()[1]);
    // anna updates automatically but has no automatic login, so the switch to her ends as
    // KeepFiles. bert has both and gets UpdateFiles.
    EXPECT_EQ(modes, (QList<ResetMode>{ResetMode::KeepFiles, ResetMode::UpdateFiles}));
    EXPECT_EQ(std::ranges::count_if(User::users(), [](const auto& user) { return user->active; }), 1);

    // bert is active now, so this call removes nobody and the list stays at three. carl, no longer
    // active, can be removed, and the stored list shrinks with the one in memory.
    User::removeUser(*User::activeUser());
    EXPECT_EQ(User::users().size(), 3);
    User::removeUser(*User::users()[2]);
    EXPECT_EQ(User::users().size(), 2);
    EXPECT_EQ(User::loadUsers()->size(), 2);

    User::logout();
    EXPECT_EQ(User::activeUser(), nullptr);
    // The logout completes a reset of its own, the third after the two switches.
    EXPECT_EQ(modes.size(), 3);
    const QVariantList stored = User::loadUsers().value_or(QVariantList());
    // Logging out keeps the records of anna and bert and only clears their active marks.
    EXPECT_EQ(stored.size(), 2);
    for (const QVariant& record : stored)
        EXPECT_EQ(record.toMap().value("active"), 0);
    EXPECT_EQ(Environment::secrets()->names().filter(User::SECRET_ITEM_PREFIX).size(), 2)
        << "The removed user's secrets are gone";
}

TEST(User, OneUsersChangeLogIsNotShownToTheNextUser)
{
    Edition edition;
    edition.start();
    // Status and timestamp come as numbers or as texts, and the last entry has neither. It still
    // counts as an entry and is found by its language.
    const QVariantList log{
        QVariantMap{{"id", "7"}, {"status", "2"}, {"timestamp", 1700000000}, {"language", "en"}},
        QVariantMap{{"id", "8"}, {"status", 1}, {"timestamp", "1700000500"}, {"language", "de"}},
        QVariantMap{{"id", "9"}, {"language", "en"}}};
    User::init(serverRecord("anna", "a-pw", {{"changelog", log}}));
    ASSERT_TRUE(ChangeLog::entries());
    EXPECT_EQ(ChangeLog::entries()->size(), 3);
    // Records give seconds and the result is in milliseconds: the latest, "1700000500", becomes
    // 1700000500000.
    EXPECT_DOUBLE_EQ(ChangeLog::latestEntryTimeStamp(), 1700000500000.0);
    EXPECT_EQ(ChangeLog::getEntriesByLanguage("en")->size(), 2);
    EXPECT_EQ(ChangeLog::getEntriesByLanguage("en")->at(0).status, ChangeLogEntryModel::STATUS_CHANGED);
    EXPECT_EQ(ChangeLog::getEntriesByLanguage("fr"), std::nullopt);

    User::init(serverRecord("anna", "a-pw"));
    EXPECT_TRUE(ChangeLog::entries()) << "The same user keeps the log of the earlier login";
    // bert's record brings no log, so this login must drop anna's, although the same lack kept the
    // log one login earlier.
    User::init(serverRecord("bert", "b-pw"));
    EXPECT_EQ(ChangeLog::entries(), std::nullopt);
    EXPECT_DOUBLE_EQ(ChangeLog::latestEntryTimeStamp(), 0);
    // An empty log counts as none: entries() has no value instead of an empty list.
    User::init(serverRecord("bert", "b-pw", {{"changelog", QVariantList{}}}));
    EXPECT_EQ(ChangeLog::entries(), std::nullopt);
}

TEST(User, FieldsOfTheWrongTypeOrOutOfRangeTakeTheirDefaultsOrTheNearestValue)
{
    Edition edition;
    edition.start();
    const struct
    {
        QVariant delay;
        // Numbers beyond the range of int stop at its ends, and the number at the start of a text
        // counts. A list or a missing value gives the default of 5, even if the list holds a
        // number.
        int expected;
    } delays[] = {{1e12, INT_MAX}, {-1e12, INT_MIN}, {"7 seconds", 7}, {QVariantList{3}, 5}, {QVariant(), 5}};
    for (const auto& example : delays) {
        const auto user = User::create(QVariantMap{{"username", "anna"}, {"autoPlayDelay", example.delay}});
        EXPECT_EQ(user->autoPlayDelay, example.expected) << example.delay.toString().toStdString();
    }
    // A text without a number gives 0 for the time, and "yes" does not count as true.
    const auto odd = User::create(QVariantMap{{"lastUpdateTime", "never"}, {"active", "yes"}});
    EXPECT_EQ(odd->reduce().value("lastUpdateTime"), 0);
    EXPECT_FALSE(odd->active);

    // Change log entries follow the same rule: 1e30 stops at INT_MAX and "new" gives 0, but
    // neither entry is thrown away.
    ChangeLog::init(QVariantList{QVariantMap{{"status", 1e30}}, QVariantMap{{"status", "new"}}}, "anna");
    ASSERT_TRUE(ChangeLog::entries());
    EXPECT_EQ(ChangeLog::entries()->at(0).status, INT_MAX);
    EXPECT_EQ(ChangeLog::entries()->at(1).status, 0);
}
