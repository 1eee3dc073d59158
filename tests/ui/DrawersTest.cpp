/*
 * Checks a docked top drawer and a sliding left drawer around some content, by position,
 * visibility and signals. Touches open and close the left drawer, and the frozen clock is then
 * moved on a second so that its slide can finish. Button clicks are counted to show which touches
 * reach the content and which are taken by the drawer or its overlay.
 */
#include "ui/kit/Drawers.h"

#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/SampleTheme.h"
#include "ui/kit/ModalOverlay.h"

#include <QSignalSpy>

namespace {

// In the fixture's 480 by 640 window the docked header takes 60, which leaves the content and the
// menu a height of 580. The closed menu, 240 wide, waits to the left of the stage.
const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit

Stage {
    Drawers {
        objectName: "drawers"
        anchors.fill: parent
        topDrawer: Rectangle { objectName: "header"; height: 60; color: "#1e6fd9" }
        isTopDrawerDocked: true
        leftDrawer: Rectangle { objectName: "menu"; width: 240; color: "#ffffff" }
        content: Button { objectName: "content"; text: "Content" }
    }
}
)";

class DrawersTest : public testing::Test
{
protected:
    DrawersTest()
    {
        // The theme is filled before the scene is loaded, so the Button and the drawers find it in
        // place when they are created.
        SampleTheme::fill();
        Clock::instance()->freeze();
        scene.load(SCENE);
        drawers = scene.find<Drawers>("drawers");
        menu = scene.find("menu");
        content = scene.find("content");
    }

    QuickScene scene{{480, 640}};
    Drawers* drawers = nullptr;
    QQuickItem* menu = nullptr;
    QQuickItem* content = nullptr;
};

} // namespace

TEST_F(DrawersTest, ADockedDrawerShowsAboveTheContentAndAnotherWaitsOffStage)
{
    EXPECT_EQ(content->position(), QPointF(0, 60));
    EXPECT_EQ(content->size(), QSizeF(480, 580));
    EXPECT_TRUE(drawers->isTopDrawerOpen());
    EXPECT_FALSE(drawers->isLeftDrawerOpen());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->height(), 580);
}

TEST_F(DrawersTest, ASwipeFromTheEdgeOpensTheLeftDrawerAndATapOnTheOverlayClosesIt)
{
    QSignalSpy opened(drawers, &Drawers::leftDrawerOpenChanged);
    // The button is held as a plain QQuickItem, so its signal has to be named by text.
    QSignalSpy clicked(content, SIGNAL(clicked()));

    scene.touchPress({4, 300});
    for (int x = 20; x <= 100; x += 20)
        scene.touchMove({x, 300});
    // The drawer follows the finger, once the window has handed over the last move of the frame.
    EXPECT_TRUE(menu->isVisible());
    // The finger has gone from x 4 to x 100, that is 96, so the menu stands at -240 + 96 = -144.
    // Touch moves are handed over per frame, hence the wait instead of an immediate check.
    EXPECT_TRUE(waitUntil([&] { return std::abs(menu->x() - (-240 + 96)) <= 1; })) << menu->x();
    for (int x = 120; x <= 180; x += 20)
        scene.touchMove({x, 300});
    // Released after 176 of the menu's 240, the drawer goes on to open by itself.
    scene.touchRelease({180, 300});
    Clock::instance()->advance(1s);
    EXPECT_TRUE(drawers->isLeftDrawerOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(menu->x(), 0);
    EXPECT_TRUE(drawers->overlay()->isVisible());
    EXPECT_EQ(clicked.count(), 0) << "the swipe is the drawer's, not the content's";

    // The overlay takes the tap; the content beneath never sees it.
    scene.tap({400, 300});
    Clock::instance()->advance(1s);
    EXPECT_FALSE(drawers->isLeftDrawerOpen());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(clicked.count(), 0);

    // The same tap at the same place now counts as a click, so it was the overlay that held back
    // the earlier one.
    scene.tap({400, 300});
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(DrawersTest, ASwipeAwayFromTheEdgeOrAShortOneLeavesTheDrawerClosed)
{
    // Travels 200, far enough for the drawer, but starts at x 100 and not at the edge.
    scene.swipe({100, 300}, {300, 300});
    Clock::instance()->advance(1s);
    EXPECT_FALSE(drawers->isLeftDrawerOpen());

    // Starts at the edge but covers only 56 of 240, just under a quarter.
    scene.swipe({4, 300}, {60, 300});
    Clock::instance()->advance(1s);
    EXPECT_FALSE(drawers->isLeftDrawerOpen()) << "a quarter of the way slides back";
    EXPECT_FALSE(menu->isVisible());

    // Opened by a call, so that the closing swipe is tested apart from the opening one.
    drawers->openDrawer(Drawers::Edge::Left);
    Clock::instance()->advance(1s);
    EXPECT_TRUE(drawers->isLeftDrawerOpen());
    // And a swipe back closes it.
    scene.swipe({200, 300}, {20, 300});
    Clock::instance()->advance(1s);
    EXPECT_FALSE(drawers->isLeftDrawerOpen());
}
