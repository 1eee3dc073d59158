#pragma once

#include <QObject>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

/// Tells whoever decorates the layout during a drag that a list item's drag began and ended, such as the
/// trash icon that pulses while a slide is dragged. The item renderers report to it.
class DragNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr auto EVENT_DRAG_START = "dragStart";
    static constexpr auto EVENT_DRAG_COMPLETE = "dragComplete";

    static DragNotifier* instance();
    /// For QML: the one notifier there is.
    static DragNotifier* create(QQmlEngine*, QJSEngine*);

    void notifyDragStart(const QString& dragFormat);
    void notifyDragComplete(bool isDropped);

signals:
    void dragStart(const QString& dragFormat);
    /// `isDropped`: whether a target that accepted the drag took it.
    void dragComplete(bool isDropped);

private:
    DragNotifier() = default;
};
