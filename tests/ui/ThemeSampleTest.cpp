/*
 * Draws a screen of kit controls with each of two editions and checks a few pixels against the
 * edition's own colour resources. The edition starts first, since the scene's stage colour and
 * controls come from its theme. A callout is then opened over the loaded scene, and one grabbed
 * picture serves all the pixel checks.
 */
#include "core/Resource.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/ThemeEdition.h"
#include "ui/kit/Callout.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

namespace {

// The object names are what renderSample looks up. The sign-in button is neither checked nor
// pressed, so its up colour is the one to expect.
const QByteArray SAMPLE = R"(
import QtQuick
import Kestrova.Kit

Stage {
    Column {
        x: 32; y: 28; spacing: 14
        Label { styleName: "dialogTitle"; text: "Sign in to the library" }
        Label {
            width: 360; styleName: "dialogDescription"
            text: "Your contents stay on this device, ready to present without a network."
        }
        InputField { objectName: "name"; width: 320; placeholderText: "User name" }
        InputField { width: 320; text: "harbour-light"; echoMode: TextInput.Password }
        Check { text: "Keep me signed in"; checked: true }
        Row {
            spacing: 24
            Radio { text: "English"; checked: true }
            Radio { text: "Deutsch" }
        }
        Row {
            spacing: 12
            ToggleButton { objectName: "signIn"; styleName: "defaultButton"; text: "Sign in"; checkable: false }
            ToggleButton { styleName: "linkButton"; text: "Forgot your password?" }
        }
        PickerList { width: 320; model: ["Newest first", "Oldest first", "By title"] }
        ProgressBar { width: 320; value: 0.6 }
        Label { styleName: "defaultSmallText"; text: "18 of 30 files, 42 MB left" }
        PageIndicator { count: 4; currentIndex: 1 }
    }
    Column {
        x: 440; y: 28; width: 240
        ToggleButton { width: 240; styleName: "mainMenuButton"; text: "Library"; checked: true }
        ToggleButton { width: 240; styleName: "mainMenuButton"; text: "Presentations" }
        ToggleButton { width: 240; styleName: "mainMenuButton"; text: "Favourites" }
    }
    Item { objectName: "anchor"; x: 500; y: 300; width: 120; height: 24 }
    Column {
        objectName: "calloutContent"
        spacing: 6
        Label { styleName: "calloutHeaderTitle"; text: "Sort by" }
        Label { styleName: "defaultMediumText"; text: "Title, then date" }
    }
}
)";

// A failed ASSERT leaves only this helper, which is why it returns void and why the tests do
// nothing after calling it.
void renderSample(const QString& appId, const QString& shotName)
{
    ThemeEdition edition(appId);
    QuickScene scene({720, 560});
    ThemeImages::install(scene.engine());
    scene.window().setColor(Theme::instance()->stageColor());
    scene.load(SAMPLE);
    ASSERT_TRUE(Callout::show(scene.find("calloutContent"), scene.find("anchor")));
    // Lets events queued by loading and by the callout run before the picture is taken.
    runPendingEvents();
    const QImage shot = scene.grab();
    scene.keepScreenshot(shotName);

    QQuickItem* signIn = scene.find("signIn");
    // Four pixels in from the left edge and halfway down, to meet the button's fill rather than
    // its text.
    EXPECT_EQ(shot.pixelColor(QuickScene::pointIn(signIn, QPointF(4, signIn->height() / 2))),
              QColor::fromRgb(Resource::color("default_button_up")));
    // Bare stage: the columns begin at x 32 and 440, both at y 28.
    EXPECT_EQ(shot.pixelColor(4, 4), QColor::fromRgb(Resource::color("background")));
    // The text input's skin draws its frame in the line colour, unlike the stage around it.
    QQuickItem* name = scene.find("name");
    EXPECT_NE(shot.pixelColor(QuickScene::pointIn(name, QPointF(name->width() / 2, 1))),
              QColor::fromRgb(Resource::color("background")));
    // The field is empty and its placeholder starts at the left, so the middle should show the
    // skin's white inside.
    EXPECT_EQ(shot.pixelColor(QuickScene::pointIn(name, QPointF(name->width() / 2, name->height() / 2))),
              QColor(Qt::white));
}

} // namespace

TEST(ThemeSample, DrawsTheDefaultEditionsControls)
{
    renderSample(ThemeEdition::KESTROVA, "theme-kestrova");
}

TEST(ThemeSample, DrawsTheVeltoEditionsControlsInItsOwnColours)
{
    renderSample(ThemeEdition::VELTO, "theme-velto");
}
