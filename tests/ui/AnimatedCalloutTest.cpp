/*
 * Shows a callout at a button and follows its opacity from the wait through the fade to the end,
 * then closes it with a tap elsewhere. The clock is frozen, so time passes in the steps that the
 * test makes and the values in between can be checked.
 */
#include "ui/common/AnimatedCallout.h"

#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleTheme.h"

#include <QSignalSpy>

namespace {

const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit

Stage {
    Button { objectName: "origin"; x: 100; y: 100; width: 80; height: 40; text: "Open" }
}
)";

} // namespace

TEST(AnimatedCallout, FadesInAfterAShortWaitAndClosesOnATouchOutside)
{
    SampleTheme::fill();
    // Must come before the callout is shown, or real time would move the fade.
    Clock::instance()->freeze();
    QuickScene scene;
    scene.load(SCENE);
    auto* content = new QQuickItem;
    content->setSize({200, 100});

    AnimatedCallout* callout = AnimatedCallout::showAnimated(content, scene.find("origin"));
    ASSERT_TRUE(callout);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_EQ(callout->opacity(), 0);
    Clock::instance()->advance(AnimatedCallout::FADE_DELAY);
    // The wait has just ended and the fade has not moved yet, so the opacity is still 0.
    EXPECT_EQ(callout->opacity(), 0);
    Clock::instance()->advance(AnimatedCallout::FADE_DURATION / 2);
    // Easing out: more than half the way at half the time.
    EXPECT_GT(callout->opacity(), 0.5);
    EXPECT_LT(callout->opacity(), 1);
    Clock::instance()->advance(AnimatedCallout::FADE_DURATION / 2);
    EXPECT_EQ(callout->opacity(), 1);

    QSignalSpy closed(callout, &Callout::closed);
    // Becomes null when the callout is deleted, so it can be asked after the tap where `callout`
    // might dangle.
    const QPointer<Callout> watched(callout);
    // Far from the button, which covers 100 to 180 across and 100 to 140 down.
    scene.tap({700, 500});
    EXPECT_EQ(closed.count(), 1);
    // Closing may dispose of it.
    EXPECT_TRUE(!watched || !watched->isOpen());
}
