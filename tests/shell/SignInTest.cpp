#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

class SignIn : public testing::TestWithParam<const char*>
{
};

TEST_P(SignIn, TheKeyboardAloneSignsInAndTheLayoutStands)
{
    const QString device = GetParam();
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app(device, server.baseDomain());
    // The first start on the device passes the introduction first.
    ASSERT_TRUE(app.passIntro());
    app.scene->keepScreenshot("login-" + device);

    app.scene->type("anna.lind");
    app.scene->key(Qt::Key_Tab);
    app.scene->type("harbour-light");
    app.scene->key(Qt::Key_Return);
    ASSERT_NE(app.loginDialog(), nullptr);
    EXPECT_EQ(app.loginDialog()->screen(), LoginDialog::Screen::Loading);
    ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    const QQuickItem* area = KRV::instance()->contentArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->objectName(), "contentArea");
    // The dialog fades out over the layout, then closes.
    EXPECT_TRUE(waitUntil([&] { return app.loginDialog() == nullptr; }, 10s));
}

INSTANTIATE_TEST_SUITE_P(Devices, SignIn, testing::Values("desktop", "android-tablet", "android-phone"));

TEST(SignInError, AWrongPasswordShowsTheErrorThenTheFormWithTheNameKept)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(app.passIntro());

    app.scene->type("anna.lind");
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
    app.scene->keepScreenshot("login-error");

    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_EQ(app.loginDialog()->username(), "anna.lind");
    EXPECT_EQ(app.loginDialog()->password(), "");
}
