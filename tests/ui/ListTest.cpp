#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/TestRenderer.h"

#include <QSignalSpy>

namespace {

const QByteArray LIST = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Test

Stage {
    required property RowModel rows

    VirtualList {
        objectName: "list"
        width: 300; height: 300
        model: rows
        delegate: TestRenderer {
            objectName: "row" + index
            width: ListView.view.width; height: 30
        }
    }
}
)";

/// The renderers in the list's content, by the row they show now; the pooled ones are hidden.
QMap<int, TestRenderer*> shownRenderers(QQuickItem* list)
{
    QMap<int, TestRenderer*> shown;
    for (QQuickItem* child : qvariant_cast<QQuickItem*>(list->property("contentItem"))->childItems())
        if (auto* renderer = qobject_cast<TestRenderer*>(child); renderer && renderer->isVisible())
            shown.insert(renderer->index(), renderer);
    return shown;
}

class List : public testing::Test
{
protected:
    List()
    {
        registerTestTypes();
        Clock::instance()->freeze();
        TestRenderer::made = 0;
        scene.load(LIST, {{"rows", QVariant::fromValue(&rows)}});
        list = scene.find("list");
    }

    TestRenderer* renderer(int row) { return shownRenderers(list).value(row); }

    /// Separate taps, never counted as one double tap.
    void pause() { Clock::instance()->advance(1s); }

    RowModel rows{1000};
    QuickScene scene;
    QQuickItem* list = nullptr;
};

} // namespace

TEST_F(List, MakesRenderersOnlyForTheRowsInViewAndReusesThemAsItScrolls)
{
    // Ten rows fill the list; the one below them starts at its edge.
    EXPECT_LE(TestRenderer::made, 11);
    EXPECT_EQ(renderer(9)->item(), "Row 9");

    for (int turn = 0; turn < 100 && list->property("contentY").toReal() < 900; ++turn) {
        scene.wheel(QuickScene::pointIn(list), -3);
        ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }, 5s));
    }
    ASSERT_SOON(!list->property("moving").toBool());
    const qreal top = list->property("contentY").toReal();
    ASSERT_GT(top, 900);

    // Each row in view has a renderer that shows it, though far fewer renderers were made than rows went
    // by: those that scrolled out were reused.
    const QMap<int, TestRenderer*> shown = shownRenderers(list);
    const int first = int(top / 30);
    EXPECT_LE(TestRenderer::made, 2 * 11);
    EXPECT_LT(TestRenderer::made, first);
    for (int row = first; row < first + 10; ++row) {
        ASSERT_TRUE(shown.contains(row)) << row;
        EXPECT_EQ(shown[row]->item(), QString("Row %1").arg(row));
    }
}

TEST_F(List, ATapSelectsARowAndATapOnTheSelectedRowAnnouncesItAgain)
{
    QSignalSpy triggered(renderer(2), &ItemRenderer::triggered);
    QSignalSpy reselected(&rows, &ItemListModel::reselected);

    scene.tap(renderer(2));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(rows.selectedIndex(), 2);
    EXPECT_TRUE(renderer(2)->isSelected());

    pause();
    scene.click(renderer(4));
    EXPECT_EQ(rows.selectedIndices(), QList<int>{4});
    EXPECT_FALSE(renderer(2)->isSelected());
    EXPECT_TRUE(renderer(4)->isSelected());

    pause();
    scene.tap(renderer(4));
    EXPECT_EQ(reselected.count(), 1);
    EXPECT_EQ(rows.selectedIndices(), QList<int>{4});
}

TEST_F(List, WithMultipleSelectionATapTogglesARowAndADoubleTapSelectsIt)
{
    rows.setAllowMultipleSelection(true);
    scene.tap(renderer(1));
    pause();
    scene.tap(renderer(3));
    EXPECT_EQ(rows.selectedIndices(), (QList<int>{1, 3}));
    pause();
    scene.tap(renderer(3));
    EXPECT_EQ(rows.selectedIndices(), QList<int>{1});

    // The first tap of the double tap turns the row off, the second selects it.
    pause();
    scene.doubleClick(QuickScene::pointIn(renderer(5)));
    EXPECT_EQ(ItemRenderer::lastTapCount(), 2);
    EXPECT_EQ(rows.selectedIndices(), (QList<int>{1, 5}));

    // The selection follows its rows when rows come and go.
    rows.removeAt(0);
    EXPECT_EQ(rows.selectedIndices(), (QList<int>{0, 4}));
    rows.insert(0, "New");
    EXPECT_EQ(rows.selectedIndices(), (QList<int>{1, 5}));
}

TEST_F(List, AScrollThatBeginsDuringAPressForgetsTheTap)
{
    QSignalSpy triggered(renderer(5), &ItemRenderer::triggered);
    QSignalSpy scrollStarted(list, SIGNAL(scrollStarted()));
    const QPoint start = QuickScene::pointIn(renderer(5));

    scene.touchPress(start);
    for (int step = 1; step <= 10; ++step)
        scene.touchMove(start - QPoint(0, 12 * step));
    scene.touchRelease(start - QPoint(0, 120));

    EXPECT_EQ(scrollStarted.count(), 1);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(rows.selectedIndex(), -1);
}
