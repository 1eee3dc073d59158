/*
 * Shows controls of the common module together in one small scene with the sample theme, and looks
 * closely at the rows of a picker list. The fixture loads the scene, fills in the data and draws
 * once, so that rows and their labels exist when a test begins. Tests then find a row by its
 * index, touch it and compare its label with the up and down text formats. A derived fixture runs
 * the same scene on a phone.
 */
#include "core/Resource.h"
#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/SampleTheme.h"
#include "ui/TestRenderer.h"
#include "ui/common/LinkTextField.h"
#include "ui/common/PickerListRenderer.h"
#include "ui/common/TextFormats.h"
#include "ui/theme/ThemeImages.h"

#include <QQmlProperty>

namespace {

const QByteArray SAMPLE = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Common
import Kestrova.Test

Stage {
    id: stage
    required property RowModel choices

    PresentationSearch { objectName: "search"; width: parent.width }
    VirtualList {
        objectName: "choices"
        x: 24; y: 120; width: 300; height: 260
        model: stage.choices
        delegate: PickerListRenderer { width: ListView.view.width }
    }
    Column {
        x: 360; y: 120; width: 260; spacing: 24
        LinkTextField { objectName: "terms"; width: parent.width }
        DropButton { text: "Trash"; formats: ["slideIndividual"] }
        FillIn { width: parent.width; height: 120; useImage: false }
    }
}
)";

class CommonSample : public testing::Test
{
protected:
    explicit CommonSample(const QString& device = "desktop")
        : runtime(startEdition(device))
    {
        // The types have to be registered and the image provider installed before the scene loads,
        // because its imports and image sources are resolved then.
        registerTestTypes();
        SampleTheme::fill();
        Clock::instance()->freeze();
        ThemeImages::install(scene.engine());
        choices.setItems(
            {"Newest first", "Oldest first", {}, "By title, from A to Z, then by the date of change"});
        // choices is a required property, so the scene cannot be created without it.
        scene.load(SAMPLE, {{"choices", QVariant::fromValue(&choices)}});
        scene.find<LinkTextField>("terms")->setText(
            R"(By signing up you accept the <a href="https://example.com/terms">terms of use</a>.)");
        // A list makes its rows while it is laid out, so without this drawing pass row() could
        // find none.
        scene.grab();
    }

    // Searches the rows the list has made so far and returns null for an index that has none, for
    // example one scrolled far out of sight.
    PickerListRenderer* row(int index) const
    {
        auto* content = qvariant_cast<QQuickItem*>(scene.find("choices")->property("contentItem"));
        for (QQuickItem* child : content->childItems())
            if (auto* renderer = qobject_cast<PickerListRenderer*>(child);
                renderer && renderer->index() == index)
                return renderer;
        return nullptr;
    }

    static QQuickItem* label(PickerListRenderer* row) { return row->view()->findChild<QQuickItem*>("label"); }

    // Members are destroyed in reverse order: the scene goes first, then the model its list shows,
    // then the runtime. Moving scene up would leave the list with a model already gone.
    std::unique_ptr<Runtime> runtime;
    RowModel choices{0};
    QuickScene scene{{640, 420}};
};

} // namespace

TEST_F(CommonSample, APickerRowShowsItsChoiceInThePlainOrThePressedFormat)
{
    const TextFormatLook up = TextFormats::look(PickerListRenderer::FORMAT_UP);
    const TextFormatLook down = TextFormats::look(PickerListRenderer::FORMAT_DOWN);
    // If both looks had the same colour, the checks below could not tell an up row from a down
    // one.
    ASSERT_NE(up.color, down.color);

    PickerListRenderer* first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(label(first)->property("text"), "Newest first");
    EXPECT_EQ(QQmlProperty::read(label(first), "color").value<QColor>(), up.color);
    // A row without a choice shows no text; a long one wraps within the padding and makes its row higher.
    EXPECT_EQ(label(row(2))->property("text"), "");
    // Row 3 has the long text and shares the first row's width, so wrapping has to show in its
    // height.
    EXPECT_GT(row(3)->height(), first->height());
    EXPECT_EQ(first->height(), label(first)->height() + 2 * first->padding());

    scene.tap(first);
    scene.grab();
    // The tap is over by now, and the chosen row still keeps its down look.
    EXPECT_TRUE(first->isDown());
    EXPECT_EQ(QQmlProperty::read(label(first), "color").value<QColor>(), down.color);
    EXPECT_EQ(QQmlProperty::read(label(first), "font").value<QFont>().bold(), down.font.bold());
    EXPECT_TRUE(first->view()->findChild<QQuickItem*>("background")->property("checked").toBool());
    scene.keepScreenshot("common-sample-desktop");
}

class CommonSampleOnAPhone : public CommonSample
{
protected:
    CommonSampleOnAPhone()
        : CommonSample("ios-phone")
    {}
};

TEST_F(CommonSampleOnAPhone, ARowThatWasPressedLongShowsItsPressedLookTooAndTheRestTakesNoTouch)
{
    PickerListRenderer* second = row(1);
    scene.touchPress(QuickScene::pointIn(second));
    // The finger is still on the row here: the press alone, held for LONG_PRESS, has to bring the
    // down look before any release.
    Clock::instance()->advance(ItemRenderer::LONG_PRESS);
    scene.grab();
    EXPECT_TRUE(second->isDown());
    scene.keepScreenshot("common-sample-phone");
    scene.touchRelease(QuickScene::pointIn(second));
    // The background button took none of it: the row did, and chose its choice.
    EXPECT_EQ(choices.selectedIndex(), 1);
}
