#pragma once

#include "ui/kit/DragData.h"
#include "ui/kit/DropTarget.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtQmlIntegration>

/// Runs one drag at a time: the drag view follows the finger or the pointer over the window, the drop
/// target under it is told when the drag enters it, and the target that accepted it when the drag moves,
/// leaves or is dropped. The source hears when the drag starts and whether it ended on a target.
class DragManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY draggingChanged)
    Q_PROPERTY(QQuickItem* dragView READ dragView NOTIFY draggingChanged)

public:
    static DragManager* instance();
    /// For QML: the one manager there is.
    static DragManager* create(QQmlEngine*, QJSEngine*);

    /// Starts a drag from `source` at `scenePosition`, where the touch or click under way is. The manager
    /// owns `view` until the drag ends, and puts its top-left corner at the pointer plus `viewOffset`;
    /// without an offset the view's centre lies under the pointer. False while another drag runs.
    bool startDrag(QQuickItem* source, const DragData& data, QQuickItem* view, QPointF scenePosition,
                   std::optional<QPointF> viewOffset = std::nullopt);
    /// Ends the drag where it is, dropping nothing.
    Q_INVOKABLE void cancelDrag();

    bool isDragging() const { return _source != nullptr || _window != nullptr; }
    QQuickItem* dragView() const { return _view; }
    const DragData& data() const { return _data; }
    /// The target that accepted the drag now over it; null when there is none.
    DropTarget* target() const { return _target; }

    // Kept by the targets themselves.
    void addTarget(DropTarget* target) { _targets.insert(target); }
    void removeTarget(DropTarget* target);

signals:
    void draggingChanged();
    void dragStarted(QQuickItem* source, const DragData& data);
    /// `dropped` tells whether a target took the drag.
    void dragCompleted(QQuickItem* source, const DragData& data, bool dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DragManager() = default;

    void moveTo(QPointF scenePosition);
    void end(std::optional<QPointF> dropAt);
    DropTarget* topmostTargetAt(QQuickItem* item, QPointF scenePosition) const;

    QSet<DropTarget*> _targets;
    QPointer<QQuickItem> _source;
    QPointer<QQuickWindow> _window;
    QPointer<QQuickItem> _view;
    QPointF _viewOffset;
    DragData _data;
    QPointer<DropTarget> _target;
    /// The target under the pointer that refused the drag, so that it is asked once per visit.
    QPointer<DropTarget> _refusing;
};
