/*
 * Drags a record from a list onto drop lists and drop buttons and checks what each of them
 * reports. A long press under a frozen clock starts the drag, stepwise moves carry it, and the
 * release ends it, with the outcome announced by the shared DragNotifier. Drop lists pass on the
 * whole drag data, while drop buttons pass on just the value for the format they chose. The last
 * test needs no drag and looks up rows by position.
 */
#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleList.h"
#include "ui/SampleTheme.h"
#include "ui/TestRenderer.h"
#include "ui/common/DragFormats.h"
#include "ui/common/DragNotifier.h"
#include "ui/common/DropList.h"
#include "ui/kit/DragManager.h"

#include <QSignalSpy>

namespace {

// The sources offer the format "content". The list "refusing" and the button "plain" name no
// formats, so they stand for owners that have not said what they take. "trash" lists "content"
// second, behind a format that the drag does not carry.
const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Common
import Kestrova.Sample
import Kestrova.Test

Stage {
    id: stage
    required property SampleModel records
    required property RowModel favourites

    VirtualList {
        objectName: "source"
        width: 300; height: 300
        model: stage.records
        delegate: SampleRenderer {
            width: ListView.view.width; height: 60
            draggable: true
            dragFormat: "content"
        }
    }
    DropList {
        objectName: "favourites"
        x: 400; width: 300; height: 250
        formats: ["content"]
        VirtualList {
            anchors.fill: parent
            spacing: 10
            model: stage.favourites
            delegate: ItemRenderer { width: ListView.view.width; height: 30 }
        }
    }
    DropList {
        objectName: "refusing"
        x: 400; y: 300; width: 300; height: 250
        VirtualList { anchors.fill: parent; model: stage.favourites; delegate: ItemRenderer { height: 30 } }
    }
    DropButton { objectName: "trash"; y: 400; width: 120; height: 40; formats: ["presentation", "content"]; text: "Trash" }
    DropButton { objectName: "plain"; x: 150; y: 400; width: 120; height: 40; text: "Plain" }
}
)";

class Drop : public testing::Test
{
protected:
    Drop()
    {
        // Both registrations have to come before the load, because the scene imports their types
        // by name.
        registerSampleList();
        registerTestTypes();
        SampleTheme::fill();
        Clock::instance()->freeze();
        // With rows 60 high, "Gearbox" is the second and spans y 60 to 120. The drag helper and
        // the expected titles rely on this order.
        records.setItems({{"Rotor blade", {}}, {"Gearbox", {}}, {"Tower", {}}});
        scene.load(SCENE, {{"records", QVariant::fromValue(&records)},
                           {"favourites", QVariant::fromValue(&favourites)}});
        favouritesList = scene.find<DropList>("favourites");
        refusing = scene.find<DropList>("refusing");
    }

    /// Holds a finger on the second row until its drag starts, and moves it to `to` in steps.
    void dragTo(QPoint to)
    {
        // The middle of the second row: 60 + 30 = 90. It is a fixed point, so it holds only while
        // the list is unscrolled and its rows are 60 high.
        const QPoint from(150, 90);
        scene.touchPress(from);
        Clock::instance()->advance(ItemRenderer::LONG_PRESS);
        ASSERT_TRUE(DragManager::instance()->isDragging());
        for (int step = 1; step <= 6; ++step)
            scene.touchMove(from + (to - from) * step / 6);
    }

    // Unpacks the reported value in turn to the drag data, its content entry and the record. A
    // QVariant of another type yields a default value, so a wrong payload shows up as a title that
    // does not match.
    static QString title(const QVariant& data)
    {
        return data.value<DragData>().value(DragFormats::CONTENT).value<SampleRecord>().title;
    }

    // Both models come before the scene that uses them, so they are destroyed after it.
    SampleModel records;
    RowModel favourites{5};
    QuickScene scene{{800, 600}};
    DropList* favouritesList = nullptr;
    DropList* refusing = nullptr;
};

} // namespace

TEST_F(Drop, ADropListThatTakesTheFormatReportsTheDragAndTakesTheDrop)
{
    QSignalSpy entered(favouritesList, &DropList::dropListDragEnter);
    QSignalSpy moved(favouritesList, &DropList::dropListDragMove);
    QSignalSpy exited(favouritesList, &DropList::dropListDragExit);
    QSignalSpy dropped(favouritesList, &DropList::dropListDragDrop);
    QSignalSpy completed(DragNotifier::instance(), &DragNotifier::dragComplete);

    dragTo({500, 100});
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(title(entered[0][0]), "Gearbox");
    // How many moves are reported depends on how touch events are gathered, so only a minimum is
    // asked for.
    EXPECT_GE(moved.count(), 1);
    scene.touchRelease({500, 100});

    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(title(dropped[0][0]), "Gearbox");
    // In the list's own frame, which starts at x 400 and y 0.
    EXPECT_EQ(dropped[0][1].toPointF(), QPointF(100, 100));
    // Exit and drop are one or the other.
    EXPECT_EQ(exited.count(), 0);
    ASSERT_EQ(completed.count(), 1);
    EXPECT_TRUE(completed[0][0].toBool());
}

// Without formats or a validator the answer is no, and the owner hears nothing of the drag. Its
// end is still announced, as a failure.
TEST_F(Drop, ADropListWithoutFormatsOrValidatorRefusesEveryDrag)
{
    QSignalSpy entered(refusing, &DropList::dropListDragEnter);
    QSignalSpy dropped(refusing, &DropList::dropListDragDrop);
    QSignalSpy completed(DragNotifier::instance(), &DragNotifier::dragComplete);

    dragTo({500, 400});
    scene.touchRelease({500, 400});
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(dropped.count(), 0);
    ASSERT_EQ(completed.count(), 1);
    EXPECT_FALSE(completed[0][0].toBool());

    // An owner's validator decides in its place; a drag that it took and that leaves is reported once.
    refusing->setDragDataValidator([](const DragData& data) { return data.hasFormat(DragFormats::CONTENT); });
    QSignalSpy exited(refusing, &DropList::dropListDragExit);
    // Separates the two drags in time, so that the second press starts afresh.
    Clock::instance()->advance(1s);
    dragTo({500, 400});
    EXPECT_EQ(entered.count(), 1);
    // The list ends at y 300 + 250 = 550, so 580 lies below it and the release is no longer over
    // any target.
    scene.touchMove({500, 580});
    scene.touchRelease({500, 580});
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(dropped.count(), 0);
    // The notifier's spy has been listening since the first drag, so this one is the entry at
    // index 1.
    EXPECT_FALSE(completed[1][0].toBool());
}

// Passes over a button that takes nothing on the way to one that takes the drag, then drops there.
TEST_F(Drop, ADropButtonTakesTheFirstOfItsFormatsThatTheDragCarries)
{
    QQuickItem* trash = scene.find("trash");
    QQuickItem* plain = scene.find("plain");
    QSignalSpy trashEntered(trash, SIGNAL(dropButtonDragEnter(QVariant)));
    QSignalSpy trashExited(trash, SIGNAL(dropButtonDragExit(QVariant)));
    QSignalSpy trashDropped(trash, SIGNAL(dropButtonDragDrop(QVariant)));
    QSignalSpy plainEntered(plain, SIGNAL(dropButtonDragEnter(QVariant)));

    // Over the button without formats first: it hears nothing.
    dragTo(QuickScene::pointIn(plain));
    EXPECT_EQ(plainEntered.count(), 0);
    // Moves left through x 150, 120, 90 and 60 at y 420, half-way down both buttons. "trash" ends
    // at x 120, so the last steps lie well inside it.
    for (int x = plain->x(); x >= 60; x -= 30)
        scene.touchMove({x, 420});
    ASSERT_EQ(trashEntered.count(), 1);
    EXPECT_EQ(trashEntered[0][0].value<SampleRecord>().title, "Gearbox");
    // "presentation" comes first in the button's list but is not in the drag, so the choice falls
    // to the next format.
    EXPECT_EQ(trash->property("currentFormat"), "content");
    scene.touchRelease({60, 420});
    ASSERT_EQ(trashDropped.count(), 1);
    EXPECT_EQ(trashDropped[0][0].value<SampleRecord>().title, "Gearbox");
    EXPECT_EQ(trashExited.count(), 0);
}

// A point between two rows belongs to neither unless the tolerance stretches a row upwards to meet
// it. Beyond the last row, nothing is found.
TEST_F(Drop, FindsTheRendererUnderAPointWithinTheTolerances)
{
    // Rows of 30 with gaps of 10: 0 to 30, 40 to 70, 80 to 110, in the drop list's frame.
    struct Case
    {
        QPointF point;
        qreal toleranceTop;
        int row;
    };
    // Rows start every 30 + 10 = 40. At y 75 the point is 5 above the third row, which starts at
    // 80, so a tolerance of 5 just reaches it. The fifth row ends at 4 * 40 + 30 = 190, which
    // leaves y 240 out of reach.
    const Case cases[] = {
        {{10, 15}, 0, 0},
        {{10, 45}, 0, 1},
        // In the gap before the third row: only the tolerance above finds it.
        {{10, 75}, 0, -1},
        {{10, 75}, 5, 2},
        // Past the last of the five rows.
        {{10, 240}, 5, -1},
    };
    for (const Case& test : cases) {
        ItemRenderer* found =
            favouritesList->getItemRendererByPosition(test.point.x(), test.point.y(), 0, test.toleranceTop);
        // A null result is turned into -1, so that finding nothing can be compared like any row
        // number.
        EXPECT_EQ(found ? found->index() : -1, test.row) << test.point.y() << " " << test.toleranceTop;
    }
}
