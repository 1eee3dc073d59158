#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleList.h"
#include "ui/SampleTheme.h"
#include "ui/common/DragFormats.h"
#include "ui/common/DragNotifier.h"
#include "ui/kit/DragManager.h"

#include <QPainter>
#include <QQmlProperty>
#include <QSignalSpy>

namespace {

const QByteArray LIST = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Sample

Stage {
    id: stage
    required property SampleModel records
    property bool draggable: false

    VirtualList {
        objectName: "list"
        width: 360; height: 400
        model: stage.records
        delegate: SampleRenderer {
            id: row
            width: ListView.view.width
            height: 80
            draggable: stage.draggable
            dragFormat: "content"

            Rectangle {
                anchors.fill: parent
                Styled.kind: "Button"
                color: row.down ? Styled.look.backgroundDown : Styled.look.background
                border.color: Styled.look.border
                border.width: Styled.look.borderWidth
            }
            Image {
                objectName: "picture"
                x: 12; y: 12; width: 56; height: 56
                source: row.picture
                asynchronous: true
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectCrop
            }
            Label { x: 80; anchors.verticalCenter: parent.verticalCenter; text: row.title }
            Button {
                objectName: "share"
                x: parent.width - width - 12
                anchors.verticalCenter: parent.verticalCenter
                visible: row.index === 0
                text: "Share"
            }
        }
    }
}
)";

/// Pictures larger than any row shows them, in three colours.
QStringList makePictures()
{
    QStringList files;
    for (const QColor color :
         {QColor(0xd9, 0x6c, 0x1e), QColor(0x2e, 0x8b, 0x57), QColor(0x6a, 0x4c, 0x93)}) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(color);
        QPainter(&image).fillRect(0, 0, 400, 60, color.darker());
        files.append(scratchPath(color.name().mid(1) + ".png"));
        EXPECT_TRUE(image.save(files.last()));
    }
    return files;
}

class SampleListTest : public testing::Test
{
protected:
    SampleListTest()
    {
        registerSampleList();
        SampleTheme::fill();
        Clock::instance()->freeze();
        SampleRenderer::made = 0;
        const QStringList pictures = makePictures();
        QList<SampleRecord> rows;
        for (int row = 0; row < 200; ++row)
            rows.append({QString("Content %1").arg(row), pictures[row % 3]});
        records.setItems(rows);
        SampleRenderer::passes.clear();
        scene.load(LIST, {{"records", QVariant::fromValue(&records)}});
        list = scene.find("list");
        runPendingEvents();
    }

    /// The renderers in the list's content, by the row they show now; the pooled ones are hidden.
    QMap<int, SampleRenderer*> shown() const
    {
        QMap<int, SampleRenderer*> found;
        for (QQuickItem* child : qvariant_cast<QQuickItem*>(list->property("contentItem"))->childItems())
            if (auto* renderer = qobject_cast<SampleRenderer*>(child); renderer && renderer->isVisible())
                found.insert(renderer->index(), renderer);
        return found;
    }
    SampleRenderer* row(int index) const { return shown().value(index); }
    static QQuickItem* picture(SampleRenderer* row) { return row->findChild<QQuickItem*>("picture"); }

    /// Lets the drawing pass run.
    void frame() { scene.grab(); }
    /// Separate taps, never counted as one double tap.
    static void pause() { Clock::instance()->advance(1s); }

    SampleModel records;
    QuickScene scene{{360, 400}};
    QQuickItem* list = nullptr;
};

} // namespace

TEST_F(SampleListTest, MakesRenderersForTheRowsInViewAndLoadsTheirPicturesAtTheSizeShownOnceAllowed)
{
    // Five rows fill the list; the one below them starts at its edge.
    EXPECT_LE(SampleRenderer::made, 6);
    ASSERT_TRUE(row(0));
    EXPECT_EQ(row(0)->title(), "Content 0");
    // No picture loads while the screen has not allowed it, as during its transition in.
    EXPECT_TRUE(row(0)->picture().isEmpty());

    for (SampleRenderer* renderer : shown())
        qobject_cast<IDeferredImageListRenderer*>(renderer)->setAllowImageCreation(true);
    frame();
    for (SampleRenderer* renderer : shown()) {
        QQuickItem* image = picture(renderer);
        ASSERT_SOON(QQmlProperty::read(image, "status").toInt() == 1);
        // Decoded for its box of 56 pixels, not at its 400 by 300.
        EXPECT_EQ(image->implicitHeight(), 56);
        EXPECT_LT(image->implicitWidth(), 100);
    }
    scene.keepScreenshot("sample-list");

    // Scrolled far down, every row in view shows its own record, in renderers made for the first rows.
    for (int turn = 0; turn < 100 && list->property("contentY").toReal() < 4000; ++turn) {
        scene.wheel(QuickScene::pointIn(list), -3);
        ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }, 5s));
    }
    frame();
    const int first = int(list->property("contentY").toReal() / 80);
    ASSERT_GT(first, 40);
    EXPECT_LE(SampleRenderer::made, 2 * 6);
    for (int index = first + 1; index < first + 5; ++index) {
        ASSERT_TRUE(row(index)) << index;
        EXPECT_EQ(row(index)->title(), QString("Content %1").arg(index));
    }
}

TEST_F(SampleListTest, DrawsDataThenStylesThenStateThenLayoutOncePerPass)
{
    // The first pass of a renderer draws it whole, once, though its record, size and selection were all
    // given before it.
    EXPECT_EQ(SampleRenderer::passes.filter(QRegularExpression(" 2$")),
              (QStringList{"data 2", "styles 2", "state 2", "layout 2"}));

    // Several changes before a frame make one pass, which leaves alone what none of them touched.
    SampleRenderer::passes.clear();
    SampleRenderer* renderer = row(2);
    records.replace(2, {"Renamed", {}});
    records.setSelectedIndex(2);
    renderer->setAllowImageCreation(true);
    EXPECT_TRUE(SampleRenderer::passes.isEmpty());
    frame();
    EXPECT_EQ(SampleRenderer::passes, (QStringList{"data 2", "state 2", "layout 2"}));
    EXPECT_EQ(renderer->title(), "Renamed");
    EXPECT_TRUE(renderer->isDown());

    // A change of size alone lays out again.
    SampleRenderer::passes.clear();
    renderer->setHeight(100);
    frame();
    EXPECT_EQ(SampleRenderer::passes, QStringList{"layout 2"});
}

TEST_F(SampleListTest, ATapSelectsAndItsCountIsSeenByTheSelectionsListeners)
{
    QList<int> seenByTap;
    QList<int> seenBySelection;
    for (SampleRenderer* renderer : shown())
        QObject::connect(renderer, &ItemRenderer::triggered,
                         [&] { seenByTap.append(SimpleListRenderer::lastSelectTapCount()); });
    const auto selection = [&] { seenBySelection.append(SimpleListRenderer::lastSelectTapCount()); };
    QObject::connect(&records, &ItemListModel::selectionChanged, selection);
    QObject::connect(&records, &ItemListModel::reselected, selection);

    scene.tap(row(2));
    EXPECT_EQ(records.selectedIndex(), 2);
    pause();
    // A double click: its first click selects the row, its second selects it again, with a count of two.
    scene.doubleClick(QuickScene::pointIn(row(3)));
    EXPECT_EQ(records.selectedIndex(), 3);

    // Who hears of a tap sees the count of the tap before; who hears of the selection sees its own.
    EXPECT_EQ(seenByTap, (QList<int>{0, 1, 1}));
    EXPECT_EQ(seenBySelection, (QList<int>{1, 1, 2}));
}

TEST_F(SampleListTest, ATouchThatEndsOverAChildThatTakesTouchesIsNoTap)
{
    QSignalSpy triggered(row(0), &ItemRenderer::triggered);
    auto* share = row(0)->findChild<QQuickItem*>("share");
    QSignalSpy clicked(share, SIGNAL(clicked()));

    const QPoint start = QuickScene::pointIn(row(0), QPointF(40, 40));
    scene.touchPress(start);
    scene.touchMove(QuickScene::pointIn(share));
    scene.touchRelease(QuickScene::pointIn(share));
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(records.selectedIndex(), -1);
    EXPECT_EQ(clicked.count(), 0);

    // However far a touch travelled, it taps where it ends on the row itself.
    pause();
    scene.touchPress(start);
    scene.touchMove(start + QPoint(150, 20));
    scene.touchRelease(start + QPoint(150, 20));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(records.selectedIndex(), 0);
}

TEST_F(SampleListTest, HoldingARowShowsItsPressedLookOnlyAfterALongPress)
{
    SampleRenderer* renderer = row(1);
    QSignalSpy hover(renderer, &SimpleListRenderer::hoverChanged);
    // A quick tap never flashes the pressed look.
    scene.tap(renderer);
    EXPECT_EQ(hover.count(), 0);
    EXPECT_EQ(records.selectedIndex(), 1);

    pause();
    scene.touchPress(QuickScene::pointIn(row(4)));
    Clock::instance()->advance(ItemRenderer::LONG_PRESS - 10ms);
    EXPECT_FALSE(row(4)->isHover());
    Clock::instance()->advance(10ms);
    EXPECT_TRUE(row(4)->isHover());
    frame();
    EXPECT_TRUE(row(4)->isDown());
    // A row that is not draggable starts no drag, and the release taps it.
    EXPECT_FALSE(DragManager::instance()->isDragging());
    scene.touchRelease(QuickScene::pointIn(row(4)));
    EXPECT_FALSE(row(4)->isHover());
    EXPECT_EQ(records.selectedIndex(), 4);
}

TEST_F(SampleListTest, ALongPressOnADraggableRowDragsItsItemAndClearsTheSelection)
{
    scene.root()->setProperty("draggable", true);
    scene.tap(row(4));
    ASSERT_EQ(records.selectedIndex(), 4);
    pause();

    QSignalSpy started(DragNotifier::instance(), &DragNotifier::dragStart);
    QSignalSpy completed(DragNotifier::instance(), &DragNotifier::dragComplete);
    QSignalSpy triggered(row(1), &ItemRenderer::triggered);
    const QPoint at = QuickScene::pointIn(row(1));
    scene.touchPress(at);
    Clock::instance()->advance(ItemRenderer::LONG_PRESS);

    ASSERT_TRUE(DragManager::instance()->isDragging());
    EXPECT_EQ(DragManager::instance()->data().value(DragFormats::CONTENT).value<SampleRecord>().title,
              "Content 1");
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0], "content");
    EXPECT_EQ(records.selectedIndex(), -1);
    EXPECT_FALSE(row(1)->isHover());
    // Without a view of its own, a red square follows the finger, its centre under it.
    QQuickItem* view = DragManager::instance()->dragView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSizeF(64, 64));
    EXPECT_EQ(QQmlProperty::read(view, "color").value<QColor>(), QColor(Qt::red));
    scene.touchMove(at + QPoint(30, 30));
    EXPECT_EQ(view->mapToScene({32, 32}), QPointF(at + QPoint(30, 30)));

    // Let go over no target: the drag failed, and the release neither tapped nor selected.
    scene.touchRelease(at + QPoint(30, 30));
    ASSERT_EQ(completed.count(), 1);
    EXPECT_FALSE(completed[0][0].toBool());
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(records.selectedIndex(), -1);
}

TEST_F(SampleListTest, ALongPressWhileADragRunsShowsThePressedLookAndStartsNoSecondDrag)
{
    scene.root()->setProperty("draggable", true);
    auto* source = new QQuickItem(scene.root());
    ASSERT_TRUE(DragManager::instance()->startDrag(source, DragData("slide", 1), nullptr, {0, 0}));
    QSignalSpy started(DragNotifier::instance(), &DragNotifier::dragStart);

    scene.touchPress(QuickScene::pointIn(row(2)));
    Clock::instance()->advance(ItemRenderer::LONG_PRESS);
    EXPECT_TRUE(row(2)->isHover());
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(DragManager::instance()->data().value("slide"), 1);
    DragManager::instance()->cancelDrag();
    scene.touchRelease(QuickScene::pointIn(row(2)));
}

TEST_F(SampleListTest, ARendererTakenOffTheStageDuringAPressNeverStartsADrag)
{
    scene.root()->setProperty("draggable", true);
    SampleRenderer* renderer = row(1);
    scene.touchPress(QuickScene::pointIn(renderer));
    list->setParentItem(nullptr);
    Clock::instance()->advance(ItemRenderer::LONG_PRESS);
    EXPECT_FALSE(DragManager::instance()->isDragging());
    EXPECT_FALSE(renderer->isHover());
    list->setParentItem(scene.root());
}
