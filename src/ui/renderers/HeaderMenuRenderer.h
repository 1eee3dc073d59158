#pragma once

#include "ui/kit/DropTarget.h"
#include "ui/kit/Tween.h"
#include "ui/renderers/MenuRenderer.h"

#include <QPointer>

class MenuListModel;

/// An entry of the header menu bar of tablets and desktops: the picture above the title, at the
/// button's natural size, shown selected while pressed or selected. The entry selected last anchors the
/// callout that the bar opens for it. Two entries do more: the favourites entry takes contents dragged
/// out of the lists (and its picture pulses while one is dragged), and the update entry's picture turns
/// while the downloads run.
class HeaderMenuRenderer : public MenuRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal iconRotation READ iconRotation NOTIFY iconChanged)
    Q_PROPERTY(qreal iconOpacity READ iconOpacity NOTIFY iconChanged)

public:
    /// The events of the favourites entry, which the owning list's model announces.
    static constexpr auto EVENT_ENTER = "enter";
    static constexpr auto EVENT_DROP = "drop";
    static constexpr auto EVENT_EXIT = "exit";

    static constexpr Clock::Duration SPIN_TURN = 1s;
    static constexpr Clock::Duration PULSE_HALF = 350ms;
    static constexpr double PULSE_OPACITY = 0.25;

    explicit HeaderMenuRenderer(QQuickItem* parent = nullptr);
    ~HeaderMenuRenderer() override;

    /// The entry selected last; it stays after its selection ends. Null once it is gone.
    static HeaderMenuRenderer* selectedInstance();

    qreal iconRotation() const { return _iconRotation; }
    qreal iconOpacity() const { return _iconOpacity; }
    bool iconIsAnimating() const { return _spinning; }
    /// Whether the pulse of a drag runs on the picture.
    bool iconIsPulsing() const { return _pulsing; }

signals:
    void iconChanged();

protected:
    void commitData() override;
    void commitState() override;

private:
    /// Takes a dragged content that is no favourite yet.
    class FavoritesTarget : public DropTarget
    {
    public:
        explicit FavoritesTarget(HeaderMenuRenderer* owner);
        std::optional<QString> acceptedFormatFor(const DragData& data) const override;
        bool active = false;
    };

    bool isAction(const char* name) const;
    MenuListModel* menuModel() const;
    void listenToDownloads(bool listen);
    void stopIcon();
    void spin();
    void pulse(bool fading);
    void setIcon(qreal rotation, qreal opacity);

    FavoritesTarget* _favorites;
    Tween _tween;
    bool _listensToDownloads = false;
    bool _spinning = false;
    bool _pulsing = false;
    qreal _iconRotation = 0;
    qreal _iconOpacity = 1;
};
