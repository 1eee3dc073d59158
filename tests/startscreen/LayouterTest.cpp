/*
 * Checks the positions, sizes and number of the tiles that the start screen's layouter places for
 * a given stage. Each test first takes a runtime from startAtScaleOne and holds it to its end,
 * because padding and gap depend on the device. The helper layOut passes the stage to updateSizes,
 * whose result the layouter keeps as shared static state, then lays out a body item and reads its
 * children back as a Pass. The expected rectangles come from grid, in the order in which the tiles
 * are placed.
 */
#include "platform/device/DeviceProfile.h"
#include "support/Devices.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/startscreen/StartScreenActionTile.h"
#include "ui/startscreen/StartScreenImageTile.h"
#include "ui/startscreen/StartScreenLayouter.h"

#include <QQuickItem>

using Layout = StartScreenLayouter::ImageTileLayout;

namespace {

/// A device whose dpi scale is 1, so that the paddings and gaps are the design values.
std::unique_ptr<Runtime> startAtScaleOne(bool tablet)
{
    // Starts from the desktop's facts and turns them into a tablet or a phone. The caller owns the
    // returned runtime and has to keep it while it uses the layouter.
    DeviceFacts facts = desktopFacts();
    facts.desktopOs = false;
    facts.os = "Android 14";
    facts.contentScaleFactor = 1;
    facts.dpi = tablet ? 264 : 326;
    facts.screenResolution = tablet ? QSize(2048, 1536) : QSize(750, 1334);
    facts.stageSize = tablet ? QSize(1024, 768) : QSize(375, 667);
    return startEdition(std::make_unique<DeviceProfile>(facts, DeviceServices{}), "com.kestrova");
}

// The index goes into title and link, so no two records of a list are alike. A count of 0 gives an
// empty list, which stands for a kind of tile the screen lacks.
QList<StartScreenTileData> records(int count)
{
    QList<StartScreenTileData> list;
    for (int i = 0; i < count; ++i)
        list.append({"img", "icon", QString("title_%1").arg(i), "sub", QString("app://%1").arg(i)});
    return list;
}

/// What one pass placed.
struct Pass
{
    QList<QRectF> images;
    QList<QRectF> actions;
    // Stays empty when the pass placed no spacer, which a position of 0 could not express.
    std::optional<double> spacerTop;
    double bodyHeight = 0;
};

Pass layOut(QQuickItem& body, QSizeF stage, int images, int actions)
{
    // Clears the previous pass, so that a body can be reused and only the new tiles are collected.
    // childItems() returns a list of its own, which stays valid while the deleted items leave the
    // body.
    qDeleteAll(body.childItems());
    // Has to come before the layout call, which is not given the stage and works with the sizes
    // kept from here.
    StartScreenLayouter::updateSizes(stage);
    StartScreenLayouter::layOut(&body, records(images), records(actions));
    Pass pass;
    // Children come in the order they were added, so the lists also record the order of placing.
    for (QQuickItem* item : body.childItems()) {
        const QRectF rect(item->position(), item->size());
        if (qobject_cast<StartScreenImageTile*>(item))
            pass.images.append(rect);
        else if (qobject_cast<StartScreenActionTile*>(item))
            pass.actions.append(rect);
        else if (item->objectName() == "bottomSpacer")
            pass.spacerTop = item->y();
    }
    pass.bodyHeight = body.height();
    return pass;
}

QList<QRectF> grid(const QList<double>& xs, const QList<double>& ys, QSizeF size)
{
    QList<QRectF> rects;
    // Rows are the outer loop, so the rectangles run left to right and then down, and comparing
    // the lists checks the order too.
    for (double y : ys) {
        for (double x : xs)
            rects.append({{x, y}, size});
    }
    return rects;
}

} // namespace

TEST(Layouter, PlacesTheWorkedExamplesOfATablet)
{
    const auto runtime = startAtScaleOne(true);
    ASSERT_EQ(StartScreenLayouter::TILE_PADDING(), 64);
    ASSERT_EQ(StartScreenLayouter::TILE_GAP(), 32);
    QQuickItem body;

    // The width left between the paddings is 1024 - 128 = 896. Two big tiles with a gap take 432
    // each, and two small ones with a gap fill a big one at 200 each.
    const Pass five = layOut(body, {1024, 768}, 5, 4);
    EXPECT_EQ(five.images, (QList<QRectF>{{64, 64, 432, 432},
                                          {528, 64, 200, 200},
                                          {760, 64, 200, 200},
                                          {528, 296, 200, 200},
                                          {760, 296, 200, 200}}));
    // The images end at 496, and a padding of 64 puts the action tiles at 560. They are half as
    // high as a small tile is wide and end at 660; another padding gives the spacer's 724, and the
    // spacer's 8 the body's 732.
    EXPECT_EQ(five.actions, grid({64, 296, 528, 760}, {560}, {200, 100}));
    EXPECT_EQ(five.spacerTop, 724);
    EXPECT_EQ(five.bodyHeight, 732);

    const Pass eight = layOut(body, {1024, 768}, 8, 0);
    EXPECT_EQ(eight.images, grid({64, 296, 528, 760}, {64, 296}, {200, 200}));

    const Pass one = layOut(body, {1024, 768}, 1, 0);
    // A single image takes the whole 896 but keeps the big tile's height.
    EXPECT_EQ(one.images, (QList<QRectF>{{64, 64, 896, 432}}));
    EXPECT_EQ(one.spacerTop, 560);
    const Pass two = layOut(body, {1024, 768}, 2, 0);
    EXPECT_EQ(two.images, (QList<QRectF>{{64, 64, 432, 432}, {528, 64, 432, 432}}));

    // The band across the body, three rows of small tiles, two rows of action tiles.
    const Pass portrait = layOut(body, {768, 1024}, 7, 4);
    // The band is 640 wide and 360 high, a ratio of 16 to 9. It ends at 424, so the small rows
    // start a gap below at 456 and follow every 304 + 32 = 336. They end at 1432, and a padding
    // leads to the action tiles at 1496.
    QList<QRectF> expected{{64, 64, 640, 360}};
    expected.append(grid({64, 400}, {456, 792, 1128}, {304, 304}));
    EXPECT_EQ(portrait.images, expected);
    EXPECT_EQ(portrait.actions, grid({64, 400}, {1496, 1680}, {304, 152}));

    // Action tiles alone, after a pass with image tiles, start the padding below the body's top.
    const Pass actionsOnly = layOut(body, {1024, 768}, 0, 4);
    EXPECT_TRUE(actionsOnly.images.isEmpty());
    EXPECT_EQ(actionsOnly.actions, grid({64, 296, 528, 760}, {64}, {200, 100}));
    EXPECT_EQ(actionsOnly.spacerTop, 228);

    const Pass empty = layOut(body, {1024, 768}, 0, 0);
    // With nothing to show there is no spacer either, and the body must shrink to 0 instead of
    // keeping the height of the pass before.
    EXPECT_EQ(empty.spacerTop, std::nullopt);
    EXPECT_EQ(empty.bodyHeight, 0);
}

TEST(Layouter, SizesTheTilesByTheStagesShape)
{
    const auto runtime = startAtScaleOne(true);
    struct Case
    {
        QSizeF stage;
        QSizeF big, small;
        double actionHeight;
        bool portrait;
    };
    // For 1280x720 the big width is (1280 - 128 - 32) / 2 = 560, and the height 0.8 * 560 = 448.
    // The small tile halves each side after taking off the gap, giving 264 by 208, and the action
    // tile is half of 208. The next two rows sit on either side of the limit: 660 / 1000 is
    // exactly 0.66 and keeps the square, 659 does not.
    const Case cases[] = {
        // Wider than 0.66: the big tiles lose a fifth of their height.
        {{1280, 720}, {560, 448}, {264, 208}, 104, false},
        {{1000, 660}, {420, 420}, {194, 194}, 97, false},
        {{1000, 659}, {420, 336}, {194, 152}, 76, false},
        // A square stage is laid out as a landscape one.
        {{900, 900}, {370, 370}, {169, 169}, 84.5, false},
        {{768, 1024}, {640, 640}, {304, 304}, 152, true},
    };
    for (const Case& c : cases) {
        StartScreenLayouter::updateSizes(c.stage);
        const StartScreenLayouter::Sizes& s = StartScreenLayouter::sizes();
        const std::string where = QString("%1x%2").arg(c.stage.width()).arg(c.stage.height()).toStdString();
        EXPECT_EQ(QSizeF(s.bigTileWidth, s.bigTileHeight), c.big) << where;
        EXPECT_EQ(QSizeF(s.smallTileWidth, s.smallTileHeight), c.small) << where;
        EXPECT_EQ(s.actionTileHeight, c.actionHeight) << where;
        EXPECT_EQ(s.isPortrait, c.portrait) << where;
    }
}

TEST(Layouter, ShowsAsManyTilesAsItsArrangementHolds)
{
    const auto runtime = startAtScaleOne(true);
    struct Case
    {
        QSizeF stage;
        int images, actions;
        Layout layout;
        qsizetype shownImages, shownActions;
    };
    // A landscape stage holds one big tile and four small ones, or eight small ones; a portrait
    // stage holds the band and six small ones, or eight small ones. So 9 images in portrait show
    // 7, while 10 change the layout and show 8. Action tiles stop at four.
    const Case cases[] = {
        {{768, 1024}, 1, 0, Layout::BigAndSmall, 1, 0}, {{768, 1024}, 2, 0, Layout::Small, 2, 0},
        {{768, 1024}, 4, 0, Layout::Small, 4, 0},       {{768, 1024}, 9, 0, Layout::BigAndSmall, 7, 0},
        {{768, 1024}, 10, 0, Layout::Small, 8, 0},      {{1024, 768}, 3, 0, Layout::BigAndSmall, 3, 0},
        {{1024, 768}, 5, 5, Layout::BigAndSmall, 5, 4}, {{1024, 768}, 6, 0, Layout::Small, 6, 0},
        {{1024, 768}, 7, 0, Layout::Small, 7, 0},       {{1024, 768}, 9, 0, Layout::Small, 8, 0},
        {{1024, 768}, 0, 2, Layout::None, 0, 2},
    };
    QQuickItem body;
    for (const Case& c : cases) {
        const std::string where = QString("%1 images, %2 actions, %3 wide")
                                      .arg(c.images)
                                      .arg(c.actions)
                                      .arg(c.stage.width())
                                      .toStdString();
        // Strictly less, so that a square stage counts as landscape, as it does in the sizes.
        EXPECT_EQ(StartScreenLayouter::chooseLayout(c.images, c.stage.width() < c.stage.height()), c.layout)
            << where;
        const Pass pass = layOut(body, c.stage, c.images, c.actions);
        EXPECT_EQ(pass.images.size(), c.shownImages) << where;
        EXPECT_EQ(pass.actions.size(), c.shownActions) << where;
        // The scrolling ends the padding and the spacer below the lowest tile.
        double lowest = 0;
        for (const QRectF& rect : pass.images + pass.actions)
            lowest = std::max(lowest, rect.bottom());
        // Two action tiles alone end at 164, so the body is 164 + 64 + 8 = 236 high.
        EXPECT_EQ(pass.bodyHeight, lowest + 64 + StartScreenLayouter::SPACER_SIZE) << where;
    }
}

TEST(Layouter, KeepsThePhonesSizesUnrounded)
{
    const auto runtime = startAtScaleOne(false);
    EXPECT_EQ(StartScreenLayouter::TILE_PADDING(), 16);
    EXPECT_EQ(StartScreenLayouter::TILE_GAP(), 16);
    QQuickItem body;
    const Pass pass = layOut(body, {375, 667}, 2, 0);
    // Two tiles and a gap share 375 - 32 = 343, which leaves 163.5 for each, and the second starts
    // at 16 + 163.5 + 16 = 195.5. Rounding to whole pixels would show up in both numbers.
    EXPECT_EQ(pass.images, grid({16, 195.5}, {16}, {163.5, 163.5}));
}
