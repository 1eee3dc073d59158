/*
 * Lays a drop target over the favourites list, so that the dragged picture changes tint and size
 * as it crosses the list's edge. The target is made once the screen is on the stage, and every
 * layout pass puts it back over the list. Both crossing handlers work on the view that the drag
 * manager holds at that moment. Rows leaving the model resize the screen and, after the last one,
 * close the callout.
 */
#include "ui/screens/lists/FavoritesListScreen.h"

#include "ui/common/DragFormats.h"
#include "ui/common/DropList.h"
#include "ui/kit/Callout.h"
#include "ui/kit/DragManager.h"
#include "ui/renderers/ContentListModel.h"

#include <QColor>

FavoritesListScreen::FavoritesListScreen(QQuickItem* parent)
    : CalloutListScreen("FavoriteListRenderer", QString("tooltip_favorites"), parent)
{}

void FavoritesListScreen::onReachedStage()
{
    CalloutListScreen::onReachedStage();
    if (!list())
        return;
    // Over the list, so that a favourite released back on it counts as taken and stays.
    _dropList = new DropList(this);
    _dropList->setObjectName("dropList");
    _dropList->setList(list());
    _dropList->setDragDataValidator(
        [](const DragData& data) { return data.hasFormat(DragFormats::CONTENT); });
    connect(_dropList, &DropList::dropListDragEnter, this, [this] { onListDragEnter(); });
    connect(_dropList, &DropList::dropListDragExit, this, [this] { onListDragExit(); });
}

void FavoritesListScreen::commitLayout()
{
    CalloutListScreen::commitLayout();
    if (_dropList && list()) {
        _dropList->setPosition(list()->position());
        _dropList->setSize(list()->size());
        _dropList->setVisible(list()->isVisible());
    }
}

std::optional<ContentList> FavoritesListScreen::listContents() const
{
    return Content::favorites();
}

QAbstractItemModel* FavoritesListScreen::createDataProvider()
{
    QAbstractItemModel* model = CalloutListScreen::createDataProvider();
    // The base may give no model, and then there is nothing to watch.
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FavoritesListScreen::onRendererRemove);
    return model;
}

void FavoritesListScreen::scaleDragView(double to, QEasingCurve easing)
{
    QQuickItem* dragView = DragManager::instance()->dragView();
    // An earlier scaling is stopped even when no drag view is left, so that two never pull against
    // each other.
    _dragViewScale.stop();
    if (!dragView)
        return;
    const QPointer<QQuickItem> shown = dragView;
    // Starting at the current scale avoids a jump when the drag turns back midway: from 0.7 to 1,
    // half the progress gives 0.85.
    const double from = dragView->scale();
    _dragViewScale.start(SCALE_DURATION, std::move(easing), [shown, from, to](double progress) {
        if (shown)
            shown->setScale(from + (to - from) * progress);
    });
}

void FavoritesListScreen::onListDragEnter()
{
    if (QQuickItem* dragView = DragManager::instance()->dragView())
        dragView->setProperty("color", QColor(INSIDE_TINT));
    scaleDragView(1, QEasingCurve::Linear);
}

void FavoritesListScreen::onListDragExit()
{
    if (QQuickItem* dragView = DragManager::instance()->dragView())
        dragView->setProperty("color", QColor(OUTSIDE_TINT));
    scaleDragView(OUTSIDE_SCALE, QEasingCurve::OutBounce);
}

void FavoritesListScreen::onRendererRemove()
{
    invalidateSize();
    // Qt emits rowsRemoved after the removal, so this count already leaves out the rows that went.
    if (!rows() || rows()->rowCount() > 0)
        return;
    // The last favourite is gone: the callout around the screen closes.
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* callout = qobject_cast<Callout*>(item)) {
            callout->close();
            return;
        }
}
