/*
 * Takes the app from the login form to the main layout and back, by keyboard, by click and with
 * wrong input, and checks how the root routes contents once someone is signed in. Each test starts
 * a server, builds a ShellApp on its domain and passes the introduction, after which the name
 * field already has the focus. LoginDialog's screen() tells how far a sign-in has come, and KRV's
 * contentReady() tells that the layout stands. Both change while events run, so the tests mostly
 * poll them.
 */
#include "core/User.h"
#include "core/UserInterface.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/controls/CustomNativeTextEditor.h"
#include "ui/screens/navigators/CalloutHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/theme/ATheme.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>

class SignIn : public testing::TestWithParam<const char*>
{
};

TEST_P(SignIn, TheKeyboardAloneSignsInAndTheLayoutStands)
{
    const QString device = GetParam();
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app(device, server.baseDomain());
    // The first start on the device passes the introduction first.
    ASSERT_TRUE(app.passIntro());
    app.scene->keepScreenshot("login-" + device);

    // Typed without a click, so the name field must have the focus once the introduction is
    // passed.
    app.scene->type("anna.lind");
    app.scene->key(Qt::Key_Tab);
    app.scene->type("harbour-light");
    app.scene->key(Qt::Key_Return);
    ASSERT_NE(app.loginDialog(), nullptr);
    // Read straight after Return: the loading screen has to show before the server's answer.
    EXPECT_EQ(app.loginDialog()->screen(), LoginDialog::Screen::Loading);
    ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    const QQuickItem* area = KRV::instance()->contentArea();
    ASSERT_NE(area, nullptr);
    // A phone's main area is the navigator itself, under its header and beside its drawer menu.
    EXPECT_EQ(area->objectName(), device.endsWith("phone") ? "mainNavigator" : "contentArea");
    // The dialog fades out over the layout, then closes.
    EXPECT_TRUE(waitUntil([&] { return app.loginDialog() == nullptr; }, 10s));
}

INSTANTIATE_TEST_SUITE_P(Devices, SignIn, testing::Values("desktop", "android-tablet", "android-phone"));

// The name goes in by keyboard and the form is sent by a click, so this also covers the button's
// way in.
TEST(SignInError, AWrongPasswordShowsTheErrorThenTheFormWithTheNameKept)
{
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(app.passIntro());

    app.scene->type("anna.lind");
    // Enter in the name field moves on to the password field, where the next text has to land.
    app.scene->key(Qt::Key_Return);
    app.scene->type("wrong-light");
    // Tab leaves the password field without signing in.
    app.scene->key(Qt::Key_Tab);
    EXPECT_EQ(app.loginDialog()->screen(), LoginDialog::Screen::Form);
    app.scene->click(app.scene->find<QQuickItem>("loginButton"));
    ASSERT_TRUE(waitUntil([&] { return app.loginDialog()->screen() == LoginDialog::Screen::Error; }, 30s));
    EXPECT_FALSE(KRV::instance()->contentReady());
    // The server's error is a text of the edition's.
    EXPECT_EQ(app.loginDialog()->errorText(), LoginDialog::text("be_error_user_not_found"));
    EXPECT_NE(app.loginDialog()->errorText(), LoginDialog::text(LoginDialog::DEFAULT_ERROR));
    // Drawn in the edition's own font, though its format names none.
    EXPECT_EQ(app.inTop("errorText")->property("font").value<QFont>().family(),
              ATheme::fontFamily(ATheme::FONT_NAME));
    app.scene->keepScreenshot("login-error");

    // Nothing is pressed on the error screen: it has to give way to the form by itself. The name
    // is kept and the password is emptied.
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_EQ(app.loginDialog()->username(), "anna.lind");
    EXPECT_EQ(app.loginDialog()->password(), "");
}

TEST(SignInKeys, OnAPhoneTheSoftKeyboardsNextKeyMovesOnAndSignsInWhileTabOnlyLeavesThePassword)
{
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app("android-phone", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    // The soft keyboard's next key, which has no text.
    const auto next = [&] {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, CustomNativeTextEditor::KEY_CODE_NEXT, Qt::NoModifier);
            QCoreApplication::sendEvent(app.scene->window().activeFocusItem(), &event);
        }
    };

    app.scene->type("anna.lind");
    next();
    // Typing before the focus has moved would add the password to the name.
    ASSERT_TRUE(waitUntil([&] { return app.hasFocus("password"); }, 3s));
    app.scene->type("harbour-light");
    app.scene->key(Qt::Key_Tab);
    EXPECT_EQ(app.loginDialog()->screen(), LoginDialog::Screen::Form);
    EXPECT_EQ(app.loginDialog()->password(), "harbour-light");
    // Tab has taken the focus out of the password field, and the next key signs in only from
    // there.
    app.scene->click(app.inTop("password"));
    next();
    EXPECT_EQ(app.loginDialog()->screen(), LoginDialog::Screen::Loading);
    ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
}

TEST(SignInKeys, OnADesktopEscapeNeitherQuitsFromTheIntroductionNorDropsASignInUnderWay)
{
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    // Attached before the first Escape and read again at the end, so an exit at any point of the
    // test is counted.
    QSignalSpy exits(&app.runtime.lifecycle(), &AppLifecycle::exiting);
    ASSERT_TRUE(waitUntil([&] { return app.top<WelcomeDialog>() != nullptr; }, 10s));
    app.scene->key(Qt::Key_Escape);
    // An exit that was only queued by the key gets its turn here, before the count is read.
    runPendingEvents();
    EXPECT_EQ(exits.count(), 0);
    ASSERT_TRUE(app.passIntro());

    // The answer is held back a while: the sign-in goes on and ends by itself, not on the key.
    ASSERT_TRUE(server.setFault("api/structure", LibraryServer::Fault::Stall, 1, 2s));
    app.scene->type("anna.lind");
    app.scene->key(Qt::Key_Tab);
    app.scene->type("harbour-light");
    app.scene->key(Qt::Key_Return);
    // A QPointer, because the dialog goes away by itself after a successful sign-in and the checks
    // below must notice that.
    const QPointer<LoginDialog> login = app.loginDialog();
    ASSERT_EQ(login->screen(), LoginDialog::Screen::Loading);
    // The loading face comes in as a new content would.
    EXPECT_TRUE(waitUntil([&] { return login->content()->opacity() < 1; }, 1s));
    app.scene->key(Qt::Key_Escape);
    runPendingEvents();
    ASSERT_FALSE(login.isNull());
    // The dialog on show has to be the same object, not a new one opened after the key.
    EXPECT_EQ(app.loginDialog(), login.data());
    EXPECT_EQ(login->screen(), LoginDialog::Screen::Loading);
    // Either ending will do, the layout or the error screen: what matters is that the sign-in runs
    // to its own end. The null check comes first because the dialog may be gone by then.
    EXPECT_TRUE(waitUntil(
        [&] {
            return KRV::instance()->contentReady()
                   || (login && login->screen() == LoginDialog::Screen::Error);
        },
        30s));
    EXPECT_EQ(exits.count(), 0);
}

class Routing : public testing::TestWithParam<const char*>
{
};

// Signs in, opens a callout through the root and logs out, to show that the reset leaves neither
// callout nor navigator behind.
TEST_P(Routing, TheRootRoutesContentsAndAResetTakesTheCalloutDown)
{
    const QString device = GetParam();
    const bool phone = device.endsWith("phone");
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app(device, server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    KRV* root = KRV::instance();
    ASSERT_EQ(ShellRoot::instance(), root);
    ContentNavigator* navigator = root->navigator();
    ASSERT_NE(navigator, nullptr);
    // The first screen: the phone's "Home", else the empty content area.
    EXPECT_EQ(navigator->activeScreenId(), phone ? "phoneContentNavigatorScreen0" : "commonFillInScreen");

    // A callout only where the device allows it.
    const ContentPtr folder = Content::withParentId(Content::MAIN_MENU_CONTENT_PARENT_ID)->first();
    // With useCallout alone the desktop gets a callout and the phone gets null. skipPhoneCheck in
    // the next call lifts that limit, so the rest of the test runs alike on both devices.
    EXPECT_EQ(root->delegateContent(folder, {.useCallout = true}) != nullptr, !phone);
    Callout* callout = root->delegateContent(folder, {.useCallout = true, .skipPhoneCheck = true});
    ASSERT_NE(callout, nullptr);
    // On the desktop this is the second callout opened in a row, so the active one has to be the
    // newer.
    EXPECT_EQ(root->activeCallout(), callout);
    EXPECT_TRUE(UserInterface::instance().isCalloutOpen());
    const QPointer<Callout> shown = callout;
    // The header may come later than the callout, and the picture should show it.
    ASSERT_TRUE(waitUntil([&] { return !callout->findChildren<CalloutHeader*>().isEmpty(); }));
    app.scene->keepScreenshot("routing-callout-" + device);

    // Logging out resets the app and shows the form for the next user.
    User::logout();
    // Both have to hold: the old layout is gone and the form takes input again.
    ASSERT_TRUE(waitUntil([&] { return !root->contentReady() && app.formReady(); }, 10s));
    EXPECT_EQ(root->activeCallout(), nullptr);
    // The root lets go of the callout at once, but the object itself may be destroyed a little
    // later. The navigator pointer taken above is not used again after the logout.
    EXPECT_TRUE(waitUntil([&] { return shown.isNull(); }));
    EXPECT_EQ(root->navigator(), nullptr);
    EXPECT_FALSE(UserInterface::instance().isCalloutOpen());
}

INSTANTIATE_TEST_SUITE_P(Devices, Routing, testing::Values("desktop", "android-phone"));
