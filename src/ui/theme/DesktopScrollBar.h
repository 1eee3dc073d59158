#pragma once

#include "ui/kit/ViewItem.h"

#include <QPointer>

/// The permanent scroll bar of lists on desktops: step buttons at both ends and a thumb on a track,
/// driven by the mouse. A list that has one scrolls by its bars and by the wheel, not by dragging.
class DesktopScrollBar : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use DesktopScrollBar.addVerticalScrollbars")
    Q_PROPERTY(bool vertical READ isVertical CONSTANT)
    /// Where the visible part begins and how much of the whole it is, each from 0 to 1.
    Q_PROPERTY(double position READ position NOTIFY scrolled)
    Q_PROPERTY(double visibleSize READ visibleSize NOTIFY scrolled)

public:
    /// How far a step button or a wheel notch moves the list, in pixels.
    static constexpr double STEP = 40;
    /// Across the bar, in design pixels.
    static constexpr double THICKNESS = 24;

    /// On desktops, gives `list` (a Flickable, ListView or GridView) a vertical bar; elsewhere, or for no
    /// list, does nothing. Answers the bar, if any.
    static DesktopScrollBar* addVerticalScrollbars(QQuickItem* list);
    static DesktopScrollBar* addHorizontalScrollbars(QQuickItem* list);

    bool isVertical() const { return _vertical; }
    double position() const;
    double visibleSize() const;

    /// Moves the list by `steps` steps towards its end (negative: towards its start).
    Q_INVOKABLE void step(int steps);
    /// Moves the list so that its visible part begins at `position` of the whole.
    Q_INVOKABLE void scrollTo(double position);
    /// Follows the thumb dragged by `pixels` from where the list began at `from`; the thumb can travel
    /// `travel` pixels.
    Q_INVOKABLE void dragThumb(double from, double pixels, double travel);

signals:
    void scrolled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopScrollBar(QQuickItem* list, bool vertical);

    static DesktopScrollBar* add(QQuickItem* list, bool vertical);
    double extent() const;
    double contentExtent() const;
    double offset() const;
    void setOffset(double offset);
    void place();

    QPointer<QQuickItem> _list;
    bool _vertical;
};
