/*
 * Renders the editor's work area on a desktop, a tablet and a phone and checks single pixels of
 * the picture. One stage goes through three states in turn: empty, filled with seven slides, and
 * with the placeholder editor open. A screenshot is kept of each, named after the device. Colours
 * are compared with a tolerance, against the constants of the components where there are some.
 */
#include "core/Resource.h"
#include "editor/EditorGridStage.h"
#include "support/Test.h"
#include "ui/editor/EditorHeader.h"
#include "ui/editor/EditorPlaceholderList.h"
#include "ui/editor/EditorSlideList.h"
#include "ui/editor/SlideListRenderer.h"

namespace {

/// Whether two colours are the same to the eye.
bool near(QColor a, QColor b)
{
    // Allows a difference of up to 7 in each channel and ignores transparency: a red of 42 matches
    // 35 to 49.
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8
           && std::abs(a.blue() - b.blue()) < 8;
}

ReplacementPtr replacement(const QString& placeholder, const std::optional<QString>& value = {})
{
    auto made = std::make_shared<ReplacementModel>();
    made->placeholder = placeholder;
    made->value = value;
    return made;
}

} // namespace

// The parameter is the name of the simulated device, which also ends up in the screenshot names.
class EditorGridLooks : public testing::TestWithParam<const char*>
{
};

TEST_P(EditorGridLooks, ShowsTheHeaderThePlaceholderListAndTheTiles)
{
    const QString device = GetParam();
    EditorGridStage stage(device);
    QuickScene& scene = stage.library.app.scene();
    stage.addPresentation("Harbour_cranes", 6);
    stage.addPresentation("Tower_service", 3);

    // Empty: the drop fill-in.
    const QPoint middle = QuickScene::pointIn(stage.grid);
    scene.keepScreenshot("editor_grid_empty_" + device);
    const QImage empty = scene.grab();
    EXPECT_FALSE(
        near(empty.pixelColor(middle), QColor::fromRgb(Resource::color(EditorSlideList::BACKGROUND))))
        << "the fill-in's picture shows in the middle";

    const QStringList plain{"replace_city", "replace_customer_name"};
    const QStringList inPage{"replacev2_greeting"};
    // Slide numbers start at 1 and rows at 0: the slide with plain placeholders is row 1, the one
    // with an in-page placeholder and the missing mark is row 3.
    QList<SlideModel> slides;
    for (int number = 1; number <= 7; ++number)
        slides.append(stage.slide("deck", number,
                                  number == 2   ? plain
                                  : number == 4 ? inPage
                                                : QStringList{},
                                  number == 4));
    stage.grid->setSlides(slides);
    stage.header->setTitle("Harbour cranes for Valdoro");
    stage.header->setSubTitle("North region");
    stage.placeholders->setReplacements(
        {replacement("replace_city", QString("Bern")), replacement("replace_customer_name")});
    // Row 2 has no placeholders and no missing mark, so its frame differs from the others by the
    // selection alone.
    stage.grid->slides()->setSelectedIndices({2});
    // The pixel checks below read the pictures, so going on without them would report wrong
    // colours instead of the real cause.
    ASSERT_TRUE(stage.waitForThumbnails());
    scene.keepScreenshot("editor_grid_tiles_" + device);

    // The thumbnails show inside their frames; the selected tile's frame takes the pressed colour.
    const QImage shot = scene.grab();
    // The colour expected at the centre of each thumbnail.
    const QColor picture(0x2a, 0x7a, 0xb0);
    const QMap<int, SlideListRenderer*> tiles = stage.tiles();
    ASSERT_GE(tiles.size(), 3);
    for (const SlideListRenderer* tile : tiles) {
        // A tile that reaches below the window is left out, as its centre may lie outside the
        // grabbed picture.
        if (tile->mapToScene(QPointF(tile->width(), tile->height())).y() < scene.window().height()) {
            EXPECT_TRUE(near(shot.pixelColor(QuickScene::pointIn(tile)), picture)) << tile->index();
        }
    }
    // Half the width and a height of 0 give the middle of the tile's upper edge, where the border
    // is drawn and the picture is not.
    const QPoint frame = QuickScene::pointIn(tiles[2], QPointF(tiles[2]->width() / 2, 0));
    EXPECT_TRUE(
        near(shot.pixelColor(frame), QColor::fromRgb(Resource::color(SlideListRenderer::BORDER_DOWN))));
    EXPECT_TRUE(tiles[3]->markerSource().toString().contains("slide_missing_replacements_corner"));

    // The placeholder editor open: the list shows above the moved grid, under the grid's shadow.
    stage.setPlaceholderEditorOpen(true);
    scene.keepScreenshot("editor_grid_placeholders_" + device);
    const QImage open = scene.grab();
    // Two units above the grid's upper edge, thus on the list, where the grid's shadow falls. The
    // other point sits in the list's upper right corner, away from the shadow, so the lightness of
    // the two can be compared.
    const QPoint aboveGrid = QuickScene::pointIn(stage.grid, QPointF(stage.grid->width() / 2, -2));
    const QPoint inList =
        QuickScene::pointIn(stage.placeholders, QPointF(stage.placeholders->width() - 4, 4));
    EXPECT_TRUE(
        near(open.pixelColor(inList), QColor::fromRgb(Resource::color(EditorPlaceholderList::BACKGROUND))));
    EXPECT_LT(open.pixelColor(aboveGrid).lightness(), open.pixelColor(inList).lightness()) << "the shadow";
}

INSTANTIATE_TEST_SUITE_P(Devices, EditorGridLooks,
                         testing::Values("desktop", "android-tablet", "android-phone"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "android-tablet" becomes "android_tablet".
                             return QString(info.param).replace('-', '_').toStdString();
                         });
