#pragma once

#include "ui/kit/PopUpManager.h"
#include "ui/kit/ViewItem.h"

#include <QPointer>
#include <QQuickWindow>

/// A bubble that points with an arrow at the control it belongs to, its origin. It holds one content,
/// takes the side of the origin where it fits, in the order of `Side`, keeps within the stage, and closes
/// when a touch begins or ends outside it, unless told not to. Its view draws the bubble.
class Callout : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem* origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(Sides supportedSides READ supportedSides WRITE setSupportedSides NOTIFY supportedSidesChanged)
    Q_PROPERTY(Side side READ side NOTIFY layoutChanged)
    /// The box that holds the content, in the callout's frame; the arrow lies outside it.
    Q_PROPERTY(QRectF box READ box NOTIFY layoutChanged)
    /// Where along the box's edge the arrow points, from the box's left or top.
    Q_PROPERTY(qreal arrowPosition READ arrowPosition NOTIFY layoutChanged)
    Q_PROPERTY(bool closesOnTouchBeganOutside READ closesOnTouchBeganOutside WRITE
                   setClosesOnTouchBeganOutside NOTIFY closingChanged)
    Q_PROPERTY(bool closesOnTouchEndedOutside READ closesOnTouchEndedOutside WRITE
                   setClosesOnTouchEndedOutside NOTIFY closingChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    /// Where the callout lies, seen from its origin.
    enum class Side {
        Below = 0x1,
        Above = 0x2,
        Right = 0x4,
        Left = 0x8,
    };
    Q_ENUM(Side)
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)
    static constexpr Sides ANY_SIDE = Sides(0xf);

    /// Where a callout lies and how it points, in the pop-up layer's frame.
    struct Placement
    {
        Side side = Side::Below;
        QRectF geometry;
        /// In the callout's frame.
        QRectF box;
        qreal arrowPosition = 0;
    };

    /// The rule of placing: `box` is the size of the box with its content, `arrow` how far the arrow
    /// reaches out of it, `margin` the distance kept from the stage's edges, `corner` the box's radius.
    static Placement place(QSizeF box, const QRectF& origin, const QRectF& stage, Sides sides, qreal arrow,
                           qreal margin, qreal corner);

    explicit Callout(QQuickItem* parent = nullptr);
    ~Callout() override;

    /// Shows `content` in a new callout at `origin` on the current stage. None when there is no stage.
    static Callout* show(QQuickItem* content, QQuickItem* origin, Sides sides = ANY_SIDE,
                         PopUpManager::Modality modality = PopUpManager::Modality::Modeless);

    QQuickItem* content() const { return _content; }
    /// The callout owns its content.
    void setContent(QQuickItem* content);
    QQuickItem* origin() const { return _origin; }
    void setOrigin(QQuickItem* origin);
    Sides supportedSides() const { return _supportedSides; }
    void setSupportedSides(Sides sides);
    Side side() const { return _placement.side; }
    QRectF box() const { return _placement.box; }
    qreal arrowPosition() const { return _placement.arrowPosition; }
    bool closesOnTouchBeganOutside() const { return _closesOnTouchBeganOutside; }
    void setClosesOnTouchBeganOutside(bool closes);
    bool closesOnTouchEndedOutside() const { return _closesOnTouchEndedOutside; }
    void setClosesOnTouchEndedOutside(bool closes);
    bool isOpen() const { return _isOpen; }

    /// Adds the callout to the current stage's pop-ups.
    Q_INVOKABLE void open(PopUpManager::Modality modality = PopUpManager::Modality::Modeless);
    /// Takes it off the stage; `dispose` deletes it, with its content.
    Q_INVOKABLE void close(bool dispose = true);

signals:
    void contentChanged();
    void originChanged();
    void supportedSidesChanged();
    void layoutChanged();
    void closingChanged();
    void isOpenChanged();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onReachedStage() override;

private:
    void relayout();
    void watchWindow(bool watch);

    QPointer<QQuickItem> _content;
    QPointer<QQuickItem> _origin;
    Sides _supportedSides = ANY_SIDE;
    Placement _placement;
    bool _closesOnTouchBeganOutside = true;
    bool _closesOnTouchEndedOutside = true;
    /// The touch under way has carried a drag, so its end drops something rather than taps outside.
    bool _touchDragged = false;
    bool _isOpen = false;
    QPointer<QQuickWindow> _watchedWindow;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Callout::Sides)
