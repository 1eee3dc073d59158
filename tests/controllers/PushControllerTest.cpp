#include "controllers/PushController.h"

#include "AnswerServer.h"
#include "Session.h"
#include "controllers/AppUpdateController.h"
#include "core/ResetController.h"
#include "core/User.h"
#include "platform/device/SimulatedPushService.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QCryptographicHash>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

DeviceFacts android()
{
    return mobileFacts("Android Samsung", "Android 14", 6.1, "14");
}

DeviceFacts iphone()
{
    return mobileFacts("iOS Apple", "iPhone OS 17.2", 6.1, "17.2");
}

DeviceFacts ipad()
{
    return mobileFacts("iOS Apple", "iPad OS 17.2", 11, "17.2");
}

/// A phone whose push service the test drives.
struct Phone
{
    Phone(const QString& baseDomain, DeviceFacts facts, PushProvider provider,
          PushAuthorisation authorisation)
        : push(new SimulatedPushService(provider, authorisation, "phone-1"))
        , session(baseDomain, {{"gcmSenderId", "4711"}}, std::move(facts), DeviceServices{.push = push})
    {}

    SimulatedPushService* push;
    Session session;
};

QString tokenOf(const char* seed)
{
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST(PushController, AnAndroidDeviceRegistersAfterEachLoginAndTellsTheServerItsToken)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Phone phone(server.baseDomain(), android(), PushProvider::Gcm, PushAuthorisation::Authorised);
    Session::signIn(ANNA, ANNA_PASSWORD);
    PushController* push = PushController::instance();
    QSignalSpy successes(push, &PushController::registrationSuccess);
    ControllerEvents events;
    events.follow(push);
    phone.push->setBadgeNumber(3);

    push->init();
    EXPECT_FALSE(Runtime::instance()->lifecycle().runsInBackground()) << "Not while the registration runs";
    ASSERT_SOON(successes.size() == 1);
    EXPECT_EQ(successes.first().first().toString(), tokenOf("phone-1"));
    EXPECT_EQ(push->pushToken(), tokenOf("phone-1"));
    EXPECT_EQ(phone.push->badgeNumber(), 0);
    ASSERT_TRUE(events.waitFor());
    EXPECT_THAT(events.lines, ElementsAre("complete"));
    ASSERT_SOON(server.logLines().filter("pushregister user=anna.lind").size() == 1);
    EXPECT_EQ(AController::commonRequestFields().value("pushToken"), tokenOf("phone-1"));
    EXPECT_EQ(AController::commonRequestFields().value("isAndroid"), "1");

    // The next login's registration only uploads the known token again, for the new user.
    Session::signIn(JONAS, JONAS_PASSWORD);
    push->init();
    EXPECT_EQ(successes.size(), 2);
    ASSERT_SOON(server.logLines().filter("pushregister user=jonas.keller").size() == 1);
}

TEST(PushController, AnIPhoneAsksTheUserAndARefusalLeavesNoToken)
{
    AnswerServer server;
    Phone phone(server.baseDomain(), iphone(), PushProvider::Apns, PushAuthorisation::Undetermined);
    Session::signIn(ANNA, ANNA_PASSWORD);
    PushController* push = PushController::instance();
    QSignalSpy errors(push, &PushController::registrationError);
    QSignalSpy successes(push, &PushController::registrationSuccess);

    phone.push->setUserAnswer(false);
    push->init();
    ASSERT_SOON(errors.size() == 1);
    EXPECT_EQ(push->pushToken(), std::nullopt);
    EXPECT_EQ(AController::commonRequestFields().value("pushToken"), "");
    EXPECT_EQ(AController::commonRequestFields().value("isIos"), "1");
    EXPECT_THAT(server.posts(), IsEmpty());
    // Denied for good: the next attempt fails at once, without asking.
    push->init();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(successes.size(), 0);
}

TEST(PushController, AFailedRegistrationReportsAnError)
{
    AnswerServer server;
    Phone phone(server.baseDomain(), android(), PushProvider::Gcm, PushAuthorisation::Authorised);
    Session::signIn(ANNA, ANNA_PASSWORD);
    QSignalSpy errors(PushController::instance(), &PushController::registrationError);

    phone.push->failNextRegistration("SERVICE_NOT_AVAILABLE");
    PushController::instance()->init();
    ASSERT_SOON(errors.size() == 1);
    EXPECT_EQ(PushController::instance()->pushToken(), std::nullopt);
    EXPECT_FALSE(Runtime::instance()->lifecycle().runsInBackground()) << "Only while files download";
}

TEST(PushController, ADesktopRegistersNothing)
{
    AnswerServer server;
    Session session(server.baseDomain());
    Session::signIn(ANNA, ANNA_PASSWORD);
    QSignalSpy errors(PushController::instance(), &PushController::registrationError);
    PushController::instance()->init();
    runPendingEvents();
    EXPECT_EQ(tracedLines().filter("Push notifications not supported").size(), 1);
    EXPECT_EQ(errors.size(), 0);
    EXPECT_THAT(server.posts(), IsEmpty());
}

TEST(PushController, ADeviceWithoutThePushServiceRegistersNothing)
{
    AnswerServer server;
    Session session(server.baseDomain(), {}, android());
    Session::signIn(ANNA, ANNA_PASSWORD);
    PushController::instance()->init();
    runPendingEvents();
    EXPECT_EQ(tracedLines().filter("Push notifications not supported").size(), 1);
    EXPECT_THAT(server.posts(), IsEmpty());
}

/// The devices that have push notifications: phones and tablets of both systems.
struct PushDevice
{
    const char* name;
    DeviceFacts (*facts)();
    PushProvider provider;
};

class PayloadsOn : public testing::TestWithParam<PushDevice>
{
};

INSTANTIATE_TEST_SUITE_P(Devices, PayloadsOn,
                         testing::Values(PushDevice{"AndroidPhone", android, PushProvider::Gcm},
                                         PushDevice{"IPad", ipad, PushProvider::Apns}),
                         [](const testing::TestParamInfo<PushDevice>& info) { return info.param.name; });

TEST_P(PayloadsOn, EachPayloadRunsItsActionOrShowsItsMessage)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Phone phone(server.baseDomain(), GetParam().facts(), GetParam().provider, PushAuthorisation::Authorised);
    Session::signIn(ANNA, ANNA_PASSWORD);
    PushController* push = PushController::instance();
    push->init();
    ASSERT_SOON(push->pushToken());
    QSignalSpy resets(ResetController::instance(), &ResetController::complete);
    QSignalSpy handled(push, &PushController::notification);

    struct Case
    {
        QString payload;
        QStringList calls;
        std::optional<ResetMode> reset;
    };
    const QList<Case> cases{
        {R"({"action": "update"})", {"action update"}, {}},
        {R"({"action": "", "data": {"action": "reset"}})", {"action reset"}, {}},
        {R"({"action": "logout", "aps": {"alert": "Hello"}})", {"action logout"}, {}},
        {R"({"action": "dance"})", {}, {}},
        {R"({"aps": {"alert": "push_message_key"}, "notification": {"body": "Other"}})",
         {"alert dialog_title_push / push_message_key"},
         {}},
        {R"({"aps": {"alert": ""}, "notification": {"body": "Hello there"}})",
         {"alert dialog_title_push / Hello there"},
         {}},
        {R"({"aps": {"alert": 12}, "data": {"action": 7}})", {}, {}},
        {R"({"action": "force_update"})", {}, ResetMode::UpdateFiles},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.payload.toStdString());
        phone.session.ui.calls.clear();
        resets.clear();
        handled.clear();
        ASSERT_TRUE(phone.push->deliver(each.payload));
        EXPECT_EQ(handled.size(), 1);
        EXPECT_EQ(phone.session.ui.calls.filter(QRegularExpression("^(action|alert) ")), each.calls);
        EXPECT_EQ(resets.size(), each.reset ? 1 : 0);
        if (each.reset && !resets.isEmpty()) {
            EXPECT_EQ(resets.first().first().value<ResetMode>(), *each.reset);
        }
    }
    EXPECT_EQ(phone.push->badgeNumber(), 0);
    EXPECT_THAT(phone.push->deliveredNotifications(), IsEmpty()) << "The system shows none once handled";

    // A payload that is no JSON object is ignored.
    handled.clear();
    push->handlePush("{not json");
    push->handlePush("[1]");
    EXPECT_EQ(handled.size(), 0);

    // The sample library names a version of its own: its address opens at once.
    Browser browser;
    ControllerEvents updates;
    updates.follow(AppUpdateController::instance());
    push->handlePush(R"({"action": "app_update"})");
    ASSERT_TRUE(updates.waitFor());
    EXPECT_EQ(updates.lines.first(), "complete");
    EXPECT_EQ(browser.opened.size(), 1);

    // Signing out at once works also when nobody is signed in any more.
    for (int i = 0; i < 2; ++i) {
        resets.clear();
        push->handlePush(R"({"action": "force_logout"})");
        EXPECT_EQ(resets.size(), 1);
        EXPECT_EQ(User::activeUser(), nullptr);
    }

    push->handlePush(R"({"action": "force_reset"})");
    ASSERT_SOON(resets.size() == 2);
    EXPECT_EQ(resets.last().first().value<ResetMode>(), ResetMode::KeepFiles);
    EXPECT_FALSE(User::loadUsers()) << "Clearing the device removes the stored users";
}

TEST(PushController, WhileMutedOnlyTheLastPayloadWaitsForTheViewerToClose)
{
    AnswerServer server;
    Session session(server.baseDomain(), {}, android());
    PushController* push = PushController::instance();

    push->setMuted(true);
    push->handlePush(R"({"aps": {"alert": "first"}})");
    push->handlePush(R"({"aps": {"alert": "second"}})");
    EXPECT_THAT(session.ui.calls.filter("alert"), IsEmpty());
    push->setMuted(true);
    EXPECT_THAT(session.ui.calls.filter("alert"), IsEmpty());
    push->setMuted(false);
    EXPECT_THAT(session.ui.calls.filter("alert"), ElementsAre("alert dialog_title_push / second"));
    push->setMuted(true);
    push->setMuted(false);
    EXPECT_EQ(session.ui.calls.filter("alert").size(), 1) << "A payload is handled once";
}
