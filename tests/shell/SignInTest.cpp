#include "core/Environment.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/AppDescriptor.h"
#include "platform/runtime/Runtime.h"
#include "quicksupport/QuickScene.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/screens/navigators/CalloutHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/theme/ThemeImages.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

/// The kestrova edition as the build lays it out, pointed at the local library server.
QString appFolderFor(const QString& baseDomain)
{
    const QString folder = scratchPath("app");
    const QString assets = folder + "/assets/kestrova";
    QDir().mkpath(assets);
    const QString source = QString(KESTROVA_APP_FOLDER) + "/assets/kestrova";
    for (const QString& name : QDir(source).entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(source + "/" + name, assets + "/" + name));
    QFile file(assets + "/config.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    config["baseDomain"] = baseDomain;
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(config).toJson());
    return folder;
}

/// The app as it starts: the environment prepared, then the stage with the application root.
struct App
{
    App(const QString& device, const QString& baseDomain)
        : runtime(AppDescriptor{"com.kestrova", "2.4.1"}, appFolderFor(baseDomain),
                  SimulatedDevice::create(device, storage()))
    {
        Environment::preInit();
        scene = std::make_unique<QuickScene>(runtime.device().facts().stageSize);
        ThemeImages::install(scene->engine());
        runtime.keys().setAliases(runtime.device().facts().keyAliases);
        runtime.keys().watch(&scene->window());
        scene->load("import QtQuick\nimport Kestrova.Kit\nimport Kestrova.Shell\nStage { KRV {} }\n");
    }

    static QString storage()
    {
        const QString folder = scratchPath("storage");
        QDir().mkpath(folder);
        return folder;
    }

    LoginDialog* loginDialog() const { return KRV::instance() ? KRV::instance()->loginDialog() : nullptr; }

    /// The form is up and its name field has the focus.
    bool formReady() const
    {
        const LoginDialog* dialog = loginDialog();
        if (!dialog || dialog->screen() != LoginDialog::Screen::Form)
            return false;
        const QQuickItem* focused = scene->window().activeFocusItem();
        return focused && focused->objectName() == "username";
    }

    Runtime runtime;
    std::unique_ptr<QuickScene> scene;
};

} // namespace

class SignIn : public testing::TestWithParam<const char*>
{
};

TEST_P(SignIn, TheKeyboardAloneSignsInAndTheLayoutStands)
{
    const QString device = GetParam();
    LibraryServer server;
    ASSERT_TRUE(server.start());
    App app(device, server.baseDomain());
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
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
    // A phone's main area is the navigator itself, under its header and beside its drawer menu.
    EXPECT_EQ(area->objectName(), device.endsWith("phone") ? "mainNavigator" : "contentArea");
    // The dialog fades out over the layout, then closes.
    EXPECT_TRUE(waitUntil([&] { return app.loginDialog() == nullptr; }, 10s));
}

INSTANTIATE_TEST_SUITE_P(Devices, SignIn, testing::Values("desktop", "android-tablet", "android-phone"));

TEST(SignInError, AWrongPasswordShowsTheErrorThenTheFormWithTheNameKept)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    App app("desktop", server.baseDomain());
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));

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

class Routing : public testing::TestWithParam<const char*>
{
};

TEST_P(Routing, TheRootRoutesContentsAndAResetTakesTheCalloutDown)
{
    const QString device = GetParam();
    const bool phone = device.endsWith("phone");
    LibraryServer server;
    ASSERT_TRUE(server.start());
    App app(device, server.baseDomain());
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    app.scene->type("anna.lind");
    app.scene->key(Qt::Key_Tab);
    app.scene->type("harbour-light");
    app.scene->key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    KRV* root = KRV::instance();
    ASSERT_EQ(ShellRoot::instance(), root);
    ContentNavigator* navigator = root->navigator();
    ASSERT_NE(navigator, nullptr);
    // The first screen: the phone's "Home", else the empty content area.
    EXPECT_EQ(navigator->activeScreenId(), phone ? "phoneContentNavigatorScreen0" : "commonFillInScreen");

    // A callout only where the device allows it.
    const ContentPtr folder = Content::withParentId(Content::MAIN_MENU_CONTENT_PARENT_ID)->first();
    EXPECT_EQ(root->delegateContent(folder, {.useCallout = true}) != nullptr, !phone);
    Callout* callout = root->delegateContent(folder, {.useCallout = true, .skipPhoneCheck = true});
    ASSERT_NE(callout, nullptr);
    EXPECT_EQ(root->activeCallout(), callout);
    EXPECT_TRUE(UserInterface::instance().isCalloutOpen());
    const QPointer<Callout> shown = callout;
    ASSERT_TRUE(waitUntil([&] { return !callout->findChildren<CalloutHeader*>().isEmpty(); }));
    app.scene->keepScreenshot("routing-callout-" + device);

    // Logging out resets the app and shows the form for the next user.
    User::logout();
    ASSERT_TRUE(waitUntil([&] { return !root->contentReady() && app.formReady(); }, 10s));
    EXPECT_EQ(root->activeCallout(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return shown.isNull(); }));
    EXPECT_EQ(root->navigator(), nullptr);
    EXPECT_FALSE(UserInterface::instance().isCalloutOpen());
}

INSTANTIATE_TEST_SUITE_P(Devices, Routing, testing::Values("desktop", "android-phone"));
