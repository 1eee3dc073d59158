#include "core/Cache.h"
#include "core/Resource.h"
#include "core/User.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedReachability.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/Callout.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>

namespace {

constexpr auto JONAS = "jonas.keller";
constexpr auto OLD_PASSWORD = "Nordwind-42";
constexpr auto NEW_PASSWORD = "Sturmflut-77";

QQuickItem* named(QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            return child;
        if (QQuickItem* found = named(child, objectName))
            return found;
    }
    return nullptr;
}

/// The control of the callout that the root shows, once the callout has faded in where the user sees it.
QQuickItem* inCallout(const QString& objectName)
{
    QQuickItem* found = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            Callout* callout = KRV::instance()->activeCallout();
            found = callout && callout->opacity() > 0.99 ? named(callout, objectName) : nullptr;
            return found && found->width() > 0;
        },
        10s))
        << "No " << objectName.toStdString() << " in a callout";
    return found;
}

/// The visible item under `root` that shows that text.
QQuickItem* showing(QQuickItem* root, const QString& text)
{
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("text").toString() == text)
            return child;
        if (QQuickItem* found = showing(child, text))
            return found;
    }
    return nullptr;
}

/// The settings of the signed-in user, as the header menu's user entry opens them.
void openSettings()
{
    KRV::instance()->delegateContent(
        Content::createAction("user", "menu_user"),
        {.useCallout = true, .calloutTarget = named(KRV::instance(), "headerMenu")});
}

/// The password stored on the device for the user; none without a record.
std::optional<QString> storedPassword(const QString& username)
{
    for (const QVariant& record : User::loadUsers().value_or(QVariantList()))
        if (record.toMap().value("username").toString() == username)
            return record.toMap().value("password").toString();
    return std::nullopt;
}

qsizetype loginsOf(const LibraryServer& server, const QString& username)
{
    return server.logLines().filter(QRegularExpression("^login user=" + username + " ")).size();
}

/// Types the three passwords of the change-password form with the keyboard alone; Return in the last
/// field saves.
void changePassword(ShellApp& app, const QString& old, const QString& fresh)
{
    QQuickItem* field = inCallout("passwordInput");
    ASSERT_TRUE(field);
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }, 5s));
    app.scene->type(old);
    app.scene->key(Qt::Key_Return);
    app.scene->type(fresh);
    app.scene->key(Qt::Key_Return);
    app.scene->type(fresh);
    app.scene->key(Qt::Key_Return);
}

/// Waits for the alert of that title and accepts it with its button.
void acceptAlert(ShellApp& app, const QString& titleKey)
{
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() != nullptr; }, 20s)) << titleKey.toStdString();
    EXPECT_EQ(app.top<AlertDialog>()->titleText(), Resource::string(titleKey));
    app.press("okButton");
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() == nullptr; }, 5s));
}

/// Answers the confirmation on top with its OK or its cancel button.
void answerConfirm(ShellApp& app, const QString& titleKey, bool ok)
{
    ASSERT_TRUE(waitUntil([&] { return app.top<ConfirmDialog>() != nullptr; }, 5s)) << titleKey.toStdString();
    EXPECT_EQ(app.top<ConfirmDialog>()->title(), Resource::string(titleKey));
    app.press(ok ? "okButton" : "cancelButton");
    ASSERT_TRUE(waitUntil([&] { return app.top<ConfirmDialog>() == nullptr; }, 5s));
}

/// Types the credentials into the login form and answers whether they signed in. A refusal shows its
/// error, then the form again with the name kept.
bool typedSignIn(ShellApp& app, const QString& username, const QString& password,
                 std::optional<QString> refusalKey = {})
{
    if (!waitUntil([&] { return app.formReady(); }, 10s))
        return false;
    if (app.loginDialog()->username() != username)
        app.scene->type(username);
    app.scene->key(Qt::Key_Tab);
    app.scene->type(password);
    app.scene->key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil(
        [&] {
            return KRV::instance()->contentReady()
                   || (app.loginDialog() && app.loginDialog()->screen() == LoginDialog::Screen::Error);
        },
        30s));
    if (KRV::instance()->contentReady())
        return waitUntil([&] { return app.loginDialog() == nullptr; }, 10s);
    if (refusalKey) {
        EXPECT_EQ(app.loginDialog()->errorText(), LoginDialog::text(*refusalKey));
    }
    EXPECT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_EQ(app.loginDialog()->username(), username);
    return false;
}

} // namespace

TEST(Account, ANewPasswordSignsInOnlineAndOfflineWhileARefusedChangeKeepsTheOldOne)
{
    LibraryServer server(editionServer());
    ASSERT_TRUE(server.start());
    ShellApp app("android-tablet", server.baseDomain());
    auto* network = static_cast<SimulatedDevice&>(app.runtime.device()).simulatedReachability();
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn(JONAS, OLD_PASSWORD));

    // Updating by itself, the user's typed credentials ask the server rather than the stored copy.
    openSettings();
    QQuickItem* autoUpdate = inCallout("autoUpdateSwitch");
    ASSERT_TRUE(autoUpdate);
    app.scene->click(autoUpdate);
    ASSERT_TRUE(User::activeUser()->autoUpdate);
    app.scene->click(inCallout("changePasswordButton"));

    // A refused change alerts and leaves the stored password as it was.
    ASSERT_TRUE(server.setFault("api/changepassword", LibraryServer::Fault::ServerError));
    changePassword(app, OLD_PASSWORD, NEW_PASSWORD);
    acceptAlert(app, "dialog_title_change_password_error");
    EXPECT_EQ(User::activeUser()->password, OLD_PASSWORD);
    EXPECT_EQ(storedPassword(JONAS), OLD_PASSWORD);

    KRV::instance()->delegateContent(
        Content::createAction("changePassword", "callout_header_change_password"),
        {.useCallout = true, .calloutTarget = named(KRV::instance(), "headerMenu")});
    changePassword(app, OLD_PASSWORD, NEW_PASSWORD);
    ASSERT_TRUE(waitUntil([&] { return app.top<AlertDialog>() != nullptr; }, 20s));
    EXPECT_EQ(app.top<AlertDialog>()->icon(), ADialog::ICON_SMILEY);
    acceptAlert(app, "dialog_title_change_password_success");
    EXPECT_EQ(storedPassword(JONAS), NEW_PASSWORD);

    // Signed out, the server refuses the old password and takes the new one.
    openSettings();
    app.scene->click(inCallout("logoutButton"));
    answerConfirm(app, "dialog_title_logout", true);
    const qsizetype logins = loginsOf(server, JONAS);
    EXPECT_FALSE(typedSignIn(app, JONAS, OLD_PASSWORD, "be_error_user_not_found"));
    ASSERT_TRUE(typedSignIn(app, JONAS, NEW_PASSWORD));
    EXPECT_EQ(loginsOf(server, JONAS), logins + 1);

    // Without a network the stored copy opens for the new password only.
    openSettings();
    app.scene->click(inCallout("logoutButton"));
    answerConfirm(app, "dialog_title_logout", true);
    network->setKind(NetworkKind::Offline);
    EXPECT_FALSE(typedSignIn(app, JONAS, OLD_PASSWORD));
    ASSERT_TRUE(typedSignIn(app, JONAS, NEW_PASSWORD));
    // The server was not asked.
    EXPECT_EQ(loginsOf(server, JONAS), logins + 1);
    EXPECT_EQ(User::activeUser()->username, JONAS);
    network->setKind(NetworkKind::Wifi);
}

TEST(Account, DeletionAsksFirstAndTakesTheUserFromServerAndDeviceWhileAFailureKeepsEverything)
{
    LibraryServer server(editionServer());
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn(JONAS, OLD_PASSWORD));
    const QString folder = Cache::userPath();
    ASSERT_TRUE(QDir(folder).exists());
    const auto deletions = [&] { return server.logLines().filter("deleteuser ").size(); };

    // Cancelled, nothing is sent.
    openSettings();
    app.scene->click(inCallout("deleteAccountButton"));
    answerConfirm(app, "dialog_title_delete_account", false);
    EXPECT_TRUE(KRV::instance()->contentReady());

    // A failed request alerts and keeps the account on both sides.
    ASSERT_TRUE(server.setFault("api/deleteUser", LibraryServer::Fault::ServerError));
    openSettings();
    app.scene->click(inCallout("deleteAccountButton"));
    answerConfirm(app, "dialog_title_delete_account", true);
    acceptAlert(app, "dialog_title_delete_account_error");
    EXPECT_TRUE(KRV::instance()->contentReady());
    EXPECT_EQ(User::activeUser()->username, JONAS);
    EXPECT_TRUE(storedPassword(JONAS));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(deletions(), 0);

    openSettings();
    app.scene->click(inCallout("deleteAccountButton"));
    answerConfirm(app, "dialog_title_delete_account", true);
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 20s));
    EXPECT_EQ(deletions(), 1);
    EXPECT_EQ(User::activeUser(), nullptr);
    EXPECT_FALSE(storedPassword(JONAS));
    EXPECT_FALSE(QDir(folder).exists());
    // The server knows the account no more.
    EXPECT_FALSE(typedSignIn(app, JONAS, OLD_PASSWORD, "be_error_user_not_found"));
}

TEST(Account, ALanguageChosenOnTheDeviceHoldsThroughTheLoginsThatAskTheServer)
{
    // This edition has no offline mode: every login, the one after a change of language too, asks the server.
    LibraryServer server(editionServer("com.ondrix.velto"));
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain(), "com.ondrix.velto");
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    EXPECT_EQ(User::activeUser()->language, QString("en"));

    KRV::instance()->delegateContent(
        Content::createAction("language", "menu_language"),
        {.useCallout = true, .calloutTarget = named(KRV::instance(), "headerMenu")});
    QQuickItem* deutsch = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            Callout* callout = KRV::instance()->activeCallout();
            deutsch = callout && callout->opacity() > 0.99 ? showing(callout, "Deutsch") : nullptr;
            return deutsch && deutsch->width() > 0;
        },
        10s));
    app.scene->click(deutsch);
    ASSERT_TRUE(waitUntil(
        [&] {
            return loginsOf(server, "anna.lind") == 2 && KRV::instance()->contentReady()
                   && app.loginDialog() == nullptr;
        },
        30s));
    EXPECT_EQ(User::activeUser()->language, QString("de"));
    EXPECT_EQ(Resource::string("native_menu_file"), "Datei");

    openSettings();
    app.scene->click(inCallout("logoutButton"));
    answerConfirm(app, "dialog_title_logout", true);
    ASSERT_TRUE(typedSignIn(app, "anna.lind", "harbour-light"));
    EXPECT_EQ(loginsOf(server, "anna.lind"), 3);
    EXPECT_EQ(User::activeUser()->language, QString("de"));
}
