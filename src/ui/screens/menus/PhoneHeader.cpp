/*
 * Keeps the state that the phone header's QML view shows, and turns its taps into actions. Setters
 * and download signals change a field and then emit `drawn`, the one notify signal of the
 * changeable properties, so that the view reads them again; most also call `invalidateSize`.
 * Download progress is read from the shared DownloadQueue in the constructor and then followed by
 * signals until the first `loadComplete`. Taps go to the application root, to a one-time callback
 * or out through `back`.
 */
#include "ui/screens/menus/PhoneHeader.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "net/DownloadQueue.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

PhoneHeader::PhoneHeader(QQuickItem* parent)
    : AutoSizingControl("PhoneHeader", moduleFile("Kestrova.Screens.Menus", "PhoneHeaderView.qml"), parent)
{
    setHeight(dip(HEIGHT));
    // The downloads show until their first run ends; a new header comes with the next login.
    DownloadQueue* queue = DownloadQueue::instance();
    // A header made in the middle of a run has missed the signals so far, so the state is read
    // here once: 3 of 12 files give 0.25. A total of 0 gives 0 instead of a division by zero.
    _progressVisible = queue->isRunning();
    if (_progressVisible) {
        const ProgressState& files = queue->resourcesProgress();
        _progress = files.total > 0 ? double(files.loaded) / files.total : 0;
    }
    connect(queue, &DownloadQueue::progress, this, &PhoneHeader::onProgress);
    connect(queue, &DownloadQueue::loadComplete, this, &PhoneHeader::onLoadComplete);
}

PhoneHeader::~PhoneHeader() = default;

void PhoneHeader::setContent(const ContentPtr& content)
{
    ContentPtr shown = content;
    if (content) {
        if (ContentPtr about = content->actionContent())
            shown = about;
    }
    // Compared after the exchange above, so an action node followed by the very content it is
    // about counts as no change. A null content passes through and clears the title.
    if (_content == shown)
        return;
    _content = shown;
    updateTitle();
}

void PhoneHeader::setIsBackButtonVisible(bool visible)
{
    if (_backMode == visible)
        return;
    _backMode = visible;
    emit drawn();
    invalidateSize();
}

void PhoneHeader::setIsContextMode(bool contextMode)
{
    if (_contextMode == contextMode)
        return;
    _contextMode = contextMode;
    updateTitle();
}

void PhoneHeader::setBackButtonCallback(std::function<void()> callback)
{
    // Replaces a callback that still waits, without running it.
    _backCallback = std::move(callback);
}

void PhoneHeader::updateTitle()
{
    // Context mode empties only the title and leaves `_content` alone, so that leaving the mode
    // brings the title back without a new `setContent`.
    _title = _content && !_contextMode ? Resource::string(_content->title.value_or(QString())) : QString();
    emit drawn();
    invalidateSize();
}

QString PhoneHeader::navigationIcon() const
{
    return ThemeImages::address(_backMode ? "phone_header_back_arrow_up" : "phone_header_menu_up");
}

QString PhoneHeader::navigationIconDown() const
{
    return ThemeImages::address(_backMode ? "phone_header_back_arrow_down" : "phone_header_menu_down");
}

QString PhoneHeader::navigationName() const
{
    return Resource::string(_backMode ? "dialog_button_back" : "phone_header_menu");
}

QString PhoneHeader::searchName() const
{
    return Resource::string("button_search");
}

QString PhoneHeader::searchIcon() const
{
    return ThemeImages::address("phone_header_search_up");
}

QString PhoneHeader::searchIconDown() const
{
    return ThemeImages::address("phone_header_search_down");
}

qreal PhoneHeader::middleY() const
{
    const qreal bar = _progressVisible ? progressBarHeight() : 0;
    // The middle of the area between the status gap and the progress bar, measured from the top of
    // the header. With a height of 103, a gap of 20 and a bar of 15 it is (103 - 20 - 15) * 0.5 +
    // 20 = 54; without the bar, 61.5.
    return (height() - statusGap() - bar) * 0.5 + statusGap();
}

QColor PhoneHeader::backgroundColor() const
{
    return QColor::fromRgb(Resource::color("phone_header_background"));
}

qreal PhoneHeader::progressBarHeight() const
{
    return dip(15);
}

qreal PhoneHeader::progressFillHeight() const
{
    return dip(5);
}

qreal PhoneHeader::paddingTop() const
{
    return Theme::paddingPhoneHeader().top();
}

qreal PhoneHeader::paddingBottom() const
{
    return Theme::paddingPhoneHeader().bottom();
}

qreal PhoneHeader::paddingLeft() const
{
    return Theme::paddingPhoneHeader().left();
}

qreal PhoneHeader::paddingRight() const
{
    return Theme::paddingPhoneHeader().right();
}

qreal PhoneHeader::gap() const
{
    return Theme::paddingPhoneHeader().hgap();
}

qreal PhoneHeader::rowGap() const
{
    return dip(10);
}

qreal PhoneHeader::statusGap() const
{
    return Padding::ios7Gap();
}

void PhoneHeader::navigationTapped()
{
    // Menu mode does not look at the callback, so one that is set now waits until back mode is on
    // and the button is tapped.
    if (!_backMode) {
        if (ShellRoot* root = ShellRoot::instance())
            root->openMenu();
        return;
    }
    if (_backCallback) {
        // Once: the callback is gone before it runs, so that it may set another.
        const std::function<void()> callback = std::exchange(_backCallback, nullptr);
        callback();
        return;
    }
    emit back();
}

void PhoneHeader::searchTapped(QQuickItem* button)
{
    ShellRoot* root = ShellRoot::instance();
    if (!root)
        return;
    Delegation how;
    how.useCallout = true;
    how.calloutTarget = button;
    how.validateEditor = false;
    how.skipPhoneCheck = true;
    root->delegateContent(Content::createAction("search", QString("callout_header_search")), how);
}

void PhoneHeader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AutoSizingControl::geometryChange(newGeometry, oldGeometry);
    // `middleY` depends on the height and has `drawn` as its notify signal; without this the view
    // would keep the middle of the old height. The width plays no part in it.
    if (newGeometry.height() != oldGeometry.height())
        emit drawn();
}

void PhoneHeader::onProgress(const ProgressState& files)
{
    const bool wasVisible = _progressVisible;
    _progressVisible = true;
    _progress = files.total > 0 ? double(files.loaded) / files.total : 0;
    emit drawn();
    // The size is measured anew only when the bar appears; later steps just change the fill.
    if (!wasVisible)
        invalidateSize();
}

void PhoneHeader::onLoadComplete()
{
    // The null signal and slot cut both connections to the queue at once. Otherwise the progress
    // of a later run would reach `onProgress`, which shows the bar again.
    disconnect(DownloadQueue::instance(), nullptr, this, nullptr);
    _progressVisible = false;
    emit drawn();
    invalidateSize();
}
