#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/WelcomeDialog.h"

namespace {

bool shows(const QQuickItem* item)
{
    return item && item->isVisible();
}

} // namespace

TEST(Welcome, ADesktopStepsThroughThePagesAndAnyPageLeadsToTheLogin)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(waitUntil([&] { return app.top<WelcomeDialog>() != nullptr; }, 10s));
    WelcomeDialog* welcome = app.top<WelcomeDialog>();
    QQuickItem* previous = app.inTop("previousButton");
    QQuickItem* next = app.inTop("nextButton");
    QQuickItem* indicator = app.inTop("indicator");
    ASSERT_TRUE(previous && next && indicator);
    EXPECT_TRUE(welcome->icon().isEmpty());
    // The first page speaks of the desk.
    EXPECT_EQ(app.inTop("page1")->findChild<QQuickItem*>("text")->property("text").toString(),
              LoginDialog::text("welcome_text_1_desktop"));
    EXPECT_FALSE(shows(previous));
    EXPECT_TRUE(shows(next));
    ASSERT_TRUE(waitUntil([&] { return next->opacity() > 0.99; }, 5s));

    for (int page = 1; page < WelcomeDialog::PAGE_COUNT; ++page) {
        app.scene->click(next);
        ASSERT_TRUE(waitUntil([&] { return welcome->currentPage() == page; }, 5s));
        EXPECT_EQ(indicator->property("currentIndex").toInt(), page);
        app.scene->keepScreenshot(QString("welcome-page%1-desktop").arg(page + 1));
    }
    EXPECT_TRUE(shows(previous));
    EXPECT_FALSE(shows(next));
    app.scene->click(next);
    app.scene->click(previous);
    ASSERT_TRUE(waitUntil([&] { return welcome->currentPage() == 2; }, 5s));

    // The button of the third page leads to the login as the first one does.
    QQuickItem* button = app.inTop("page3")->findChild<QQuickItem*>("loginButton");
    app.scene->click(button);
    EXPECT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_EQ(app.top<WelcomeDialog>(), nullptr);
    // The login form links to the introduction again.
    app.scene->click(app.inTop("aboutLink"));
    EXPECT_TRUE(waitUntil([&] { return app.top<WelcomeDialog>() != nullptr; }, 5s));
}

TEST(Welcome, APhoneShowsTheMobileTextsWithoutStepButtons)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("android-phone", server.baseDomain());
    ASSERT_TRUE(waitUntil([&] { return app.top<WelcomeDialog>() != nullptr; }, 10s));
    WelcomeDialog* welcome = app.top<WelcomeDialog>();
    QQuickItem* pager = app.inTop("pager");
    EXPECT_FALSE(shows(app.inTop("previousButton")));
    EXPECT_FALSE(shows(app.inTop("nextButton")));
    EXPECT_EQ(app.inTop("page1")->findChild<QQuickItem*>("text")->property("text").toString(),
              LoginDialog::text("welcome_text_1"));
    EXPECT_EQ(welcome->currentPage(), 0);
    EXPECT_GT(pager->width(), 0);
    app.scene->keepScreenshot("welcome-page1-phone");
}

TEST(Welcome, AnEditionWithoutIntroStartsOnTheLogin)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain(), "com.ondrix.velto");
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_FALSE(app.inTop("aboutLink")->isVisible());
}
