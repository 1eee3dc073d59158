/*
 * Works the user screen's rows, switches and PIN field and checks each change both in the active
 * user and in the stored records. Two users are stored, and anna.lind is active, so every test can
 * tell a change to the active user from one that touches the other. Removal goes through a
 * password prompt, and switching users through a reset. Several checks hang on short delays, which
 * the tests step through with the app's clock.
 */
#include "ui/screens/others/UserListScreen.h"

#include "core/Cache.h"
#include "core/ResetController.h"
#include "core/Units.h"
#include "core/User.h"
#include "others/Settings.h"
#include "support/Test.h"
#include "ui/dialogs/PromptDialog.h"
#include "ui/screens/others/SettingsListRenderer.h"

#include <QDir>

namespace {

/// The stored record of a user, as the next start reads it.
QVariantMap storedRecord(const QString& name)
{
    // Loads the records afresh on each call, so a change that was made only in memory does not
    // show. An unknown or removed user gives an empty map.
    for (const QVariant& record : User::loadUsers().value_or(QVariantList()))
        if (record.toMap().value("username") == name)
            return record.toMap();
    return {};
}

// A missing item counts as not visible, so a row may either hide its check or button or have none.
bool isVisible(QQuickItem* item)
{
    return item && item->isVisible();
}

} // namespace

TEST(UserListScreen, ListsTheStoredUsersWithTheActiveOneCheckedAndOthersRemovable)
{
    Settings settings;
    ASSERT_NE(settings.showInCallout("user"), nullptr);
    settings.app.scene().keepScreenshot("users-callout-desktop");
    auto* anna = qobject_cast<SettingsListRenderer*>(settings.row("anna.lind"));
    auto* jonas = qobject_cast<SettingsListRenderer*>(settings.row("jonas.keller"));
    // The items are looked up inside the rows next, so both rows have to be there.
    ASSERT_TRUE(anna && jonas);
    EXPECT_TRUE(isVisible(anna->findChild<QQuickItem*>("check")));
    EXPECT_FALSE(isVisible(anna->findChild<QQuickItem*>("removeButton")));
    EXPECT_FALSE(isVisible(jonas->findChild<QQuickItem*>("check")));
    EXPECT_TRUE(isVisible(jonas->findChild<QQuickItem*>("removeButton")));

    // A tap on the active user's row again changes nothing.
    settings.app.scene().click(anna);
    settings.settle();
    EXPECT_EQ(User::activeUser()->username, "anna.lind");
    EXPECT_EQ(settings.root.calloutClosings, 0);
}

TEST(UserListScreen, APinIsStoredAtItsFourthCharacterAndALockLeftShortTurnsOff)
{
    Settings settings;
    ASSERT_NE(settings.showFullScreen("user"), nullptr);
    QQuickItem* pin = settings.find("pinInput");
    QQuickItem* lock = settings.find("pinLockSwitch");
    ASSERT_TRUE(pin && lock);
    // What is typed never shows.
    EXPECT_EQ(pin->property("echoMode").toInt(), 2);
    // With the lock off the group around the field is disabled.
    EXPECT_FALSE(settings.find("pinGroup")->isEnabled());

    // On: the field takes the focus a moment later; two characters and Tab leave the lock off again.
    settings.click("pinLockSwitch");
    EXPECT_TRUE(lock->property("checked").toBool());
    // The focus comes by a delay, and typing before it would not reach the field.
    settings.app.advance(250ms);
    EXPECT_TRUE(pin->hasActiveFocus());
    settings.app.scene().type("12");
    settings.app.scene().key(Qt::Key_Tab);
    // Two steps around one moment: 200 ms after Tab the lock is still on, 300 ms after it is off.
    // Changing that delay in the screen means changing these steps.
    settings.app.advance(200ms);
    EXPECT_TRUE(lock->property("checked").toBool());
    settings.app.advance(100ms);
    EXPECT_FALSE(lock->property("checked").toBool());
    EXPECT_EQ(pin->property("text").toString(), "");
    EXPECT_EQ(User::activeUser()->pin, std::nullopt);
    // A record without a pin entry and one with a null entry both count as having no PIN.
    EXPECT_FALSE(storedRecord("anna.lind").value("pin").isValid()
                 && !storedRecord("anna.lind").value("pin").isNull());

    // The fourth character stores the PIN at once; one taken back keeps it until the field is left.
    settings.click("pinLockSwitch");
    settings.app.advance(600ms);
    EXPECT_DOUBLE_EQ(settings.find("pinGroup")->opacity(), 1);
    settings.app.scene().type("4711");
    // No time passes between the typing and this check, so the PIN must be stored by the keystroke
    // itself.
    EXPECT_EQ(User::activeUser()->pin, "4711");
    EXPECT_EQ(storedRecord("anna.lind").value("pin").toString(), "4711");
    // The field now holds "471", but the stored PIN is still "4711". Only leaving the field judges
    // the three characters as too short, which turns the lock off and drops the PIN.
    settings.app.scene().key(Qt::Key_Backspace);
    EXPECT_EQ(storedRecord("anna.lind").value("pin").toString(), "4711");
    settings.app.scene().key(Qt::Key_Tab);
    settings.app.advance(300ms);
    EXPECT_FALSE(lock->property("checked").toBool());
    EXPECT_EQ(User::activeUser()->pin, std::nullopt);
}

TEST(UserListScreen, TheSwitchesAreStoredAtOnce)
{
    Settings settings;
    ASSERT_NE(settings.showFullScreen("user"), nullptr);
    ASSERT_FALSE(User::activeUser()->autoLogin);
    settings.click("autoLoginSwitch");
    EXPECT_TRUE(User::activeUser()->autoLogin);
    EXPECT_TRUE(storedRecord("anna.lind").value("autoLogin").toBool());
    // The starting value is read instead of assumed, so the test holds for either default.
    const bool update = User::activeUser()->autoUpdate;
    settings.click("autoUpdateSwitch");
    EXPECT_EQ(User::activeUser()->autoUpdate, !update);
    EXPECT_EQ(storedRecord("anna.lind").value("autoUpdate").toBool(), !update);
    // The other user's record must stay as it was.
    EXPECT_FALSE(storedRecord("jonas.keller").value("autoLogin").toBool());
}

TEST(UserListScreen, EachClickTurnsTheSwitchUnderThePointerAtOnce)
{
    // The three switches as one value, so that each comparison also notices a switch that turned
    // without being clicked.
    struct State
    {
        bool autoLogin;
        bool autoUpdate;
        bool pinLock;
        bool operator==(const State&) const = default;
    };
    // Each way of showing the screen gets a fixture of its own, so no switch carries over from one
    // round to the next.
    for (const bool inCallout : {true, false}) {
        SCOPED_TRACE(inCallout ? "in a callout" : "full screen");
        Settings settings;
        ASSERT_NE(inCallout ? settings.showInCallout("user") : settings.showFullScreen("user"), nullptr);
        const auto switchState = [&] {
            return State{settings.find("autoLoginSwitch")->property("checked").toBool(),
                         settings.find("autoUpdateSwitch")->property("checked").toBool(),
                         settings.find("pinLockSwitch")->property("checked").toBool()};
        };
        // From here on this is the test's own model: it is flipped before each click and then
        // compared with the screen.
        State expected = switchState();
        ASSERT_EQ(expected.autoLogin, User::activeUser()->autoLogin);
        // The lock last: a PIN field left short turns it off again.
        for (const char* name : {"autoLoginSwitch", "autoUpdateSwitch", "autoLoginSwitch", "autoUpdateSwitch",
                                 "pinLockSwitch"}) {
            SCOPED_TRACE(name);
            // A QString, so that the names are compared by their text and not as pointers. The
            // conditional then picks the field of the model to flip. The first two switches each
            // come twice and end where they began.
            const QString which(name);
            (which == "autoLoginSwitch"    ? expected.autoLogin
             : which == "autoUpdateSwitch" ? expected.autoUpdate
                                           : expected.pinLock) ^= true;
            settings.click(which);
            // Short on purpose: after the last name, the lock's click, the PIN field has not yet
            // taken the focus when the next switch is clicked.
            settings.app.advance(100ms);
            EXPECT_EQ(switchState(), expected);
            EXPECT_EQ(User::activeUser()->autoLogin, expected.autoLogin);
            EXPECT_EQ(User::activeUser()->autoUpdate, expected.autoUpdate);
        }
        // Another switch within the lock's moment leaves the focus where the click put it: the PIN field
        // does not take it a step late.
        settings.click("autoLoginSwitch");
        expected.autoLogin ^= true;
        // Together with the 100 ms before, this is well past the moment at which the field would
        // take the focus.
        settings.app.advance(300ms);
        // The lock stays on here: the empty PIN field never had the focus, so it was not left
        // short.
        EXPECT_EQ(switchState(), expected);
        EXPECT_FALSE(settings.find("pinInput")->hasActiveFocus());
    }
}

TEST(UserListScreen, AnEditionWithoutOfflineModeHasNoAutoUpdateRow)
{
    for (const QString appId : {"com.kestrova", "com.ondrix.velto"}) {
        Settings settings("desktop", appId);
        ASSERT_NE(settings.showInCallout("user"), nullptr);
        settings.app.scene().keepScreenshot("users-callout-" + appId);
        QQuickItem* autoLogin = settings.find("autoLoginGroup");
        QQuickItem* autoUpdate = settings.find("autoUpdateGroup");
        QQuickItem* pinLock = settings.find("pinLockGroup");
        const bool offline = appId == "com.kestrova";
        EXPECT_EQ(autoUpdate->isVisible(), offline) << appId.toStdString();
        // The row right above the lock depends on the edition. When the auto update row is hidden,
        // the lock must move up below the auto login row and leave no gap.
        const QQuickItem* above = offline ? autoUpdate : autoLogin;
        EXPECT_NEAR(pinLock->y(), above->y() + above->height() + dip(35), 1) << appId.toStdString();
        // The screen ends under its last button.
        QQuickItem* logout = settings.find("logoutButton");
        // The button's bottom edge is mapped into the screen's coordinates, because its own y
        // counts from its parent item.
        const double bottom = logout->mapToItem(settings.screen, {0, logout->height()}).y();
        EXPECT_NEAR(settings.screen->height(), bottom + dip(35), 1) << appId.toStdString();
    }
}

TEST(UserListScreen, AnotherUserIsRemovedOnlyWithThatUsersPassword)
{
    Settings settings("android-phone");
    ASSERT_NE(settings.showFullScreen("user"), nullptr);
    settings.app.scene().keepScreenshot("users-phone");
    const QString folder = Cache::getUserPath("jonas.keller");
    // Gives the user's folder some content, so that its removal can be seen at the end.
    writeFile(folder + "/file.bin", "jonas's file");
    QQuickItem* jonas = settings.row("jonas.keller");
    ASSERT_NE(jonas, nullptr);
    QQuickItem* remove = jonas->findChild<QQuickItem*>("removeButton");
    ASSERT_NE(remove, nullptr);
    settings.app.scene().tap(remove);
    settings.app.advance(1s);
    auto* prompt = qobject_cast<PromptDialog*>(ADialog::focusedDialog());
    ASSERT_NE(prompt, nullptr);
    // The tap on the button chose no user.
    EXPECT_EQ(User::activeUser()->username, "anna.lind");
    EXPECT_TRUE(prompt->isPassword());
    EXPECT_TRUE(prompt->description().contains("jonas.keller"));
    settings.app.scene().keepScreenshot("users-remove-prompt-phone");

    // The signed-in user's password is not jonas's.
    settings.app.scene().type("harbour-light");
    settings.app.scene().key(Qt::Key_Return);
    settings.app.advance(1s);
    // The same prompt is still in front with its text emptied, so the next password can be typed
    // without deleting anything.
    ASSERT_EQ(ADialog::focusedDialog(), prompt);
    EXPECT_EQ(prompt->text(), "");
    EXPECT_EQ(User::users().size(), 2);

    settings.app.scene().type("Nordwind-42");
    settings.app.scene().key(Qt::Key_Return);
    settings.app.advance(1s);
    // Asserted before the store and the folder are looked at, as these follow from the removal.
    ASSERT_EQ(User::users().size(), 1);
    EXPECT_TRUE(storedRecord("jonas.keller").isEmpty());
    EXPECT_FALSE(storedRecord("anna.lind").isEmpty());
    // The folder may go a little later than the record, so it is polled.
    ASSERT_SOON(!QDir(folder).exists());
    // The phone's list lost the row.
    settings.settle();
    QStringList shown;
    for (const SettingsListRenderer* row : settings.rows())
        shown.append(row->text());
    EXPECT_EQ(shown, QStringList{"anna.lind"});
}

TEST(UserListScreen, ATapOnAnotherUserClosesTheCalloutAndSwitches)
{
    Settings settings;
    ASSERT_NE(settings.showInCallout("user"), nullptr);
    std::optional<ResetMode> reset;
    QObject::connect(ResetController::instance(), &ResetController::complete,
                     [&](ResetMode mode) { reset = mode; });
    settings.app.scene().click(settings.row("jonas.keller"));
    settings.app.advance(100ms);
    EXPECT_EQ(settings.root.calloutClosings, 1);
    // Fails for a missing reset as well as for one of another kind.
    ASSERT_EQ(reset, ResetMode::KeepFiles);
    EXPECT_EQ(User::activeUser()->username, "jonas.keller");
    // The active mark moves in the store too: one record gains it and the other loses it.
    EXPECT_TRUE(storedRecord("jonas.keller").value("active").toBool());
    EXPECT_FALSE(storedRecord("anna.lind").value("active").toBool());
}
