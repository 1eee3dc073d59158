/*
 * Finds what is in sight on the running app's stage by walking the item tree with the caller's
 * test and inSight. itemsInSight and shownIds look once; seen, shows, rowOf and scrolledTo repeat
 * such looks until the stage agrees or their time is up. The items stay the scene's own, so a
 * pointer is good only as long as its item lives.
 */
#include "shell/Sight.h"

#include "core/Content.h"
#include "quicksupport/QuickScene.h"
#include "shell/ShellApp.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/kit/ScreenNavigator.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

#include <QQuickWindow>

namespace {

void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        // Children are searched even where their parent is not wanted or not in sight, since an
        // item can reach beyond its parent. The starting item itself is not tested.
        if (wanted(child) && inSight(child))
            found.append(child);
        collect(child, wanted, found);
    }
}

QList<ItemRenderer*> renderersInSight(const char* className)
{
    QList<ItemRenderer*> found;
    for (QQuickItem* item : itemsInSight([&](QQuickItem* item) {
             return qobject_cast<ItemRenderer*>(item) && item->inherits(className);
         }))
        found.append(qobject_cast<ItemRenderer*>(item));
    // Tree order need not be row order. Rows of two lists with equal indexes interleave, as A0,
    // B0, A1, B1, and shows compares the ids in that order.
    std::ranges::stable_sort(found, [](auto* a, auto* b) { return a->index() < b->index(); });
    return found;
}

} // namespace

QList<QQuickItem*> itemsInSight(const std::function<bool(QQuickItem*)>& wanted, QQuickItem* under)
{
    QList<QQuickItem*> found;
    collect(under ? under : KRV::instance()->window()->contentItem(), wanted, found);
    return found;
}

QQuickItem* seen(const std::function<bool(QQuickItem*)>& wanted, const std::string& what, QQuickItem* under)
{
    QQuickItem* found = nullptr;
    const bool ok = waitUntil(
        [&] {
            // Gives null for an empty list, which keeps the wait going.
            found = itemsInSight(wanted, under).value(0);
            return found != nullptr;
        },
        10s);
    if (!ok)
        ADD_FAILURE() << "No " << what << " in sight";
    return found;
}

QQuickItem* shown(const QString& objectName, QQuickItem* under)
{
    return seen([&](QQuickItem* item) { return item->objectName() == objectName; }, objectName.toStdString(),
                under);
}

bool sliding(const QQuickItem* item)
{
    for (const QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem())
        if (const auto* navigator = qobject_cast<const ScreenNavigator*>(up);
            navigator && navigator->isTransitionActive())
            return true;
    return false;
}

QStringList shownIds(const char* className)
{
    QStringList ids;
    for (const ItemRenderer* renderer : renderersInSight(className))
        if (const ContentPtr content = renderer->item().value<ContentPtr>())
            ids.append(content->id);
    return ids;
}

bool shows(const char* className, const QStringList& ids)
{
    // The whole list must match, so an extra row, a missing one or another order keeps it waiting.
    if (waitUntil([&] { return shownIds(className) == ids; }, 10s))
        return true;
    ADD_FAILURE() << className << " shows " << shownIds(className).join(",").toStdString();
    return false;
}

ItemRenderer* rowOf(const char* className, const QString& id)
{
    // Both carry over from one look to the next, so the first look never succeeds. A row seen at y
    // 300, 280 and 280 is accepted at the third.
    ItemRenderer* found = nullptr;
    QPointF last(-1, -1);
    const bool settled = waitUntil(
        [&] {
            ItemRenderer* now = nullptr;
            for (ItemRenderer* renderer : renderersInSight(className))
                if (const ContentPtr content = renderer->item().value<ContentPtr>();
                    content && content->id == id)
                    now = renderer;
            const QPointF at = now ? now->mapToScene(QPointF()) : QPointF(-1, -1);
            // Two looks a moment apart can fall between two frames of a slide.
            const bool still = now && now == found && at == last && !sliding(now);
            found = now;
            last = at;
            return still;
        },
        10s);
    if (!settled)
        ADD_FAILURE() << "No " << className << " of " << id.toStdString() << " in sight";
    // After a timeout the last look may have left a row that was still moving, so it is not handed
    // out.
    return settled ? found : nullptr;
}

bool scrolledTo(QuickScene& scene, QQuickItem* area, const std::function<bool(QQuickItem*)>& wanted,
                bool touch)
{
    // Answers without recording a failure, so the caller has to check the result.
    if (!area)
        return false;
    for (int turn = 0; turn < 12; ++turn) {
        if (waitUntil([&] { return !itemsInSight(wanted, area).isEmpty(); }, 300ms))
            return true;
        const QRectF box = area->mapRectToScene(area->boundingRect());
        const QPoint middle = box.center().toPoint();
        // The finger goes up by a third of the area: in a box 600 high centred at 400, from 400 to
        // 200.
        if (touch)
            scene.swipe(middle, middle - QPoint(0, int(box.height() / 3)), 12);
        else
            scene.wheel(middle, -2);
    }
    // The last turn scrolls after its own look, so one more is needed.
    return !itemsInSight(wanted, area).isEmpty();
}
