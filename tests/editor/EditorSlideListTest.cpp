#include "ui/editor/EditorSlideList.h"

#include "core/Units.h"
#include "editor/EditorGridStage.h"
#include "support/Test.h"
#include "ui/common/DragFormats.h"
#include "ui/editor/EditorSlideCollection.h"
#include "ui/editor/SlideDragImage.h"
#include "ui/editor/SlideListRenderer.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/DropTarget.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// Fills the grid with `count` slides of one presentation.
void fill(EditorGridStage& stage, int count, const QString& presentation = "deck")
{
    QList<SlideModel> slides;
    for (int number = 1; number <= count; ++number)
        slides.append(stage.slide(presentation, number));
    stage.grid->setSlides(slides);
    stage.library.app.settle();
}

QString key(const QString& presentation, int number)
{
    return QString("thumbs/%1_%2").arg(presentation).arg(number);
}

QStringList keys(const QString& presentation, const QList<int>& numbers)
{
    QStringList made;
    for (const int number : numbers)
        made.append(key(presentation, number));
    return made;
}

QStringList limitAlerts(const RecordingUserInterface& ui)
{
    return ui.calls.filter("alert_title_max_slides_reached");
}

} // namespace

TEST(EditorSlideList, SizesTilesByTheTargetWidthThatFitsTheGridLessItsPaddings)
{
    EditorGridStage stage;
    // On the desktop a design pixel is half a screen pixel: paddings of 18, gaps of 8, the scroll bar's
    // room 24, and target widths of 160 and 120.
    ASSERT_EQ(std::vector<double>({dip(35), dip(15), dip(48), dip(320), dip(240)}),
              std::vector<double>({18, 8, 24, 160, 120}));
    struct Case
    {
        qreal gridWidth;
        bool landscape;
        bool desktop;
        QSizeF tile;
    };
    const Case cases[] = {
        // 1000 less 36 of paddings and 24 of scroll bar: five of 160 fit into 940.
        {1000, true, true, {181, 135.75}},
        // Without the scroll bar's room 964 holds six.
        {1000, true, false, {154, 115.5}},
        // Upright, the target is 120: seven fit into 940.
        {1000, false, true, {127, 95.25}},
        // Too narrow for one target width: the one tile takes all the width there is.
        {150, true, true, {90, 67.5}},
        {30, true, false, {0, 0}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(EditorSlideList::tileSizeFor(test.gridWidth, test.landscape, test.desktop), test.tile)
            << test.gridWidth << " " << test.landscape << " " << test.desktop;

    // On the stage: the grid is 768 wide on the 1024 by 768 desktop, so four tiles a row.
    fill(stage, 5);
    const QSizeF size = stage.grid->tileSize();
    EXPECT_EQ(size, EditorSlideList::tileSizeFor(stage.grid->width(), true, true));
    const QMap<int, SlideListRenderer*> tiles = stage.tiles();
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(tiles[0]->size(), size);
    const qreal pad = dip(35);
    const qreal gap = dip(15);
    EXPECT_EQ(tiles[0]->mapToItem(stage.grid, QPointF()), QPointF(pad, pad));
    EXPECT_EQ(tiles[1]->mapToItem(stage.grid, QPointF()), QPointF(pad + size.width() + gap, pad));
    EXPECT_EQ(tiles[3]->mapToItem(stage.grid, QPointF()), QPointF(pad + 3 * (size.width() + gap), pad));
    EXPECT_EQ(tiles[4]->mapToItem(stage.grid, QPointF()), QPointF(pad, pad + size.height() + gap));
}

TEST(EditorSlideList, ADroppedPresentationComesInFrontOfTheTileUnderTheDropWithAllItsSlidesInOrder)
{
    EditorGridStage stage;
    fill(stage, 3);
    const ContentPtr source = stage.addPresentation("source", 4);
    QSignalSpy dropped(stage.grid, &DropList::dropListDragDrop);
    QSignalSpy added(stage.grid->slides(), &EditorSlideCollection::addItem);

    // Onto the second tile.
    stage.drag(stage.sourceCentre(0), stage.tileCentre(1));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(stage.order(), keys("deck", {1}) + keys("source", {1, 2, 3, 4}) + keys("deck", {2, 3}));
    EXPECT_EQ(added.count(), 4);
    // Copies, each owned by its presentation; the source keeps its own slides.
    EXPECT_EQ(stage.grid->slides()->at(1).presentationId, "source");
    EXPECT_EQ(source->dataAs<PresentationModel>()->slides.size(), 4);

    // Onto the gap just before a tile, which counts as that tile; onto no tile, at the end.
    const SlideListRenderer* third = stage.tiles().value(2);
    ASSERT_TRUE(third);
    // Half the gap of 8 to its left still counts as the tile.
    const QPoint inGapBefore = QuickScene::pointIn(third, QPointF(-3, 10));
    stage.drag(stage.sourceCentre(0), inGapBefore);
    EXPECT_EQ(stage.order().mid(2, 4), keys("source", {1, 2, 3, 4}));
    EXPECT_EQ(stage.order().size(), 11);
    const QPoint emptySpace =
        QuickScene::pointIn(stage.grid, QPointF(stage.grid->width() - 60, stage.grid->height() - 40));
    stage.drag(stage.sourceCentre(0), emptySpace);
    EXPECT_EQ(stage.order().mid(11), keys("source", {1, 2, 3, 4}));
    EXPECT_TRUE(limitAlerts(stage.library.userInterface).isEmpty());
}

TEST(EditorSlideList, StopsAtThreeHundredSlidesWithOneAlert)
{
    EditorGridStage stage;
    fill(stage, 295);
    stage.addPresentation("source", 10);

    stage.drag(stage.sourceCentre(0), stage.tileCentre(0));
    EXPECT_EQ(stage.grid->count(), EditorSlideList::MAX_SLIDES);
    EXPECT_EQ(stage.order().first(5), keys("source", {1, 2, 3, 4, 5}));
    EXPECT_EQ(
        limitAlerts(stage.library.userInterface),
        QStringList{"alert alert_title_max_slides_reached / alert_description_max_slides_reached (300)"});

    // Full: a slide from the menu stays out with the alert; a tile moved within the grid meets none.
    EXPECT_FALSE(stage.grid->appendSlide(stage.slide("source", 6)));
    EXPECT_EQ(limitAlerts(stage.library.userInterface).size(), 2);
    stage.drag(stage.tileCentre(0), stage.tileCentre(2));
    EXPECT_EQ(stage.grid->count(), EditorSlideList::MAX_SLIDES);
    EXPECT_EQ(stage.order().first(3), keys("source", {2, 3, 1}));
    EXPECT_EQ(limitAlerts(stage.library.userInterface).size(), 2);
}

TEST(EditorSlideList, AMovedTileLandsAfterALaterTileBeforeAnEarlierOneAndAtTheEndOnNoTile)
{
    EditorGridStage stage;
    struct Case
    {
        int from;
        std::optional<int> onto;
        QList<int> order;
    };
    const Case cases[] = {
        {0, 2, {2, 3, 1, 4, 5}},
        {3, 1, {1, 4, 2, 3, 5}},
        {1, std::nullopt, {1, 3, 4, 5, 2}},
        {2, 2, {1, 2, 3, 4, 5}},
    };
    for (const Case& test : cases) {
        fill(stage, 5);
        QList<bool> restoringAtRemoval;
        QList<bool> restoringAtAddition;
        const QMetaObject::Connection removal =
            QObject::connect(stage.grid->slides(), &EditorSlideCollection::removeItem, stage.grid,
                             [&] { restoringAtRemoval.append(stage.grid->isRestoringItems()); });
        const QMetaObject::Connection addition =
            QObject::connect(stage.grid->slides(), &EditorSlideCollection::addItem, stage.grid,
                             [&] { restoringAtAddition.append(stage.grid->isRestoringItems()); });
        const QPoint to = test.onto ? stage.tileCentre(*test.onto)
                                    : QuickScene::pointIn(stage.grid, QPointF(stage.grid->width() - 60,
                                                                              stage.grid->height() - 40));
        stage.touchDrag(stage.tileCentre(test.from), to);
        QObject::disconnect(removal);
        QObject::disconnect(addition);

        EXPECT_EQ(stage.order(), keys("deck", test.order)) << test.from;
        // The editor's bookkeeping skips the removal half of a move, and runs for the insertion.
        EXPECT_EQ(restoringAtRemoval, QList<bool>{true}) << test.from;
        EXPECT_EQ(restoringAtAddition, QList<bool>{false}) << test.from;
        EXPECT_FALSE(stage.grid->isRestoringItems());
        // The counts follow the positions.
        for (const auto& [row, tile] : stage.tiles().asKeyValueRange())
            EXPECT_EQ(tile->countText(), QString::number(row + 1));
    }
}

TEST(EditorSlideList, WhileDisabledTakesNoDropsAndNoTaps)
{
    EditorGridStage stage;
    fill(stage, 3);
    stage.addPresentation("source", 2);
    QSignalSpy changes(stage.grid, &EditorSlideList::change);
    stage.setPlaceholderEditorOpen(true);

    stage.drag(stage.sourceCentre(0), stage.tileCentre(1));
    EXPECT_EQ(stage.order(), keys("deck", {1, 2, 3}));
    EXPECT_FALSE(DragManager::instance()->isDragging());
    stage.tap(stage.tileCentre(0));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(stage.grid->selectedIndices().isEmpty());

    stage.setPlaceholderEditorOpen(false);
    stage.drag(stage.sourceCentre(0), stage.tileCentre(1));
    EXPECT_EQ(stage.order().size(), 5);
}

TEST(EditorSlideList, TellsWhichTileATapHitAndWithHowManyTaps)
{
    for (const QString device : {"desktop", "android-tablet"}) {
        EditorGridStage stage(device);
        fill(stage, 4);
        QSignalSpy changes(stage.grid, &EditorSlideList::change);

        // Single taps turn tiles on and off, several at once; the order of selection is kept.
        stage.tap(stage.tileCentre(2));
        stage.tap(stage.tileCentre(0));
        ASSERT_EQ(changes.count(), 2);
        EXPECT_EQ(changes[0], (QVariantList{2, 1}));
        EXPECT_EQ(changes[1], (QVariantList{0, 1}));
        EXPECT_EQ(stage.grid->selectedIndices(), (QList<int>{0, 2}));
        EXPECT_EQ(stage.grid->firstSelectedIndex(), 2);

        // A double tap on another tile: its second tap names that tile, not the one selected first.
        stage.doubleTap(stage.tileCentre(3));
        ASSERT_EQ(changes.count(), 4) << device.toStdString();
        EXPECT_EQ(changes[3], (QVariantList{3, 2}));
        EXPECT_EQ(stage.grid->selectedIndices(), (QList<int>{0, 2, 3}));

        // The editor removes the tapped tile; the order of the others survives.
        stage.grid->removeSlideAt(3);
        stage.tap(stage.tileCentre(2));
        EXPECT_EQ(stage.grid->firstSelectedIndex(), 0);
        EXPECT_EQ(stage.grid->removeSelectedSlides(), 1);
        EXPECT_EQ(stage.order(), keys("deck", {2, 3}));

        // A long press drags and clears the selection.
        stage.tap(stage.tileCentre(0));
        stage.drag(stage.tileCentre(0), stage.tileCentre(0));
        EXPECT_TRUE(stage.grid->selectedIndices().isEmpty());
        EXPECT_FALSE(stage.grid->firstSelectedIndex());
    }
}

TEST(EditorSlideList, ATileDroppedOnTheTrashIsTheOneThatLeaves)
{
    EditorGridStage stage;
    fill(stage, 4);
    // The sub header's trash button takes the grid's tiles.
    auto* trash = new DropTarget(stage.library.app.scene().root());
    trash->setFormats({DragFormats::SLIDE_INDIVIDUAL});
    trash->setSize({120, 80});
    trash->setZ(5);
    QObject::connect(trash, &DropTarget::dropped, stage.grid,
                     [&] { EXPECT_TRUE(stage.grid->removeDraggedSlide()); });

    stage.drag(stage.tileCentre(2), QuickScene::pointIn(trash));
    EXPECT_EQ(stage.order(), keys("deck", {1, 2, 4}));
    EXPECT_FALSE(stage.grid->draggedIndex());
    EXPECT_FALSE(stage.grid->removeDraggedSlide());
    // Released outside any target, the tile stays.
    stage.drag(stage.tileCentre(0),
               QPoint(stage.grid->mapToScene(QPointF(0, 0)).toPoint()) - QPoint(40, -40));
    EXPECT_EQ(stage.order(), keys("deck", {1, 2, 4}));
}

TEST(EditorSlideList, AllTilesShareOneDragPictureAndAreHalfSeenWhileDragged)
{
    EditorGridStage stage;
    fill(stage, 3);
    QSignalSpy started(DragManager::instance(), &DragManager::dragStarted);
    QuickScene& scene = stage.library.app.scene();

    const QPoint from = stage.tileCentre(1);
    QTest::mousePress(&scene.window(), Qt::LeftButton, {}, from);
    stage.library.app.advance(ItemRenderer::LONG_PRESS);
    ASSERT_TRUE(DragManager::instance()->isDragging());
    SlideListRenderer* dragged = stage.tiles().value(1);
    EXPECT_EQ(dragged->opacity(), 0.5);
    SlideDragImage* picture = SlideDragImage::existing("SlideListRenderer");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->parentItem(), DragManager::instance()->dragView());
    const QSizeF thumbnail = stage.grid->tileSize() - 2 * QSizeF(dip(2), dip(2));
    EXPECT_EQ(picture->pictureSize(), thumbnail * 1.25);
    EXPECT_EQ(picture->opacity(), 0.5);
    EXPECT_TRUE(picture->showsThumbnail());
    // Centred under the pointer.
    EXPECT_EQ(
        DragManager::instance()->dragView()->mapToScene(QPointF(picture->width(), picture->height()) / 2),
        QPointF(from));
    QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, from);
    stage.library.app.advance(1s);
    EXPECT_EQ(dragged->opacity(), 1);

    // The next drag, of another tile, shows the same picture, which outlived the first drag's frame.
    stage.drag(stage.tileCentre(2), stage.tileCentre(2));
    ASSERT_EQ(started.count(), 2);
    EXPECT_EQ(SlideDragImage::existing("SlideListRenderer"), picture);
    EXPECT_FALSE(picture->parentItem());
}

TEST(EditorSlideList, MarksTilesByTheirPlaceholdersAndTheValuesTheEditorHolds)
{
    const QStringList names{"replace_city", "replacev2_name"};
    const auto filled = std::make_shared<ReplacementModel>();
    filled->placeholder = "replacev2_name";
    filled->value = "";
    const auto empty = std::make_shared<ReplacementModel>();
    empty->placeholder = "replacev2_name";
    const PlaceholderLookup withValue{{"replace_city", nullptr}, {"replacev2_name", filled}};
    const PlaceholderLookup withoutValue{{"replace_city", nullptr}, {"replacev2_name", empty}};
    using Marker = SlideListRenderer::Marker;
    struct Case
    {
        std::optional<QStringList> placeholders;
        bool missing;
        const PlaceholderLookup* lookup;
        Marker marker;
    };
    const Case cases[] = {
        {std::nullopt, true, nullptr, Marker::None},
        {QStringList{}, true, &withValue, Marker::None},
        {names, false, nullptr, Marker::HasPlaceholders},
        {names, true, nullptr, Marker::MissingReplacements},
        {names, true, &withoutValue, Marker::MissingReplacements},
        // An empty text is a value: the user has seen the placeholder.
        {names, true, &withValue, Marker::HasPlaceholders},
    };
    for (const Case& test : cases) {
        SlideModel slide;
        slide.placeholders = test.placeholders;
        slide.hasMissingReplacements = test.missing;
        EXPECT_EQ(SlideListRenderer::markerFor(slide, test.lookup), test.marker)
            << test.placeholders.value_or(QStringList{"none"}).join(",").toStdString() << " " << test.missing;
    }

    // On the grid: the tiles show the corner of their state, and follow a new lookup.
    EditorGridStage stage;
    stage.grid->setSlides(
        {stage.slide("deck", 1), stage.slide("deck", 2, names, false), stage.slide("deck", 3, names, true)});
    stage.library.app.settle();
    auto marker = [&](int row) { return stage.tiles().value(row)->markerSource().toString(); };
    EXPECT_EQ(marker(0), "");
    EXPECT_TRUE(marker(1).contains("slide_has_placeholders_corner"));
    EXPECT_TRUE(marker(2).contains("slide_missing_replacements_corner"));
    stage.grid->setPlaceholderLookup(withValue);
    stage.library.app.settle();
    EXPECT_TRUE(marker(2).contains("slide_has_placeholders_corner"));
    EXPECT_TRUE(stage.tiles().value(2)->view()->findChild<QQuickItem*>("marker")->isVisible());
    EXPECT_FALSE(stage.tiles().value(0)->view()->findChild<QQuickItem*>("marker")->isVisible());
}

TEST(EditorSlideList, ShowsTheDropFillInWhileItHoldsNoSlide)
{
    EditorGridStage stage;
    auto* fillIn = stage.grid->findChild<QQuickItem*>("fillIn");
    ASSERT_TRUE(fillIn);
    EXPECT_TRUE(fillIn->isVisible());
    stage.addPresentation("source", 2);
    stage.drag(stage.sourceCentre(0), QuickScene::pointIn(stage.grid));
    EXPECT_FALSE(fillIn->isVisible());
    stage.grid->removeSlideAt(0);
    stage.grid->removeSlideAt(0);
    stage.library.app.settle();
    EXPECT_TRUE(fillIn->isVisible());
}
