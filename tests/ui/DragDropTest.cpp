/*
 * Drags a list row by touch onto drop targets and checks who hears of it. A long press on the row
 * starts the drag in the shared DragManager, moves carry it over the targets, and the release ends
 * it with a drop or a failure. The fixture freezes the clock, so the press lasts exactly as long
 * as the test says. Signal spies on the targets, the manager and the row record the outcome.
 */
#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/TestRenderer.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/ItemRenderer.h"

#include <QSignalSpy>

namespace {

// The list fills x 0 to 300 with rows 30 high, so row 3 spans y 90 to 120. Both targets span x 400
// to 600, "slides" from y 0 to 200 and "trash" from 300 to 500, with a gap of 100 between them.
const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Test

Stage {
    required property RowModel rows

    VirtualList {
        objectName: "list"
        width: 300; height: 300
        model: rows
        delegate: TestRenderer { width: ListView.view.width; height: 30 }
    }
    DropTarget {
        objectName: "slides"
        x: 400; y: 0; width: 200; height: 200
        formats: ["presentation", "slide"]
    }
    DropTarget {
        objectName: "trash"
        x: 400; y: 300; width: 200; height: 200
        formats: ["content"]
    }
}
)";

class DragAndDrop : public testing::Test
{
protected:
    DragAndDrop()
    {
        // The scene imports the test types by name, so they have to be registered before it is
        // loaded.
        registerTestTypes();
        Clock::instance()->freeze();
        scene.load(SCENE, {{"rows", QVariant::fromValue(&rows)}});
        slides = scene.find<DropTarget>("slides");
        trash = scene.find<DropTarget>("trash");
        // The list keeps its row items beneath its content item, among other children. The cast
        // and the index pick out row 3; the pointer stays null if that row has not been created.
        const auto* content = qvariant_cast<QQuickItem*>(scene.find("list")->property("contentItem"));
        for (QQuickItem* child : content->childItems())
            if (auto* renderer = qobject_cast<ItemRenderer*>(child); renderer && renderer->index() == 3)
                row = renderer;
    }

    /// Holds a finger on the row until the drag starts, and moves it to `to` in steps.
    void dragRowTo(QPoint to)
    {
        const QPoint from = QuickScene::pointIn(row);
        scene.touchPress(from);
        // The clock stands still otherwise, so this is what turns the press into a long press.
        Clock::instance()->advance(ItemRenderer::LONG_PRESS);
        ASSERT_TRUE(DragManager::instance()->isDragging());
        // Six equal steps, the last of which lands exactly on the goal, since the whole distance
        // times 6 / 6 is the distance itself.
        for (int step = 1; step <= 6; ++step)
            scene.touchMove(from + (to - from) * step / 6);
    }

    // Declared before the scene, which holds a pointer to it: members are destroyed in reverse
    // order, so the model outlives the list that shows it.
    RowModel rows{20};
    QuickScene scene;
    DropTarget* slides = nullptr;
    DropTarget* trash = nullptr;
    ItemRenderer* row = nullptr;
};

} // namespace

TEST_F(DragAndDrop, ATargetThatAcceptsTheFormatTakesTheDrop)
{
    QSignalSpy entered(slides, &DropTarget::dragEntered);
    QSignalSpy dropped(slides, &DropTarget::dropped);
    QSignalSpy completed(DragManager::instance(), &DragManager::dragCompleted);
    QSignalSpy triggered(row, &ItemRenderer::triggered);

    dragRowTo({500, 100});
    // The drag view follows the finger.
    QQuickItem* view = DragManager::instance()->dragView();
    ASSERT_TRUE(view);
    // The view is held at its own point (20, 20), so that point, not its corner, must lie under
    // the finger.
    EXPECT_EQ(view->mapToScene({20, 20}), QPointF(500, 100));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered[0][0], "slide");
    EXPECT_TRUE(slides->containsDrag());

    scene.touchRelease({500, 100});
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped[0][0], "slide");
    EXPECT_EQ(dropped[0][1], "Row 3");
    // The drop point is in the target's own frame: 500 - 400 = 100 across and 100 - 0 = 100 down.
    EXPECT_EQ(dropped[0][2].toPointF(), QPointF(100, 100));
    ASSERT_EQ(completed.count(), 1);
    // The third argument tells whether a target took the drop; the refused drop below gets false
    // here.
    EXPECT_TRUE(completed[0][2].toBool());
    EXPECT_FALSE(DragManager::instance()->isDragging());
    // The long press that became a drag taps nothing.
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(rows.selectedIndex(), -1);
}

TEST_F(DragAndDrop, ATargetThatRefusesTheFormatHearsNothingAndTheDropFails)
{
    QSignalSpy trashEntered(trash, &DropTarget::dragEntered);
    QSignalSpy trashDropped(trash, &DropTarget::dropped);
    QSignalSpy slidesExited(slides, &DropTarget::dragExited);
    QSignalSpy completed(DragManager::instance(), &DragManager::dragCompleted);

    // On the way the drag passes over the accepting target, and leaves it.
    dragRowTo({500, 100});
    // Leaves "slides" at its lower edge, y 200, crosses the gap and ends inside "trash" at y 400.
    for (int y = 150; y <= 400; y += 50)
        scene.touchMove({500, y});
    EXPECT_EQ(slidesExited.count(), 1);
    EXPECT_FALSE(slides->containsDrag());

    scene.touchRelease({500, 400});
    EXPECT_EQ(trashEntered.count(), 0);
    EXPECT_EQ(trashDropped.count(), 0);
    ASSERT_EQ(completed.count(), 1);
    EXPECT_FALSE(completed[0][2].toBool());

    // The list answers taps again afterwards.
    Clock::instance()->advance(1s);
    scene.tap(row);
    EXPECT_EQ(rows.selectedIndex(), 3);
}
