#pragma once

#include "platform/Timer.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class ItemListModel;

/// The root of a list's item renderer, a delegate of a `ListView` or `GridView` over an `ItemListModel`.
/// The list hands it `index`, `item` and `selected`; when it reuses the renderer for another row it hands
/// only the index, and the renderer reads its item and selection from the kit's model. The renderer tells
/// taps from touches and clicks, counts quick successive taps, selects through the model, reports a long
/// press, and forgets a pending tap when the list begins to scroll.
class ItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged REQUIRED)
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged REQUIRED)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged REQUIRED)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    /// The list view that made the renderer; null outside a list.
    Q_PROPERTY(QQuickItem* list READ list NOTIFY listChanged)

public:
    static constexpr Clock::Duration LONG_PRESS = 250ms;
    /// Taps closer than this in time and place count as one double tap, or more.
    static constexpr Clock::Duration MULTI_TAP_INTERVAL = 400ms;
    static constexpr qreal MULTI_TAP_DISTANCE = 20;

    explicit ItemRenderer(QQuickItem* parent = nullptr);
    ~ItemRenderer() override;

    int index() const { return _index; }
    void setIndex(int index);
    const QVariant& item() const { return _item; }
    /// A new item forgets the pending tap: the renderer shows another row now.
    void setItem(const QVariant& item);
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    bool isPressed() const { return _trackedPoint >= 0; }
    QQuickItem* list() const { return _list; }
    /// The list's model; null when it is none of the kit's.
    ItemListModel* model() const;

    /// The tap count of the last tap on any renderer: 1 for a single tap, 2 for a double tap.
    static int lastTapCount();

signals:
    void indexChanged();
    void itemChanged();
    void selectedChanged();
    void pressedChanged();
    void listChanged();
    /// A tap ended on the renderer. The model's selection follows it.
    void triggered(int tapCount);
    void longPressed();

protected:
    /// The finger or the button rested on the renderer for `LONG_PRESS`. By default says so.
    virtual void onLongPress() { emit longPressed(); }
    /// The list began to scroll; the pending tap is forgotten already.
    virtual void onListScrollStart() {}
    /// Whether a touch or click that begins there is the renderer's to track. By default anywhere in it.
    virtual bool acceptsPressAt(QPointF scenePosition) const;
    /// Whether a touch or click that ends there taps the renderer. By default anywhere in it.
    virtual bool isTapAt(QPointF scenePosition) const;
    /// The touch or click under way moved; `pressScenePosition` tells where it is now.
    virtual void onPressMove() {}
    /// Forgets the touch or click under way, so that its end taps nothing.
    void cancelPress();
    /// Keeps the touch or click under way, but it will not make a long press any more.
    void cancelLongPress() { _longPress.stop(); }
    /// Where the touch or click under way is, in the scene; none when there is none.
    std::optional<QPointF> pressScenePosition() const;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private slots:
    void listScrollStarted();

private:
    void press(int pointId, QPointF scenePosition);
    void release(int pointId, QPointF scenePosition);
    void findList();

    int _index = -1;
    QVariant _item;
    bool _selected = false;
    QPointer<QQuickItem> _list;
    int _trackedPoint = -1;
    QPointF _pressPosition;
    Timer _longPress;
};
