/*
 * Checks the placeholders shown where content is missing, and the search field. Each test starts
 * an edition for a device, fills the sample theme, installs the theme's images in the engine and
 * only then loads the shared scene. The tests then look up the controls' parts by object name and
 * compare their geometry, visibility and text. The search test goes through real clicks and keys
 * and counts the signals they cause.
 */
#include "ui/common/FillIn.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/SampleTheme.h"
#include "ui/common/DropFillIn.h"
#include "ui/common/PresentationSearch.h"
#include "ui/theme/ThemeImages.h"

#include <QQmlProperty>
#include <QSignalSpy>

namespace {

// The two fill-ins have the same size and differ only in useImage, so a difference between them
// comes from that property alone.
const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Common

Stage {
    PresentationSearch { objectName: "search"; width: 600 }
    FillIn { objectName: "withImage"; y: 140; width: 300; height: 200 }
    FillIn { objectName: "withoutImage"; x: 300; y: 140; width: 300; height: 200; useImage: false }
    DropFillIn { objectName: "drop"; y: 360; width: 400; height: 200 }
}
)";

// A part that was never made counts as not shown, just like one that is hidden itself or through a
// parent.
bool shows(QQuickItem* control, const char* part)
{
    auto* item = control->findChild<QQuickItem*>(part);
    return item && item->isVisible();
}

struct Scene
{
    // The runtime is the first member, so it is started before the QuickScene is made and outlives
    // it when both are destroyed.
    explicit Scene(const QString& device)
        : runtime(startEdition(device))
    {
        SampleTheme::fill();
        ThemeImages::install(scene.engine());
        scene.load(SCENE);
    }

    std::unique_ptr<Runtime> runtime;
    QuickScene scene{{600, 560}};
};

} // namespace

TEST(FillIn, ShowsItsPictureOrItsTextOnTabletsAndItsTextAlwaysOnPhones)
{
    struct Case
    {
        const char* device;
        bool fitted;
        bool textWithImage;
        const char* textKey;
        // Where the picture must lie, in the fill-in's own coordinates. For the tablet, half of
        // 300 by 200 is 150 by 100, which leaves (300 - 150) / 2 = 75 at the left and (200 - 100)
        // / 2 = 50 at the top.
        QRectF picture;
        qreal opacity;
    };
    const Case cases[] = {
        // In a box of half the fill-in's size in its middle.
        {"ios-tablet", false, false, "fill_in_label", {75, 50, 150, 100}, 1},
        // Covering the fill-in, faint under the text.
        {"ios-phone", true, true, "fill_in_phone_label", {0, 0, 300, 200}, FillIn::FITTED_PHONE_OPACITY},
    };
    for (const Case& test : cases) {
        auto runtime = startEdition(test.device);
        // Set after startEdition, which initializes the environment, and before the scene makes
        // its fill-ins.
        Environment::config().useFittedFillIn = test.fitted;
        SampleTheme::fill();
        QuickScene scene({600, 560});
        ThemeImages::install(scene.engine());
        scene.load(SCENE);
        auto* withImage = scene.find<FillIn>("withImage");
        auto* withoutImage = scene.find<FillIn>("withoutImage");
        EXPECT_TRUE(shows(withImage, "picture")) << test.device;
        EXPECT_EQ(shows(withImage, "label"), test.textWithImage) << test.device;
        EXPECT_FALSE(shows(withoutImage, "picture")) << test.device;
        EXPECT_TRUE(shows(withoutImage, "label")) << test.device;
        EXPECT_EQ(withoutImage->findChild<QQuickItem*>("label")->property("text"),
                  Resource::string(test.textKey));

        auto* picture = withImage->findChild<QQuickItem*>("picture");
        EXPECT_EQ(picture->mapRectToItem(withImage, picture->boundingRect()), test.picture) << test.device;
        EXPECT_EQ(picture->opacity(), test.opacity);
        // Loaded at the size shown: one side fits the box exactly, however large the texture.
        ASSERT_SOON(QQmlProperty::read(picture, "status").toInt() == 1);
        // The smaller of the two ratios belongs to the side that just fits. In a box of 150 by
        // 100, a square picture decoded at 150 gives 1 and 1.5 and passes; decoded at 512 it would
        // give 3.4 and 5.1 and fail.
        EXPECT_LE(std::min(picture->implicitWidth() / test.picture.width(),
                           picture->implicitHeight() / test.picture.height()),
                  1.01);
        scene.keepScreenshot(QString("fill-ins-%1").arg(test.device));

        // The switch must also work on a control already shown, on both kinds of device.
        withImage->setUseImage(false);
        EXPECT_FALSE(shows(withImage, "picture"));
        EXPECT_TRUE(shows(withImage, "label"));
    }
}

TEST(DropFillIn, ShowsItsPictureInTheMiddleAtMostHalfAsWideAndHalfAsHigh)
{
    Scene scene("desktop");
    auto* drop = scene.scene.find<DropFillIn>("drop");
    auto* picture = drop->findChild<QQuickItem*>("picture");
    const QSizeF texture = QQmlProperty::read(picture, "sourceSize").toSizeF();
    ASSERT_FALSE(texture.isEmpty());
    // Taken before the first resize, as the shape to be kept at each size.
    const qreal ratio = picture->width() / picture->height();

    // Wide: the height limits it; tall: the width does.
    for (const QSizeF size : {QSizeF(400, 200), QSizeF(200, 600)}) {
        // The limits are 200 by 100 in the first size and 100 by 300 in the second, so a square
        // picture would measure 100 by 100 in both.
        drop->setSize(size);
        EXPECT_LE(picture->width(), size.width() / 2 + 0.01);
        EXPECT_LE(picture->height(), size.height() / 2 + 0.01);
        // One side has to reach its limit, or a picture that is far too small would pass the two
        // bounds above.
        EXPECT_TRUE(qFuzzyCompare(picture->width(), size.width() / 2)
                    || qFuzzyCompare(picture->height(), size.height() / 2));
        EXPECT_NEAR(picture->width() / picture->height(), ratio, 0.01);
        const QPointF centre = picture->mapRectToItem(drop, picture->boundingRect()).center();
        // Anchored to whole pixels.
        EXPECT_NEAR(centre.x(), size.width() / 2, 0.5);
        EXPECT_NEAR(centre.y(), size.height() / 2, 0.5);
    }
}

TEST(PresentationSearch, ReportsEachEditInLowerCaseAndNothingForASearchPutIn)
{
    Scene scene("desktop");
    auto* search = scene.scene.find<PresentationSearch>("search");
    auto* field = search->findChild<QQuickItem*>("field");
    QSignalSpy searched(search, &PresentationSearch::search);
    EXPECT_EQ(field->property("placeholderText"), Resource::string("form_prompt_search"));
    // The app's form field, which keeps itself in sight above a soft keyboard and reports its keys.
    EXPECT_GE(field->metaObject()->indexOfSignal("enter(int)"), 0);

    scene.scene.click(field);
    scene.scene.type("Hub");
    // One signal for each key: "h", "hu" and "hub".
    ASSERT_EQ(searched.count(), 3);
    EXPECT_EQ(searched[0][0], "h");
    EXPECT_EQ(searched[2][0], "hub");
    EXPECT_EQ(search->currentSearch(), "hub");
    // The field keeps what was typed, capitals and all.
    EXPECT_EQ(field->property("text"), "Hub");

    for (int key = 0; key < 3; ++key)
        scene.scene.key(Qt::Key_Backspace);
    // Emptying the field is an edit too: the signal carries an empty string, while currentSearch
    // has no value at all.
    ASSERT_EQ(searched.count(), 6);
    EXPECT_EQ(searched[5][0], "");
    EXPECT_EQ(search->currentSearch(), std::nullopt);

    // A search put in by code keeps its capitals in the field and is not reported. The next key is
    // added at its end, and the signal then carries the whole text in lower case.
    search->setSearch(QString("Rotor,blade"));
    EXPECT_EQ(field->property("text"), "Rotor,blade");
    EXPECT_EQ(searched.count(), 6);
    scene.scene.type("s");
    ASSERT_EQ(searched.count(), 7);
    EXPECT_EQ(searched[6][0], "rotor,blades");
}
