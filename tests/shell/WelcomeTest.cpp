/*
 * Drives the introduction dialog through its buttons, swipes and wheel turns, and checks when a
 * start shows it and when it goes to the login instead. Five tests start a library server, pass
 * its base domain to a ShellApp for a chosen device, and watch the dialogs on top; the last calls
 * the static page arithmetic of WelcomeDialog with no app at all. The server is declared before
 * the app, so it is up first and destroyed last. Page changes are animated, so the tests poll with
 * waitUntil before they judge a result or send the next input. Pages count from 0 in currentPage()
 * and the indicator, but from 1 in object names and screenshots.
 */
#include "core/User.h"
#include "platform/store/StoreWriter.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/WelcomeDialog.h"

#include <QTest>
#include <QWheelEvent>

namespace {

bool shows(const QQuickItem* item)
{
    // A missing item counts as not shown. QQuickItem::isVisible() also takes the parents into
    // account, so an item inside a hidden parent is not shown either.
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
    // The button's opacity may still be rising after it counts as visible, so the first click
    // waits until it is practically opaque.
    ASSERT_TRUE(waitUntil([&] { return next->opacity() > 0.99; }, 5s));

    for (int page = 1; page < WelcomeDialog::PAGE_COUNT; ++page) {
        app.scene->click(next);
        // Each click must have landed before the next one, or two clicks could fall into one page
        // change.
        ASSERT_TRUE(waitUntil([&] { return welcome->currentPage() == page; }, 5s));
        EXPECT_EQ(indicator->property("currentIndex").toInt(), page);
        app.scene->keepScreenshot(QString("welcome-page%1-desktop").arg(page + 1));
    }
    // On the last page the buttons have changed roles: there is a way back but none onward.
    EXPECT_TRUE(shows(previous));
    EXPECT_FALSE(shows(next));
    app.scene->click(next);
    app.scene->click(previous);
    // The click on the hidden next button must count for nothing. From the last index, 3, only the
    // step back remains, which gives 2.
    ASSERT_TRUE(waitUntil([&] { return welcome->currentPage() == 2; }, 5s));

    // The button of the third page leads to the login as the first one does.
    QQuickItem* button = app.inTop("page3")->findChild<QQuickItem*>("loginButton");
    // Index 2 is the page named "page3", so this button lies on the page now in view and can take
    // the click.
    app.scene->click(button);
    EXPECT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_EQ(app.top<WelcomeDialog>(), nullptr);
    // The login form links to the introduction again.
    app.scene->click(app.inTop("aboutLink"));
    // The dialog is looked up afresh, because the one behind the earlier pointers has already left
    // the top.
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
    // The swipe's end points are fractions of this width, so a pager without a size would make
    // every swipe a tap on one spot.
    EXPECT_GT(pager->width(), 0);
    app.scene->keepScreenshot("welcome-page1-phone");

    // A swipe across nearly the whole pager moves one page on, and the indicator follows once it settled;
    // one the other way comes back, and none leads before the first page.
    QQuickItem* indicator = app.inTop("indicator");
    const QRectF area = pager->mapRectToScene(QRectF(0, 0, pager->width(), pager->height()));
    const int y = int(area.center().y());
    // The swipes run between 95% and 5% of the width, clear of the edges. On a pager 400 wide that
    // is from 380 to 20, a way of 360, far beyond the eighth that turns a page.
    const QPoint right(int(area.right() - area.width() * 0.05), y);
    const QPoint left(int(area.left() + area.width() * 0.05), y);
    // The rows build on each other: each expected page follows from where the previous swipe
    // ended. The last one starts on page 0 and has to stay there.
    const struct
    {
        QPoint from;
        QPoint to;
        int page;
    } swipes[] = {{right, left, 1}, {right, left, 2}, {left, right, 1}, {left, right, 0}, {left, right, 0}};
    for (const auto& swipe : swipes) {
        // A finger's moves a frame apart, which the window does not fold into one.
        app.scene->touchPress(swipe.from);
        for (int step = 1; step <= 12; ++step) {
            // Multiplying before dividing leaves the rounding to the end, so step 12 lands exactly
            // on the point where the finger is then released.
            app.scene->touchMove(swipe.from + (swipe.to - swipe.from) * step / 12);
            QTest::qWait(16);
        }
        app.scene->touchRelease(swipe.to);
        // The page is judged only at rest, which also keeps the next swipe from catching a pager
        // still in motion.
        EXPECT_TRUE(waitUntil([&] { return !pager->property("moving").toBool(); }, 5s));
        EXPECT_TRUE(waitUntil([&] { return welcome->currentPage() == swipe.page; }, 5s)) << swipe.page;
        EXPECT_EQ(indicator->property("currentIndex").toInt(), swipe.page);
    }
}

TEST(Welcome, AfterTheFirstLoginTheNextStartOpensTheLoginDialogRatherThanTheIntroduction)
{
    // One server serves both starts, so the second app meets the same base domain as the first.
    LibraryServer server(editionServer());
    ASSERT_TRUE(server.start());
    {
        // The block ends the first app before the second is created, so the two never run side by
        // side. The flush comes while the first still exists, because the second start relies on
        // what was stored.
        ShellApp first("android-phone", server.baseDomain());
        ASSERT_TRUE(first.passIntro());
        ASSERT_TRUE(first.signIn("anna.lind", "harbour-light"));
        StoreWriter::instance()->flush();
    }
    ShellApp next("android-phone", server.baseDomain());
    // Waits for whichever dialog comes first. Waiting for the login dialog by type would let an
    // introduction shown before it go unnoticed.
    ASSERT_TRUE(waitUntil([&] { return next.topDialog() != nullptr; }, 10s));
    EXPECT_EQ(next.top<WelcomeDialog>(), nullptr);
    ASSERT_NE(next.loginDialog(), nullptr);
    // The stored user signs in by itself.
    EXPECT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    EXPECT_EQ(User::activeUser()->username, "anna.lind");
}

TEST(Welcome, AnEditionWithoutIntroStartsOnTheLogin)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain(), "com.ondrix.velto");
    // The form becomes ready without passIntro() or a click. The link to the introduction still
    // exists in the dialog, but hidden.
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_FALSE(app.inTop("aboutLink")->isVisible());
}

TEST(Welcome, AWheelOrTouchpadScrollSettlesOnAWholePageThatTheIndicatorShows)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(waitUntil([&] { return app.top<WelcomeDialog>() != nullptr; }, 10s));
    WelcomeDialog* welcome = app.top<WelcomeDialog>();
    QQuickItem* pager = app.inTop("pager");
    ASSERT_GT(pager->width(), 0);
    const QPoint centre = pager->mapToScene(QPointF(pager->width() / 2, pager->height() / 2)).toPoint();
    for (int turn = 0; turn < 3; ++turn) {
        // A touchpad's sideways swipe: a horizontal wheel turn, with no drag at all.
        QWheelEvent sideways(centre, app.scene->window().mapToGlobal(centre), {},
                             {-QWheelEvent::DefaultDeltasPerStep, 0}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
        // A hand-built event has no time of its own. These get 1000, 1200 and 1400 ms, so the
        // turns arrive in order and 200 ms apart.
        sideways.setTimestamp(ulong(1000 + 200 * turn));
        QCoreApplication::sendEvent(&app.scene->window(), &sideways);
        EXPECT_TRUE(waitUntil([&] { return !pager->property("moving").toBool(); }, 5s));
        EXPECT_TRUE(waitUntil(
            [&] {
                const qreal x = pager->property("contentX").toReal();
                // At rest the offset must be a whole number of page widths, to within half a
                // pixel: with a width of 800, page 1 means about 800. Comparing with currentPage()
                // also proves that the reported page is the one in view.
                return qAbs(x - welcome->currentPage() * pager->width()) < 0.5;
            },
            5s))
            << "turn " << turn << " left the pager at " << pager->property("contentX").toReal();
    }
    // A pager that ignored the wheel would sit at 0 and pass every check in the loop, so the turns
    // must have moved it in the end.
    EXPECT_GT(pager->property("contentX").toReal(), 0) << "the wheel moves the pages";
}

TEST(Welcome, ASwipeMovesOnePageAtMostAndOnlyPastAnEighthOfTheWidth)
{
    constexpr qreal width = 800;
    constexpr int last = WelcomeDialog::PAGE_COUNT - 1;
    // A positive distance leads onward, a negative one back. An eighth of 800 is 100: a drag of
    // 101 turns the page, one of exactly 100 does not. A drag of 2400 still turns a single page,
    // and drags beyond the first or last page stay there.
    const struct
    {
        int start;
        qreal moved;
        int page;
    } drags[] = {
        {0, width / 8 + 1, 1}, {0, width / 8, 0}, {1, -width / 8 - 1, 0}, {1, -width / 8, 1},
        {0, 3 * width, 1},     {0, -width, 0},    {last, width, last},
    };
    for (const auto& drag : drags)
        EXPECT_EQ(WelcomeDialog::pageAfterDrag(drag.start, drag.moved, width), drag.page)
            << drag.start << " moved by " << drag.moved;

    // A wheel leaves the pages anywhere: they settle on the nearest one, within the pager.
    const std::pair<qreal, int> scrolls[] = {
        {0.4 * width, 0}, {0.6 * width, 1}, {-width, 0}, {10 * width, last}};
    // With a width of 800, an offset of 320 falls back to page 0 and 480 goes on to page 1.
    // Offsets of -800 and 8000 lie outside the pages and are held to the first and the last.
    for (const auto& [x, page] : scrolls)
        EXPECT_EQ(WelcomeDialog::nearestPage(x, width), page) << x;
}
