#pragma once

#include "ui/kit/ItemRenderer.h"

#include <QUrl>

/// The base of every item renderer of the app's lists: the root of a list's delegate. It draws through
/// invalidation: a change marks what it touched, and once per frame the drawing pass commits the data,
/// then the styles, then the state (selection and the pressed look), sizes the renderer when it has no
/// size of its own, and then lays it out. A subclass overrides the hooks of that pass, not the pass.
///
/// A tap counts when the touch ends over `touchTarget` with nothing that takes touches of its own above
/// it. The pressed look (`hover`) shows only once the finger has rested on the item for a long press; on a
/// `draggable` renderer that long press starts a drag of its item under `dragFormat` instead.
///
/// A renderer shows itself either by the children that its delegate declares in QML, or, for a class
/// written in C++, by a view file that it makes as its child when it first reaches the stage, as a
/// `ViewItem` does. The list reuses renderers for other rows: derive everything shown from `item`.
///
/// A grid makes a new renderer for each row that scrolls in and drops the one that scrolled out. A
/// renderer that `recyclesView` then hands its view to the next renderer of its list, so that scrolling
/// rebinds views instead of building them; the list keeps only a few such views between a row going out
/// and the next coming in.
class SimpleListRenderer : public ItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hover READ isHover NOTIFY hoverChanged)
    Q_PROPERTY(bool draggable READ isDraggable WRITE setDraggable NOTIFY draggableChanged)
    Q_PROPERTY(QString dragFormat READ dragFormat WRITE setDragFormat NOTIFY dragFormatChanged)
    /// Names the kind of renderer, for lists whose delegate chooses among several.
    Q_PROPERTY(QString factoryId READ factoryId WRITE setFactoryId NOTIFY factoryIdChanged)
    /// The item whose touches count; the renderer itself unless its delegate names a child, such as the
    /// background that it draws.
    Q_PROPERTY(QQuickItem* touchTarget READ touchTarget WRITE setTouchTarget NOTIFY touchTargetChanged)
    /// The view made from the class's view file; none for a renderer that its delegate draws.
    Q_PROPERTY(QQuickItem* view READ view NOTIFY viewChanged)

public:
    /// What a change has made stale, for the next drawing pass.
    enum class Part {
        Data = 0x1,
        Styles = 0x2,
        Selection = 0x4,
        State = 0x8,
        Size = 0x10,
    };
    Q_DECLARE_FLAGS(Parts, Part)
    static constexpr Parts ALL_PARTS = Parts(0x1f);

    /// The drag view when a subclass makes none of its own: a square of 64 by 64 pixels.
    static constexpr qreal DEFAULT_DRAG_VIEW_SIZE = 64;
    static constexpr QRgb DEFAULT_DRAG_VIEW_COLOR = 0xff0000;

    explicit SimpleListRenderer(QQuickItem* parent = nullptr);
    ~SimpleListRenderer() override;

    /// The tap count of the last tap that counted on any renderer. Those who hear of the tap itself still
    /// see the count of the tap before; those who hear of the selection that it made see its own.
    static int lastSelectTapCount() { return lastTapCount(); }

    bool isHover() const { return _hover; }
    bool isDraggable() const { return _draggable; }
    void setDraggable(bool draggable);
    const QString& dragFormat() const { return _dragFormat; }
    void setDragFormat(const QString& format);
    const QString& factoryId() const { return _factoryId; }
    void setFactoryId(const QString& id);
    QQuickItem* touchTarget() const;
    void setTouchTarget(QQuickItem* target);
    QQuickItem* view() const { return _view; }

    /// Marks parts stale; the next drawing pass commits them.
    void invalidate(Parts parts = ALL_PARTS);

signals:
    void hoverChanged();
    void draggableChanged();
    void dragFormatChanged();
    void factoryIdChanged();
    void touchTargetChanged();
    void viewChanged();

protected:
    /// For a class written in C++ that shows itself by `viewSource`.
    SimpleListRenderer(QUrl viewSource, QQuickItem* parent);

    // The hooks of the drawing pass, in its order. `layout` runs after any of the others, and after a
    // change of size.
    virtual void commitData() {}
    virtual void commitStyles() {}
    virtual void commitState() {}
    /// The size that the renderer wants for the sides that it was given none of. By default the view's
    /// natural size when there is a view, else the size it has.
    virtual QSizeF measure(bool needsWidth, bool needsHeight);
    virtual void layout() {}

    /// What follows the finger while the renderer's item is dragged; the drag owns it. Dragging renderers
    /// make a picture of their item.
    virtual QQuickItem* createDragView();
    virtual void onDragStart() {}
    /// `dropped`: whether a target took the drag.
    virtual void onDragComplete(bool dropped) { Q_UNUSED(dropped) }

    /// The pressed look; every change of it, or a setting to the same, ends the wait for a long press.
    void setHover(bool hover);

    /// The view was made, as the renderer's child, or taken over from a renderer that its list dropped.
    virtual void onViewMade() {}
    /// Views of this class go on to the next renderer of the list when the list drops this one. Set in
    /// the constructor, for views that show nothing but what they bind from `control`.
    void setRecyclesView(bool recycles) { _recyclesView = recycles; }
    /// The list dropped the renderer; it will not show an item again.
    virtual void onListRelease() {}
    /// Makes `item` and everything in it take no touches, clicks, hovering or focus, so that the renderer
    /// answers for its whole area as one, though it draws itself with controls.
    static void takeNoTouches(QQuickItem* item);

    void onLongPress() override;
    /// Subclasses that override it call it first.
    void onListScrollStart() override;
    bool acceptsPressAt(QPointF scenePosition) const override;
    bool isTapAt(QPointF scenePosition) const override;
    void onPressMove() override;

    void componentComplete() override;
    bool event(QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void draw();
    void makeViewOnce();
    bool takeParkedView();
    void parkView(QQuickItem* list);
    /// The parked view went to another renderer or was dropped: this renderer may go.
    void unpark();
    friend class ParkedViews;
    /// The item that would take a touch at that point: the topmost one, visible and enabled, that takes
    /// touches or clicks, or is the touch target.
    QQuickItem* touchableAt(QPointF scenePosition) const;
    void dragStarted(QQuickItem* source);
    void dragCompleted(QQuickItem* source, bool dropped);

    QUrl _viewSource;
    QQuickItem* _view = nullptr;
    Parts _invalid = ALL_PARTS;
    bool _drawing = false;
    bool _hover = false;
    bool _draggable = false;
    QString _dragFormat;
    QString _factoryId;
    QPointer<QQuickItem> _touchTarget;
    bool _recyclesView = false;
    /// The view waits in the list's parking for the next renderer; this renderer stays until it is taken.
    bool _parked = false;
    bool _deleteRequested = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SimpleListRenderer::Parts)
