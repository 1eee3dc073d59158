/*
 * Relays the start and end of a list item's drag as signals of one shared object.
 */
#include "ui/common/DragNotifier.h"

#include <QQmlEngine>

DragNotifier* DragNotifier::instance()
{
    static auto* notifier = new DragNotifier;
    return notifier;
}

DragNotifier* DragNotifier::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the object and could delete it under C++ callers.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void DragNotifier::notifyDragStart(const QString& dragFormat)
{
    emit dragStart(dragFormat);
}

void DragNotifier::notifyDragComplete(bool isDropped)
{
    emit dragComplete(isDropped);
}
