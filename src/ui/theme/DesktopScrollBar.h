#pragma once

#include "ui/kit/ViewItem.h"

#include <QPointer>

/// The permanent scroll bar of lists on desktops: step buttons at both ends and a thumb on a track,
/// driven by the mouse. A list that has one scrolls by its bars and by the wheel, not by dragging. The
/// bar stands while the list holds more than it shows, and hides while the whole shows.
class DesktopScrollBar : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use DesktopScrollBar.addVerticalScrollbars")
    Q_PROPERTY(bool vertical READ isVertical CONSTANT)
    /// Where the visible part begins and how much of the whole it is, each from 0 to 1.
    Q_PROPERTY(double position READ position NOTIFY scrolled)
    Q_PROPERTY(double visibleSize READ visibleSize NOTIFY scrolled)
    /// The list holds more than it shows: only then does the bar stand, with its step buttons.
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    /// Across the bar: the square of each step button, in pixels.
    Q_PROPERTY(double thickness READ thickness NOTIFY scrolled)
    /// The thumb on the track between the step buttons: where it begins, from the track's start, and how
    /// long it is, in pixels.
    Q_PROPERTY(double thumbStart READ thumbStart NOTIFY scrolled)
    Q_PROPERTY(double thumbLength READ thumbLength NOTIFY scrolled)
    /// The step buttons' names to accessibility: arrows, which read alike in every language.
    Q_PROPERTY(QString decrementName READ decrementName CONSTANT)
    Q_PROPERTY(QString incrementName READ incrementName CONSTANT)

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
    QString decrementName() const { return _vertical ? QStringLiteral("▲") : QStringLiteral("◀"); }
    QString incrementName() const { return _vertical ? QStringLiteral("▼") : QStringLiteral("▶"); }
    double position() const;
    double visibleSize() const;
    bool isShown() const { return _shown; }
    double thickness() const;
    double thumbStart() const;
    double thumbLength() const;

    /// Moves the list by `steps` steps towards its end (negative: towards its start).
    Q_INVOKABLE void step(int steps);
    /// Moves the list so that its visible part begins at `position` of the whole.
    Q_INVOKABLE void scrollTo(double position);
    /// A press on the track at `fraction` of its length centres the visible part there.
    Q_INVOKABLE void pressTrackAt(double fraction);
    /// Follows the thumb dragged by `pixels` from where the list began at `from`.
    Q_INVOKABLE void dragThumb(double from, double pixels);

signals:
    void scrolled();
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopScrollBar(QQuickItem* list, bool vertical);

    static DesktopScrollBar* add(QQuickItem* list, bool vertical);
    /// The list's property of that name for this bar's direction.
    double listValue(const char* vertical, const char* horizontal) const;
    double extent() const;
    /// Where the list's content, with its margins, begins, and how long it is.
    double contentStart() const;
    double contentExtent() const;
    double offset() const;
    void setOffset(double offset);
    void place();
    void updateShown();
    /// The track's length between the step buttons, and how far the thumb can travel on it.
    double trackLength() const;
    double thumbTravel() const;

    QPointer<QQuickItem> _list;
    bool _vertical;
    bool _shown = false;
};
