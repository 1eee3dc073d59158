#pragma once

#include "ui/kit/DropTarget.h"
#include "ui/kit/ItemRenderer.h"

#include <QPointer>

#include <functional>

/// A list that drags can be dropped on: it covers the list view that it holds as its child, or the one
/// that `list` names. When a drag enters, its validator decides whether the list takes it; only a drag that
/// it took is reported, as "dropListDragEnter", then moves, and at last either "dropListDragExit" or
/// "dropListDragDrop", each with the whole drag data, so that a listener can ask it for any format.
///
/// The validator is the list's own `validateDragData`, which takes a drag that carries one of `formats`
/// (none by default), unless a subclass decides otherwise or an owner sets a validator function.
class DropList : public DropTarget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* list READ list WRITE setList NOTIFY listChanged)

public:
    using Validator = std::function<bool(const DragData& data)>;

    static constexpr auto EVENT_DRAG_ENTER = "dropListDragEnter";
    static constexpr auto EVENT_DRAG_MOVE = "dropListDragMove";
    static constexpr auto EVENT_DRAG_EXIT = "dropListDragExit";
    static constexpr auto EVENT_DRAG_DROP = "dropListDragDrop";

    explicit DropList(QQuickItem* parent = nullptr);

    /// The list view that `list` names, else the first list or grid view among the children.
    QQuickItem* list() const;
    void setList(QQuickItem* list);

    /// Decides in place of `validateDragData`; an empty function gives the decision back to it.
    void setDragDataValidator(Validator validator);

    /// The first renderer of the list, in child order, whose bounds grown by the tolerances hold the point,
    /// given in the drop list's frame; none when no renderer does.
    Q_INVOKABLE ItemRenderer* getItemRendererByPosition(qreal x, qreal y, qreal toleranceLeft = 0,
                                                        qreal toleranceTop = 0, qreal toleranceRight = 0,
                                                        qreal toleranceBottom = 0) const;

    std::optional<QString> acceptedFormatFor(const DragData& data) const override;

signals:
    void listChanged();
    /// Positions are in the drop list's frame.
    void dropListDragEnter(const DragData& data, QPointF position);
    void dropListDragMove(const DragData& data, QPointF position);
    void dropListDragExit(const DragData& data);
    void dropListDragDrop(const DragData& data, QPointF position);

protected:
    virtual bool validateDragData(const DragData& data) const;

    // What the list does with the drag that it took. Each raises its event; a subclass that overrides
    // one calls it first, then, on a drop, inserts where the position says.
    virtual void onDragEnter(const DragData& data, QPointF position);
    virtual void onDragMove(const DragData& data, QPointF position);
    virtual void onDragExit(const DragData& data);
    virtual void onDragDrop(const DragData& data, QPointF position);

private:
    Validator _validator;
    QPointer<QQuickItem> _list;
};
