/*
 * Builds the editor's work area out of its actual parts and works it as a user would. The
 * constructor makes a column of presentations in QML, adds the placeholder list, grid and header,
 * and places them with `layOut`, which runs again when the stage's width, the header's implicit
 * height or the editor's mode changes. The input methods send mouse or touch events to the scene
 * and then move the app's time on, so that consecutive gestures stay separate. Changes to the
 * parts need a `settle` before their effect can be read.
 */
#include "editor/EditorGridStage.h"

#include "core/Environment.h"
#include "core/Units.h"
#include "models/PresentationModel.h"
#include "platform/Clock.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/controls/ToolTip.h"
#include "ui/editor/EditorHeader.h"
#include "ui/editor/EditorPlaceholderList.h"
#include "ui/editor/EditorSlideList.h"
#include "ui/editor/SlideListRenderer.h"
#include "ui/kit/Callout.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/kit/PopUpManager.h"
#include "ui/theme/FittedImageLoader.h"
#include "ui/theme/Theme.h"

#include <QQmlComponent>
#include <QTest>

namespace {

const QByteArray COLUMN = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Common
VirtualList {
    delegate: SimpleListRenderer {
        width: ListView.view.width
        height: 80
        draggable: true
        dragFormat: "presentation"
    }
}
)";

/// A picture of a colour of its own for every slide, so that pictures show which slide is where.
QSize pictureSize()
{
    return {320, 240};
}

} // namespace

QString shownToolTip()
{
    // The text sits two levels down: a callout among the pop-ups, and a tool tip as its content.
    // The first one found wins, so a test that expects a second hint has to close the earlier
    // callout. Without a manager the list is empty and so is the result.
    PopUpManager* popUps = PopUpManager::current();
    for (QQuickItem* shown : popUps ? popUps->popUps() : QList<QQuickItem*>{})
        if (auto* callout = qobject_cast<Callout*>(shown))
            if (auto* tip = qobject_cast<ToolTip*>(callout->content()))
                return tip->text();
    return {};
}

// Members are initialised in the order of their declaration. `library` stands before `touch` in
// the header, so the device is set up by the time the environment is asked about it; swapping the
// two would break that.
EditorGridStage::EditorGridStage(const QString& device)
    : library(device)
    , touch(!Environment::isDesktop())
{
    QQuickItem* stage = library.app.scene().root();

    QQmlComponent component(&library.app.scene().engine());
    // Source given as data compiles at once, so `create` can follow without waiting for a load.
    component.setData(COLUMN, {});
    column = qobject_cast<QQuickItem*>(component.create(library.app.scene().engine().rootContext()));
    EXPECT_TRUE(column) << component.errorString().toStdString();
    column->setParentItem(stage);
    // The column gets a pointer to the member, so presentations appended to `sources` later show
    // up in it.
    column->setProperty("model", QVariant::fromValue(&sources));

    // As the editor screen adds them: made first, then put on the stage.
    placeholders = new EditorPlaceholderList;
    grid = new EditorSlideList;
    header = new EditorHeader;
    // Both parents are needed: the QObject parent owns the part and deletes it, the item parent
    // puts it on the scene.
    for (QQuickItem* part : std::initializer_list<QQuickItem*>{placeholders, grid, header}) {
        part->setParent(stage);
        part->setParentItem(stage);
    }
    // The header lies above the grid, the grid above the placeholder list.
    placeholders->setZ(1);
    grid->setZ(2);
    header->setZ(3);
    // The stage is the context of both connections, so they end with it. A changed header height
    // matters because the list and the grid are placed below the header.
    QObject::connect(stage, &QQuickItem::widthChanged, stage, [this] { layOut(); });
    QObject::connect(header, &QQuickItem::implicitHeightChanged, stage, [this] { layOut(); });
    // The layout reads the header's implicit height, so pending work goes first; the pass after it
    // carries out the new sizes.
    library.app.settle();
    layOut();
    library.app.settle();
}

void EditorGridStage::layOut()
{
    const QQuickItem* stage = library.app.scene().root();
    const QSizeF size = stage->size();
    // A share of the stage's width, but no more than the menu's greatest width.
    const qreal columnWidth = std::min(Theme::MAX_MENU_WIDTH(), size.width() * Theme::DEFAULT_MENU_RATIO);
    const qreal top = dip(100);
    column->setPosition({0, top});
    column->setSize({columnWidth, size.height() - top});
    const qreal width = size.width() - columnWidth;
    header->setPosition({columnWidth, top});
    header->setWidth(width);
    header->setHeight(header->implicitHeight());
    // For a stage 700 high, a top of 100 and a header of 60, this is 540. The list then lies at
    // 160 and is 270 high. The grid is 540 high, at 160 while the placeholder editor is closed and
    // at 430 while it is open; it keeps its height and reaches past the lower edge of the stage.
    const qreal below = size.height() - top - header->height();
    placeholders->setPosition({columnWidth, top + header->height()});
    placeholders->setSize({width, below * 0.5});
    grid->setSize({width, below});
    grid->setPosition(
        {columnWidth, placeholders->y() + (placeholders->isEditing() ? placeholders->height() : 0)});
    // Computed from the stage and not from the grid's place, so opening the placeholder editor
    // does not resize the tiles.
    grid->setTileSize(grid->tileSizeForStage(size));
}

// The list's mode is set before the layout, which reads it to place the grid. The grid is disabled
// while the editor is open, so it takes no input then.
void EditorGridStage::setPlaceholderEditorOpen(bool open)
{
    placeholders->setEditing(open);
    header->setRequestMoreButtonMode(open ? EditorHeader::RequestMoreButtonMode::Close
                                          : EditorHeader::RequestMoreButtonMode::Open);
    grid->setEnabled(!open);
    layOut();
    library.app.settle();
}

// The key and page derive from the arguments: "deck" and 2 give "thumbs/deck_2" and
// "slides/deck_2.html".
SlideModel EditorGridStage::slide(const QString& presentationId, int number,
                                  const std::optional<QStringList>& placeholders, bool hasMissingReplacements)
{
    const QString key = QString("thumbs/%1_%2").arg(presentationId).arg(number);
    // Asking again for the same slide reuses its picture, so a slide can be made several times and
    // still look the same.
    if (!_pictures.contains(key)) {
        library.addPicture(key, pictureSize());
        _pictures.append(key);
    }
    SlideModel made;
    made.thumb = key;
    made.html = QString("slides/%1_%2.html").arg(presentationId).arg(number);
    made.placeholders = placeholders;
    made.hasMissingReplacements = hasMissingReplacements;
    made.presentationId = presentationId;
    return made;
}

// Slides are numbered from 1, and their placeholders are left unset. The content joins the column
// last, when its title and data are complete.
ContentPtr EditorGridStage::addPresentation(const QString& id, int count)
{
    PresentationModel presentation;
    presentation.contentId = id;
    presentation.title = id;
    for (int number = 1; number <= count; ++number)
        presentation.slides.append(slide(id, number));
    ContentPtr content = Content::create();
    content->id = id;
    content->pId = "folder";
    content->title = id;
    content->type = "presentation";
    content->data = presentation;
    sources.append(content);
    library.app.settle();
    return content;
}

// Holds just the rows for which the grid has a tile at the moment, so look a row up with `value`
// where it may be missing.
QMap<int, SlideListRenderer*> EditorGridStage::tiles() const
{
    QMap<int, SlideListRenderer*> shown;
    for (SlideListRenderer* tile : grid->tiles())
        shown.insert(tile->index(), tile);
    return shown;
}

QPoint EditorGridStage::tileCentre(int row) const
{
    SlideListRenderer* tile = tiles().value(row);
    // `ADD_FAILURE` marks the test as failed without stopping it, so the caller goes on with the
    // point (0, 0).
    if (!tile) {
        ADD_FAILURE() << "No tile " << row;
        return {};
    }
    return QuickScene::pointIn(tile);
}

QPoint EditorGridStage::sourceCentre(int row) const
{
    const auto* content = qvariant_cast<QQuickItem*>(column->property("contentItem"));
    // The content item of a list view can hold other children than entries, and entries that are
    // hidden; the cast and the visibility check leave those out.
    for (QQuickItem* child : content->childItems())
        if (auto* entry = qobject_cast<ItemRenderer*>(child);
            entry && entry->isVisible() && entry->index() == row)
            return QuickScene::pointIn(entry);
    ADD_FAILURE() << "No entry " << row;
    return {};
}

// The long press has to pass before the pointer moves, since that is what starts the drag. The
// eight steps give the target moves to follow: from (0, 0) to (80, 40) they go by (10, 5), and the
// last lands exactly on `to`. The wait at the end keeps the next press from counting as a second
// tap.
void EditorGridStage::drag(QPoint from, QPoint to)
{
    if (touch) {
        touchDrag(from, to);
        return;
    }
    QuickScene& scene = library.app.scene();
    QTest::mousePress(&scene.window(), Qt::LeftButton, {}, from);
    library.app.advance(ItemRenderer::LONG_PRESS);
    EXPECT_TRUE(DragManager::instance()->isDragging());
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(&scene.window(), from + (to - from) * step / 8);
    QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, to);
    library.app.advance(ItemRenderer::MULTI_TAP_INTERVAL * 2);
}

void EditorGridStage::touchDrag(QPoint from, QPoint to)
{
    QuickScene& scene = library.app.scene();
    scene.touchPress(from);
    library.app.advance(ItemRenderer::LONG_PRESS);
    EXPECT_TRUE(DragManager::instance()->isDragging());
    for (int step = 1; step <= 8; ++step)
        scene.touchMove(from + (to - from) * step / 8);
    scene.touchRelease(to);
    library.app.advance(ItemRenderer::MULTI_TAP_INTERVAL * 2);
}

void EditorGridStage::tap(QPoint at)
{
    QuickScene& scene = library.app.scene();
    if (touch)
        scene.tap(at);
    else
        scene.click(at);
    // Far enough apart that the next tap counts on its own.
    library.app.advance(ItemRenderer::MULTI_TAP_INTERVAL * 2);
}

void EditorGridStage::doubleTap(QPoint at)
{
    QuickScene& scene = library.app.scene();
    if (touch) {
        scene.tap(at);
        // A quarter of the interval keeps the second tap well inside the limit for a double tap.
        library.app.advance(ItemRenderer::MULTI_TAP_INTERVAL / 4);
        scene.tap(at);
    } else {
        scene.doubleClick(at);
    }
    library.app.advance(ItemRenderer::MULTI_TAP_INTERVAL * 2);
}

// A slide without a thumbnail gives an empty string, so positions in the list still match the
// grid's rows.
QStringList EditorGridStage::order() const
{
    QStringList keys;
    for (const SlideModel& slide : grid->slides()->items())
        keys.append(slide.thumb.value_or(QString()));
    return keys;
}

// Each poll settles the app first, as loading and the making of tiles need its events. A tile
// without a source is not waited for, while one whose loader does not exist yet counts as
// unloaded. With no tiles the result is true at once.
bool EditorGridStage::waitForThumbnails()
{
    const bool loaded = waitUntil(
        [this] {
            library.app.settle();
            for (const SlideListRenderer* tile : grid->tiles()) {
                const auto* thumbnail = tile->findChild<FittedImageLoader*>("thumbnail");
                if (!tile->thumbSource().isEmpty() && (!thumbnail || !thumbnail->isLoaded()))
                    return false;
            }
            return true;
        },
        10s);
    // One more pass, so that the picture that loaded last is also shown.
    library.app.settle();
    return loaded;
}
