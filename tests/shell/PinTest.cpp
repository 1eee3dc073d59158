/*
 * Checks the PIN lock that comes up when a signed-in user with a PIN returns to the app: typing
 * and correcting digits, wrong entries, and what is held back meanwhile. A fixture signs in, sets
 * the PIN and sends the app to the background and back, so that a test starts with the dialog open
 * and its first field focused. Digits then go in through the scene, and since the entry is checked
 * with a delay, the tests wait for the dialog, its error count or the focus instead of reading
 * them at once.
 */
#include "core/User.h"
#include "core/UserInterface.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/dialogs/ADialog.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/kit/Callout.h"
#include "ui/menubar/NativeMenuBar.h"
#include "ui/shell/InvokeArgs.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/PinDialog.h"

#include <QQuickItem>

namespace {

/// Signed in as a user with a PIN, then the app went to the background and came back.
struct LockedApp
{
    explicit LockedApp(const QString& pin)
    {
        // EXPECT is used here because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(app.passIntro());
        EXPECT_TRUE(app.signIn("anna.lind", "harbour-light"));
        // The PIN has to be in place before the app becomes active again, since that change of
        // state is what brings up the dialog.
        User::activeUser()->pin = pin;
        app.runtime.lifecycle().setState(AppState::Inactive);
        app.runtime.lifecycle().setState(AppState::Active);
        // The focus is part of the wait: digits typed before the first field has it would be lost
        // or land elsewhere.
        EXPECT_TRUE(waitUntil([&] { return pinDialog() && app.hasFocus("pin1"); }, 5s));
    }

    // Looks for the dialog anew on each call, so the result changes as PIN dialogs open and close,
    // and is null when there is none.
    PinDialog* pinDialog() const { return app.top<PinDialog>(); }
    // Fields count from 1 to 4. The dialog must be open, as the item found is used without a
    // check.
    QString field(int n) const { return app.inTop(QString("pin%1").arg(n))->property("text").toString(); }

    // Lets the server start inside the initialiser of the app, which needs the base domain of a
    // running server. The server member must stay declared before the app for this.
    static LibraryServer& started(LibraryServer& server)
    {
        EXPECT_TRUE(server.start());
        return server;
    }

    LibraryServer server{editionServer()};
    ShellApp app{"desktop", started(server).baseDomain()};
};

} // namespace

TEST(Pin, TheRightPinTypedDigitByDigitOpensTheAppAndEachDigitIsMasked)
{
    LockedApp locked("4711");
    ShellApp& app = locked.app;
    app.scene->type("47");
    EXPECT_TRUE(app.hasFocus("pin3"));
    QQuickItem* first = app.inTop("pin1");
    EXPECT_EQ(first->property("echoMode").toInt(), 2); // TextInput.Password
    EXPECT_FALSE(first->property("displayText").toString().contains('4'));
    app.scene->keepScreenshot("pin-desktop");

    // Back to the second field: it and the fields after it are emptied, the first keeps its digit.
    app.scene->click(app.inTop("pin2"));
    EXPECT_EQ(locked.field(1), "4");
    EXPECT_EQ(locked.field(2), "");
    // The first field still holds 4, so 711 in the other three completes 4711.
    app.scene->type("711");
    EXPECT_NE(locked.pinDialog(), nullptr) << "The check waits half a second";
    EXPECT_TRUE(waitUntil([&] { return locked.pinDialog() == nullptr; }, 3s));
    EXPECT_NE(User::activeUser(), nullptr);
}

// Of 4712 the click on the third field leaves 47, and 11 then makes it 4711. The click has to come
// within the delay before the check.
TEST(Pin, CorrectingADigitBeforeTheCheckRunsIsNoWrongEntry)
{
    LockedApp locked("4711");
    ShellApp& app = locked.app;
    app.scene->type("4712");
    app.scene->click(app.inTop("pin3"));
    EXPECT_EQ(locked.field(3) + locked.field(4), "");
    // Here the wait is meant to run out: one second is longer than the half second before a check,
    // so a check of the old entry would have been counted by then.
    EXPECT_FALSE(waitUntil([&] { return locked.pinDialog()->wrongEntries() > 0; }, 1s))
        << "The emptied entry was checked";
    EXPECT_TRUE(app.hasFocus("pin3"));
    app.scene->type("11");
    EXPECT_TRUE(waitUntil([&] { return locked.pinDialog() == nullptr; }, 3s));
    EXPECT_NE(User::activeUser(), nullptr);
}

TEST(Pin, TheFifthWrongEntryLogsOutToAnEmptyLoginForm)
{
    LockedApp locked("4711");
    ShellApp& app = locked.app;
    for (int entry = 1; entry <= 4; ++entry) {
        app.scene->type("1234");
        ASSERT_TRUE(waitUntil([&] { return locked.pinDialog()->wrongEntries() == entry; }, 3s));
        // The count can rise before the fields are ready again, so the next entry waits for the
        // focus to return to the first field.
        ASSERT_TRUE(waitUntil([&] { return app.hasFocus("pin1"); }, 3s));
        EXPECT_EQ(locked.field(1) + locked.field(4), "");
    }
    // Only the fourth field typed into: an entry of one character, wrong as well.
    app.scene->click(app.inTop("pin4"));
    app.scene->type("9");
    // The fifth error ends in a logout, so the login form is waited for and no longer the dialog.
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_EQ(User::activeUser(), nullptr);
    EXPECT_EQ(app.loginDialog()->username(), "");
    EXPECT_FALSE(KRV::instance()->contentReady());
}

TEST(Pin, NothingOpensAboveThePinDialogAndWhatWaitsShowsAfterIt)
{
    LockedApp locked("0000");
    ShellApp& app = locked.app;
    EXPECT_TRUE(ADialog::isAppHeld());
    bool answered = false;
    UserMessage message;
    message.titleKey = "dialog_title_share_success";
    message.descriptionKey = "dialog_description_share_success";
    UserInterface::instance().showAlert(message, [&] { answered = true; });
    // A pop-up of the screens, such as a callout, stays beneath, and the keys stay with the PIN.
    auto* content = new QQuickItem;
    content->setSize({200, 100});
    // The guarded pointer turns null if the callout is destroyed, so the assert below would notice
    // one that was closed straight away.
    const QPointer<Callout> callout = Callout::show(content, KRV::instance());
    ASSERT_TRUE(callout);
    EXPECT_GT(locked.pinDialog()->z(), callout->z());
    EXPECT_EQ(app.topDialog(), locked.pinDialog());
    EXPECT_TRUE(app.hasFocus("pin1"));
    // A second activation asks again, above the first.
    app.runtime.lifecycle().setState(AppState::Inactive);
    app.runtime.lifecycle().setState(AppState::Active);
    PinDialog* second = locked.pinDialog();
    ASSERT_TRUE(waitUntil([&] { return app.hasFocus("pin1") && app.topDialog() != nullptr; }, 5s));

    app.scene->type("0000");
    // Waits for a PIN dialog other than the one just answered: the first has to be still there,
    // asking for its own answer.
    ASSERT_TRUE(waitUntil([&] { return locked.pinDialog() != second && locked.pinDialog(); }, 3s));
    EXPECT_TRUE(ADialog::isAppHeld());
    ASSERT_TRUE(waitUntil([&] { return app.hasFocus("pin1"); }, 5s));
    app.scene->type("0000");
    // It shows once the last PIN dialog has closed; its button is pressed where the user sees it.
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() != nullptr; }, 3s));
    // Pressing the button needs the dialog at rest in its final place.
    ASSERT_TRUE(app.settled());
    EXPECT_FALSE(ADialog::isAppHeld());
    app.press("okButton");
    EXPECT_TRUE(answered);
}

TEST(Pin, AnInvocationWaitsForTheAnswerAndTheMenuBarOffersOnlyExitMeanwhile)
{
    LockedApp locked("2468");
    ShellApp& app = locked.app;
    NativeMenuBar* bar = NativeMenuBar::instance();
    // Flattens the menus to the names of their commands, leaving out separators. It reads the bar
    // on each call, so it serves both before and after the unlock.
    const auto commands = [bar] {
        QStringList names;
        for (const NativeMenuBar::Menu& menu : bar->shownMenus()) {
            for (const NativeMenuBar::Command& command : menu.commands) {
                if (!command.isSeparator())
                    names.append(command.name);
            }
        }
        return names;
    };
    EXPECT_EQ(commands(), QStringList{NativeMenuBar::CMD_EXIT});

    // As a second start hands it over: kept, since the root does not take it behind the lock.
    PendingInvocation::set(InvokeArgs::fromArguments({"kestrova://open?content=pdf_breeze_sheet"}));
    EXPECT_FALSE(KRV::instance()->handleInvokeArgs(*PendingInvocation::get()));
    EXPECT_TRUE(tracedLines().filter("View content").isEmpty());

    app.scene->type("2468");
    ASSERT_TRUE(waitUntil([&] { return locked.pinDialog() == nullptr; }, 3s));
    // The lines are joined before comparing, so opening the content twice would fail as surely as
    // not opening it.
    EXPECT_EQ(tracedLines().filter("View content").join('\n'), "View content pdf_breeze_sheet");
    // The invocation is used up once carried out and cannot run again at a later unlock.
    EXPECT_EQ(PendingInvocation::get(), std::nullopt);
    EXPECT_TRUE(commands().contains(NativeMenuBar::CMD_LOGOUT));
}
