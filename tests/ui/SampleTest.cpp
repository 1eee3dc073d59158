/*
 * Renders a page of the kit's controls with a callout open, keeps a screenshot and checks three
 * pixels against the theme's colours.
 */
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleTheme.h"
#include "ui/kit/Callout.h"

namespace {

const QByteArray SAMPLE = R"(
import QtQuick
import Kestrova.Kit

Stage {
    Rectangle { anchors.fill: parent; color: "#f4f6f8" }
    Column {
        x: 24; y: 24; spacing: 16
        Label { text: "Kit sample" ; font.pixelSize: 22 }
        Row {
            spacing: 12
            Button { objectName: "save"; text: "Save"; styleName: "primary" }
            Button { text: "Cancel" }
            ToggleButton { text: "Grid"; checked: true }
        }
        Check { text: "Keep me signed in"; checked: true }
        Column {
            Radio { text: "English"; checked: true }
            Radio { text: "Deutsch" }
        }
        InputField { width: 280; placeholderText: "User name" }
        Slider { width: 280; value: 0.4 }
        ProgressBar { width: 280; value: 0.65 }
        PickerList { width: 280; model: ["Newest first", "Oldest first", "By title"] }
        PageIndicator { count: 5; currentIndex: 1 }
    }
    Item { objectName: "anchor"; x: 420; y: 80; width: 100; height: 40 }
}
)";

} // namespace

TEST(Sample, DrawsTheKitsControlsInTheirLooks)
{
    // Filled before the scene loads, so the controls find their looks when they are made.
    SampleTheme::fill();
    QuickScene scene({640, 560});
    scene.load(SAMPLE);
    // A plain QQuickItem paints nothing, so the callout's own background shows through it.
    auto* content = new QQuickItem;
    content->setSize({160, 60});
    ASSERT_TRUE(Callout::show(content, scene.find("anchor")));

    const QImage shot = scene.grab();
    scene.keepScreenshot("kit-sample");
    QQuickItem* save = scene.find("save");
    // Inside the button's rounded corners its background shows; the callout's box shows below the anchor.
    EXPECT_EQ(shot.pixelColor(QuickScene::pointIn(save, QPointF(8, save->height() / 2))),
              SampleTheme::ACCENT);
    // The anchor spans x 420 to 520 and ends at y 120, so 470 is its middle. The content's 60
    // pixels and a padding of 16 above and below make a box 92 high, which covers y 150 when it
    // opens just below the anchor.
    EXPECT_EQ(shot.pixelColor(470, 150), SampleTheme::PAPER);
    // Below the callout the stage's own background must show again.
    EXPECT_EQ(shot.pixelColor(470, 240), QColor(0xf4, 0xf6, 0xf8));
}
