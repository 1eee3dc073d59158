#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/User.h"
#include "others/Settings.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/screens/others/ChangePasswordScreen.h"
#include "ui/screens/others/DiskUsageScreen.h"
#include "ui/screens/others/UpdateScreen.h"

#include <QDesktopServices>

namespace {

/// Takes the addresses that the app hands to the system's browser, so that the test opens nothing.
class Browser : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its slot's name, so "take" has to stay a slot with that spelling.
    Browser() { QDesktopServices::setUrlHandler("http", this, "take"); }
    // The handler points at this object, so it must be taken back before the object is gone.
    ~Browser() override { QDesktopServices::unsetUrlHandler("http"); }

    QList<QUrl> taken;

public slots:
    void take(const QUrl& url) { taken.append(url); }
};

using Rule = ChangePasswordScreen::Rule;

// The text of a named item. An absent item is already reported by find() and reads as an empty
// string here.
QString shownText(Settings& settings, const QString& name)
{
    QQuickItem* label = settings.find(name);
    return label ? label->property("text").toString() : QString();
}

// The title of the alert in front; empty when no dialog has the focus or when it is of another
// kind.
QString alertTitle()
{
    auto* alert = qobject_cast<AlertDialog*>(ADialog::focusedDialog());
    return alert ? alert->title() : QString();
}

} // namespace

// Calls the check directly, without a screen. The first argument is the password in force, the
// others are what was typed, and nullopt means that no rule is broken.
TEST(ChangePasswordScreen, TestsItsRulesInOrder)
{
    struct Case
    {
        const char* old;
        const char* fresh;
        const char* repeat;
        std::optional<Rule> broken;
    };
    // The length limit lies between the first two cases: seven characters fail, eight pass. The
    // last case differs from the password in force only by its capital letter, so the comparison
    // minds case.
    const Case cases[] = {
        {"harbour-light", "1234567", "1234567", Rule::NewPasswordValid},
        {"harbour-light", "12345678", "12345678", std::nullopt},
        {"harbour-light", "", "", Rule::NewPasswordValid},
        // Equal to the old one typed, though repeated.
        {"harbour-light", "harbour-light", "harbour-light", Rule::NewPasswordChanged},
        {"harbour-light", "12345678", "12345679", Rule::NewPasswordRepeated},
        // A wrong old password comes first, though the new one is too short as well.
        {"harbour-lights", "123", "", Rule::OldPasswordValid},
        {"Harbour-light", "12345678", "12345678", Rule::OldPasswordValid},
    };
    for (const Case& example : cases)
        EXPECT_EQ(
            ChangePasswordScreen::firstBroken("harbour-light", example.old, example.fresh, example.repeat),
            example.broken)
            << example.old << " " << example.fresh << " " << example.repeat;
}

TEST(ChangePasswordScreen, EnterMovesOnFieldByFieldAndABrokenRuleAlertsAndSendsNothing)
{
    // The callout's opening has to be over before typing, as keys go to whichever field has the
    // focus.
    Settings settings;
    ASSERT_NE(settings.showInCallout("changePassword"), nullptr);
    settings.app.advance(600ms);
    EXPECT_TRUE(settings.find("passwordInput")->hasActiveFocus());
    settings.app.scene().keepScreenshot("change-password-callout-desktop");
    settings.app.scene().type("harbour-light");
    settings.app.scene().key(Qt::Key_Return);
    EXPECT_TRUE(settings.find("newPasswordInput")->hasActiveFocus());
    // Five characters are below the limit of eight, so Return raises the alert instead of moving
    // on to the repeat field.
    settings.app.scene().type("short");
    settings.app.scene().key(Qt::Key_Return);
    settings.app.advance(1s);
    EXPECT_EQ(alertTitle(), Resource::string("dialog_title_new_password_invalid"));
    // The alert is in front now, so this Return goes to it and not to the form.
    settings.app.scene().key(Qt::Key_Return);
    settings.app.advance(1s);
    // Nothing was sent, and the form keeps what was typed.
    EXPECT_FALSE(settings.ui.calls.join(";").contains("changepassword"));
    EXPECT_EQ(settings.screen->property("password").toString(), "harbour-light");
    EXPECT_EQ(settings.screen->property("newPassword").toString(), "short");
    // The callout stays open, so the user can correct the entry.
    EXPECT_EQ(settings.root.calloutClosings, 0);
    EXPECT_EQ(User::activeUser()->password, "harbour-light");
}

// The three entries break no rule, so a Tab that submitted the form would show up as a call. Only
// the focus may reach the save button.
TEST(ChangePasswordScreen, TabMovesOnFieldByFieldToTheSaveButtonAndSendsNothing)
{
    Settings settings;
    ASSERT_NE(settings.showInCallout("changePassword"), nullptr);
    settings.app.advance(600ms);
    settings.app.scene().type("harbour-light");
    settings.app.scene().key(Qt::Key_Tab);
    EXPECT_TRUE(settings.find("newPasswordInput")->hasActiveFocus());
    settings.app.scene().type("12345678");
    settings.app.scene().key(Qt::Key_Tab);
    EXPECT_TRUE(settings.find("newPasswordRepeatInput")->hasActiveFocus());
    settings.app.scene().type("12345678");
    settings.app.scene().key(Qt::Key_Tab);
    settings.app.advance(1s);
    EXPECT_TRUE(settings.find("saveButton")->hasActiveFocus());
    EXPECT_FALSE(settings.ui.calls.join(";").contains("changepassword"));
}

TEST(DiskUsageScreen, SumsTheUsersFilesInMegabytesAgainstTheFreeSpace)
{
    // One decimal here: 1260000 bytes are 1.26 megabytes and round to "1.3", while zero has no
    // decimals.
    EXPECT_EQ(DiskUsageScreen::prepBytes(1260000), "1.3");
    EXPECT_EQ(DiskUsageScreen::prepBytes(0), "0");
    Settings settings;
    // The two files add up to 1260000 bytes and have to be there before the screen opens and
    // starts to count.
    writeFile(Cache::userPath() + "/a.bin", QByteArray(1000000, 'a'));
    writeFile(Cache::userPath() + "/b.bin", QByteArray(260000, 'b'));
    ASSERT_NE(settings.showInCallout("diskUsage"), nullptr);
    // Taken before the clock moves on, so that the change to the result can be told from it. It
    // must differ from its key, which shows that a text was found for it.
    const QString calculating = shownText(settings, "diskUsageLabel");
    EXPECT_FALSE(calculating.isEmpty());
    EXPECT_NE(calculating, "disk_usage_calculating");
    settings.app.advance(1s);
    // The inner parentheses make one macro argument of the comma expression: each poll lets the
    // app settle first and then compares the label.
    ASSERT_SOON((settings.settle(), shownText(settings, "diskUsageLabel") != calculating));
    auto* screen = qobject_cast<DiskUsageScreen*>(settings.screen);
    ASSERT_NE(screen, nullptr);
    // The users store and the other stores count with the files.
    EXPECT_GE(screen->usedSpace().value_or(0), 1260000);
    // Compared with the amount the screen measured, since the stores make the sum larger than the
    // two files.
    EXPECT_TRUE(
        shownText(settings, "diskUsageLabel").contains(DiskUsageScreen::prepBytes(*screen->usedSpace())));
    settings.app.scene().keepScreenshot("disk-usage-callout-desktop");
}

TEST(UpdateScreen, WithoutADownloadSaysSoAndHidesItsBars)
{
    // This screen keeps up to two decimals, unlike the disk usage: 1.234567 becomes "1.23", and
    // 2.5 gets no trailing zero.
    EXPECT_EQ(UpdateScreen::prepBytes(1234567), "1.23");
    EXPECT_EQ(UpdateScreen::prepBytes(2500000), "2.5");
    EXPECT_EQ(UpdateScreen::prepBytes(0), "0");
    // A phone shows the screen behind the question whether to update.
    Settings settings("android-phone");
    ASSERT_NE(settings.showFullScreen("update"), nullptr);
    settings.app.scene().keepScreenshot("update-phone");
    EXPECT_FALSE(settings.find("resourcesIndicator")->isVisible());
    EXPECT_FALSE(settings.find("resourceIndicator")->isVisible());
    EXPECT_EQ(shownText(settings, "resourcesLabel"), Resource::string("update_not_downloading"));
    EXPECT_EQ(shownText(settings, "resourceLabel"), "");
}

TEST(VersionScreen, AskTheServerAndOpenTheNewerVersionsPage)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Settings settings;
    // Points the app at the local server; it has to happen before the click that asks for the
    // newer version.
    Environment::config().baseDomain = server.baseDomain();
    ASSERT_NE(settings.showInCallout("version"), nullptr);
    EXPECT_EQ(shownText(settings, "versionLabel"), "v.2.4.1");
    settings.app.scene().keepScreenshot("version-callout-desktop");
    // In place before the click, or the address would go to the real browser.
    Browser browser;
    settings.click("updateButton");
    ASSERT_SOON(!browser.taken.isEmpty());
    EXPECT_EQ(browser.taken.first().path(), "/sample/file_web_valdoro.html");
    // A successful check closes the callout, so the second part has to open it anew.
    EXPECT_EQ(settings.root.calloutClosings, 1);

    // A failed check tells so.
    ASSERT_NE(settings.showInCallout("version"), nullptr);
    ASSERT_TRUE(server.setFault("api/appupdate", LibraryServer::Fault::ServerError));
    settings.click("updateButton");
    ASSERT_SOON((settings.settle(), alertTitle() == Resource::string("dialog_title_app_update_error")));
    // Still the one address of the first check: the failed one opened no page.
    EXPECT_EQ(browser.taken.size(), 1);
}

#include "AccountScreensTest.moc"
