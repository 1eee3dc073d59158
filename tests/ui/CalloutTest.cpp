/*
 * Checks where a callout is placed and when it closes. The placement is tested as plain geometry,
 * without a window, by handing rectangles to Callout::place(). The other tests show a callout on a
 * real scene and send touches and clicks to it; a closed callout is deleted only once the pending
 * events have run, so its QPointer is read after that.
 */
#include "ui/kit/Callout.h"

#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleTheme.h"

#include <QSignalSpy>

namespace {

using Side = Callout::Side;

const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit

Stage {
    Button { objectName: "origin"; x: 100; y: 100; width: 80; height: 40; text: "Open" }
    Button { objectName: "elsewhere"; x: 600; y: 500; text: "Elsewhere" }
}
)";

// The item has no parent yet; Callout::show() takes it onto the stage. Its fixed size makes the
// expected positions below computable.
QQuickItem* makeContent()
{
    auto* content = new QQuickItem;
    content->setSize({200, 100});
    return content;
}

} // namespace

TEST(CalloutPlacement, TakesTheFirstSideWhereItFitsAndKeepsWithinTheStage)
{
    const QRectF stage(0, 0, 800, 600);
    const QSizeF box(200, 100);
    struct Case
    {
        const char* name;
        QRectF origin;
        Callout::Sides sides;
        Side side;
        QRectF geometry;
        qreal arrowPosition;
    };
    // In the first case the origin's middle is at 340, so the box of 200 starts at 240, and the
    // height is 100 + 10 for the arrow. Near the left edge the box would start at 20 - 100 = -80
    // and is moved to 8; the arrow would then stand at 12 and is held at 16. With room nowhere,
    // below cuts off 70 of 110 and above all 110.
    const Case cases[] = {
        {"room below", {300, 100, 80, 40}, Callout::ANY_SIDE, Side::Below, {240, 140, 200, 110}, 100},
        {"no room below", {300, 520, 80, 40}, Callout::ANY_SIDE, Side::Above, {240, 410, 200, 110}, 100},
        {"only the sides allowed",
         {300, 100, 80, 40},
         Side::Left | Side::Right,
         Side::Right,
         {380, 70, 210, 100},
         50},
        // Pushed off the left edge; the arrow points as near the origin as the rounded corner lets it.
        {"near the left edge", {0, 100, 40, 40}, Callout::ANY_SIDE, Side::Below, {8, 140, 200, 110}, 16},
        // Room nowhere: the side where least is cut off.
        {"room nowhere", {0, 0, 800, 560}, Side::Below | Side::Above, Side::Below, {300, 560, 200, 110}, 100},
    };
    for (const Case& test : cases) {
        const auto placement = Callout::place(box, test.origin, stage, test.sides, 10, 8, 6);
        EXPECT_EQ(placement.side, test.side) << test.name;
        EXPECT_EQ(placement.geometry, test.geometry) << test.name;
        EXPECT_EQ(placement.arrowPosition, test.arrowPosition) << test.name;
    }
}

TEST(Callout, PointsAtItsOriginAndClosesOnATouchOutside)
{
    SampleTheme::fill();
    QuickScene scene;
    scene.load(SCENE);
    QQuickItem* origin = scene.find("origin");

    const QPointer<Callout> callout = Callout::show(makeContent(), origin);
    ASSERT_TRUE(callout);
    QSignalSpy closed(callout.data(), &Callout::closed);
    EXPECT_EQ(callout->side(), Side::Below);
    EXPECT_EQ(callout->mapToScene({0, 0}).y(), 140);
    // The origin's middle is at 140, so content 200 wide starts at 40; the 28 below the callout's
    // top at 140 are taken by the arrow and the padding.
    EXPECT_EQ(callout->content()->mapToScene({0, 0}), QPointF(40, 168)) << "at its padding inside the box";
    ASSERT_TRUE(callout->view()) << "its view was made when it reached the stage";

    // A touch inside keeps it open.
    scene.tap(QuickScene::pointIn(callout->content()));
    EXPECT_TRUE(callout->isOpen());

    scene.tap(QuickScene::pointIn(scene.find("elsewhere")));
    EXPECT_EQ(closed.count(), 1);
    // The signal comes at once but the deletion waits for the event loop, so the pointer is null
    // only after this.
    runPendingEvents();
    EXPECT_TRUE(callout.isNull()) << "closing disposes it";
}

TEST(Callout, StaysOpenWhileClosingOnOutsideTouchesIsSwitchedOff)
{
    SampleTheme::fill();
    QuickScene scene;
    scene.load(SCENE);
    const QPointer<Callout> callout = Callout::show(makeContent(), scene.find("origin"));
    ASSERT_TRUE(callout);
    callout->setClosesOnTouchBeganOutside(false);
    callout->setClosesOnTouchEndedOutside(false);
    QSignalSpy closed(callout.data(), &Callout::closed);
    const QPoint outside(700, 50);

    // A touch and a mouse click are both tried, as either could close the callout.
    scene.tap(outside);
    scene.click(outside);
    EXPECT_EQ(closed.count(), 0);

    // Either one alone closes it.
    callout->setClosesOnTouchEndedOutside(true);
    // Press and release are sent apart to show that the release is what closes it now.
    scene.touchPress(outside);
    EXPECT_EQ(closed.count(), 0);
    scene.touchRelease(outside);
    EXPECT_EQ(closed.count(), 1);
}
