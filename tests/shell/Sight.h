#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class ItemRenderer;
class QQuickItem;
class QuickScene;

// What the user of the running app sees on its stage: the journeys find the places to click by these, and
// check what a step shows by them.

// `inSight`, whether the user sees an item, lies with the app in shell/ShellApp.h.

/// The items in sight under `under` (the whole stage where null) that `wanted` accepts, in tree order.
QList<QQuickItem*> itemsInSight(const std::function<bool(QQuickItem*)>& wanted, QQuickItem* under = nullptr);

/// The first item in sight that `wanted` accepts, once there is one; the test fails without one.
QQuickItem* seen(const std::function<bool(QQuickItem*)>& wanted, const std::string& what,
                 QQuickItem* under = nullptr);

/// The item of that object name, once it is in sight.
QQuickItem* shown(const QString& objectName, QQuickItem* under = nullptr);

/// Whether a screen navigator above the item still slides its screens: a tap lands where the item stands
/// only once that has ended, since the item moves on between the finger's press and its release.
bool sliding(const QQuickItem* item);

/// The ids of the contents that the renderers of that class in sight show, in the order of their lists.
QStringList shownIds(const char* className);

/// Whether those renderers come to show exactly these contents, once a slide has ended.
bool shows(const char* className, const QStringList& ids);

/// The renderer of that class that shows the content, once it is in sight and has held still.
ItemRenderer* rowOf(const char* className, const QString& id);

/// Scrolls what lies under `area` onwards, by the wheel or by a finger, until an item that `wanted` takes
/// comes in sight, as a user looks for a row below the fold; answers whether one came.
bool scrolledTo(QuickScene& scene, QQuickItem* area, const std::function<bool(QQuickItem*)>& wanted,
                bool touch);
