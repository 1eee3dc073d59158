#include "ui/theme/DesktopScrollBar.h"

#include "core/Environment.h"
#include "core/Units.h"

#include <QWheelEvent>

#include <algorithm>

DesktopScrollBar::DesktopScrollBar(QQuickItem* list, bool vertical)
    : ViewItem("ScrollBar", moduleFile("Kestrova.Theme", "DesktopScrollBarView.qml"))
    , _list(list)
    , _vertical(vertical)
{
    setZ(1);
    const char* changes[] = {SIGNAL(contentYChanged()),      SIGNAL(contentXChanged()),
                             SIGNAL(contentHeightChanged()), SIGNAL(contentWidthChanged()),
                             SIGNAL(heightChanged()),        SIGNAL(widthChanged())};
    for (const char* change : changes)
        connect(list, change, this, SIGNAL(scrolled()));
    // Whether the bar stands is settled after the change that moved the list: the list may be in the
    // middle of laying itself out, which the bar's views must not disturb.
    connect(this, &DesktopScrollBar::scrolled, this, &DesktopScrollBar::updateShown, Qt::QueuedConnection);
    connect(list, &QQuickItem::widthChanged, this, &DesktopScrollBar::place);
    connect(list, &QQuickItem::heightChanged, this, &DesktopScrollBar::place);
    // The thumb's pixels follow the bar's own size.
    connect(this, &QQuickItem::widthChanged, this, &DesktopScrollBar::scrolled);
    connect(this, &QQuickItem::heightChanged, this, &DesktopScrollBar::scrolled);
    // The list no longer follows drags; the wheel moves it through the bar.
    list->setProperty("interactive", false);
    list->installEventFilter(this);
    // Added to the list once it is whole, so that it reaches the stage as a scroll bar. The list owns it
    // as well: an item does not delete its child items.
    setParent(list);
    setParentItem(list);
    place();
    _shown = visibleSize() < 1;
    setVisible(_shown);
}

void DesktopScrollBar::updateShown()
{
    const bool shown = visibleSize() < 1;
    if (shown == _shown)
        return;
    _shown = shown;
    setVisible(shown);
    emit shownChanged();
}

DesktopScrollBar* DesktopScrollBar::addVerticalScrollbars(QQuickItem* list)
{
    return add(list, true);
}

DesktopScrollBar* DesktopScrollBar::addHorizontalScrollbars(QQuickItem* list)
{
    return add(list, false);
}

DesktopScrollBar* DesktopScrollBar::add(QQuickItem* list, bool vertical)
{
    if (!list || !Environment::isDesktop())
        return nullptr;
    return new DesktopScrollBar(list, vertical);
}

double DesktopScrollBar::extent() const
{
    return _list ? (_vertical ? _list->height() : _list->width()) : 0;
}

double DesktopScrollBar::listValue(const char* vertical, const char* horizontal) const
{
    return _list ? _list->property(_vertical ? vertical : horizontal).toDouble() : 0;
}

double DesktopScrollBar::contentStart() const
{
    // The list's margins scroll with its content. (Its origin is left alone: a list view works it out from
    // its items, which it may be laying out just then.)
    return -listValue("topMargin", "leftMargin");
}

double DesktopScrollBar::contentExtent() const
{
    return listValue("contentHeight", "contentWidth") + listValue("topMargin", "leftMargin")
           + listValue("bottomMargin", "rightMargin");
}

double DesktopScrollBar::offset() const
{
    return listValue("contentY", "contentX") - contentStart();
}

void DesktopScrollBar::setOffset(double offset)
{
    const double end = std::max(0.0, contentExtent() - extent());
    if (_list)
        _list->setProperty(_vertical ? "contentY" : "contentX",
                           contentStart() + std::clamp(offset, 0.0, end));
}

double DesktopScrollBar::position() const
{
    const double whole = contentExtent();
    return whole > 0 ? std::clamp(offset() / whole, 0.0, 1.0) : 0;
}

double DesktopScrollBar::visibleSize() const
{
    const double whole = contentExtent();
    return whole > 0 ? std::clamp(extent() / whole, 0.0, 1.0) : 1;
}

void DesktopScrollBar::step(int steps)
{
    setOffset(offset() + steps * dip(STEP * 2));
}

void DesktopScrollBar::scrollTo(double position)
{
    setOffset(position * contentExtent());
}

void DesktopScrollBar::pressTrackAt(double fraction)
{
    scrollTo(fraction - visibleSize() / 2);
}

void DesktopScrollBar::dragThumb(double from, double pixels)
{
    scrollTo(from + pixels / std::max(1.0, thumbTravel()) * (1 - visibleSize()));
}

double DesktopScrollBar::thickness() const
{
    return _vertical ? width() : height();
}

double DesktopScrollBar::trackLength() const
{
    return std::max(0.0, (_vertical ? height() : width()) - 2 * thickness());
}

double DesktopScrollBar::thumbLength() const
{
    return std::max(thickness(), visibleSize() * trackLength());
}

double DesktopScrollBar::thumbTravel() const
{
    return std::max(0.0, trackLength() - thumbLength());
}

double DesktopScrollBar::thumbStart() const
{
    // Nothing to travel when the whole shows; the thumb then hides.
    const double hidden = 1 - visibleSize();
    return hidden > 0 ? position() / hidden * thumbTravel() : 0;
}

void DesktopScrollBar::place()
{
    if (!_list)
        return;
    const double thickness = dip(THICKNESS);
    if (_vertical) {
        setPosition({_list->width() - thickness, 0});
        setSize({thickness, _list->height()});
    } else {
        setPosition({0, _list->height() - thickness});
        setSize({_list->width(), thickness});
    }
}

bool DesktopScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _list && event->type() == QEvent::Wheel) {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        const int turn = _vertical ? delta.y() : (delta.x() != 0 ? delta.x() : delta.y());
        if (turn != 0) {
            // A notch is 120; towards the user scrolls towards the end.
            setOffset(offset() - turn / 120.0 * dip(STEP * 2));
            event->accept();
            return true;
        }
    }
    return ViewItem::eventFilter(watched, event);
}
