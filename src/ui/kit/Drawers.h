#pragma once

#include "ui/kit/Tween.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class ModalOverlay;
Q_MOC_INCLUDE("ui/kit/ModalOverlay.h")

/// A content with a drawer on its top and one on its left. A docked drawer always shows beside the
/// content; one that is not slides over it when opened, by a call or by a swipe from the content's edge,
/// over an overlay that closes it when tapped. A swipe back closes it.
class Drawers : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem* topDrawer READ topDrawer WRITE setTopDrawer NOTIFY topDrawerChanged)
    Q_PROPERTY(QQuickItem* leftDrawer READ leftDrawer WRITE setLeftDrawer NOTIFY leftDrawerChanged)
    Q_PROPERTY(bool isTopDrawerDocked READ isTopDrawerDocked WRITE setTopDrawerDocked NOTIFY topDrawerChanged)
    Q_PROPERTY(
        bool isLeftDrawerDocked READ isLeftDrawerDocked WRITE setLeftDrawerDocked NOTIFY leftDrawerChanged)
    Q_PROPERTY(bool isTopDrawerOpen READ isTopDrawerOpen NOTIFY topDrawerOpenChanged)
    Q_PROPERTY(bool isLeftDrawerOpen READ isLeftDrawerOpen NOTIFY leftDrawerOpenChanged)
    /// How far from the content's edge a swipe that opens a drawer may begin.
    Q_PROPERTY(qreal edgeSize READ edgeSize WRITE setEdgeSize NOTIFY edgeSizeChanged)
    Q_PROPERTY(ModalOverlay* overlay READ overlay CONSTANT)

public:
    enum class Edge {
        Top,
        Left,
    };
    Q_ENUM(Edge)

    explicit Drawers(QQuickItem* parent = nullptr);
    ~Drawers() override;

    // The items become the container's children.
    QQuickItem* content() const { return _content; }
    void setContent(QQuickItem* content);
    QQuickItem* topDrawer() const { return _top.item; }
    void setTopDrawer(QQuickItem* drawer);
    QQuickItem* leftDrawer() const { return _left.item; }
    void setLeftDrawer(QQuickItem* drawer);
    bool isTopDrawerDocked() const { return _top.isDocked; }
    void setTopDrawerDocked(bool docked);
    bool isLeftDrawerDocked() const { return _left.isDocked; }
    void setLeftDrawerDocked(bool docked);
    /// A docked drawer counts as open.
    bool isTopDrawerOpen() const { return _top.item && (_top.isDocked || _top.isOpen); }
    bool isLeftDrawerOpen() const { return _left.item && (_left.isDocked || _left.isOpen); }
    qreal edgeSize() const { return _edgeSize; }
    void setEdgeSize(qreal size);
    ModalOverlay* overlay() const { return _overlay; }

    /// Slides the drawer open or closed; nothing for a docked drawer or none.
    Q_INVOKABLE void openDrawer(Drawers::Edge edge);
    Q_INVOKABLE void closeDrawer(Drawers::Edge edge);
    Q_INVOKABLE void toggleDrawer(Drawers::Edge edge);
    Q_INVOKABLE bool isDrawerOpen(Drawers::Edge edge) const;
    /// Whether a drawer slides now.
    Q_INVOKABLE bool isMoving() const;

signals:
    void contentChanged();
    void topDrawerChanged();
    void leftDrawerChanged();
    void topDrawerOpenChanged();
    void leftDrawerOpenChanged();
    void edgeSizeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;

private:
    struct Drawer
    {
        QPointer<QQuickItem> item;
        bool isDocked = false;
        bool isOpen = false;
        /// 0 closed, 1 open.
        double openness = 0;
        Tween tween;
    };

    /// A swipe that may become a drawer's drag.
    struct Swipe
    {
        Edge edge = Edge::Left;
        int pointId = -1;
        QPointF start;
        double startOpenness = 0;
        bool isDragging = false;
    };

    Drawer& drawer(Edge edge) { return edge == Edge::Top ? _top : _left; }
    const Drawer& drawer(Edge edge) const { return edge == Edge::Top ? _top : _left; }
    void setDrawer(Edge edge, QQuickItem* item);
    void slide(Edge edge, bool open);
    void setOpen(Edge edge, bool open);
    void relayout();
    /// True when the event is the container's now, and no child's.
    bool handlePointer(QPointerEvent* event);
    std::optional<Edge> swipeEdgeAt(QPointF position) const;

    QPointer<QQuickItem> _content;
    Drawer _top;
    Drawer _left;
    ModalOverlay* _overlay;
    qreal _edgeSize = 24;
    std::optional<Swipe> _swipe;
};
