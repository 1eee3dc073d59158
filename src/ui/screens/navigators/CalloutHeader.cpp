/*
 * Holds the title and the Back button's visibility for the QML view, and serves its icons, labels
 * and paddings. Both setters ignore an unchanged value; otherwise they emit their own notify
 * signal and then call `invalidateSize`, since the change may alter the space the bar needs.
 * Icons, labels and paddings are looked up at each call, though their properties are constant for
 * the view.
 */
#include "ui/screens/navigators/CalloutHeader.h"

#include "core/Resource.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

// The colour is read once, so a header keeps it for life. QColor ignores the alpha of a QRgb,
// which makes the background opaque.
CalloutHeader::CalloutHeader(QQuickItem* parent)
    : AutoSizingControl(KIND, moduleFile("Kestrova.Screens.Navigators", "CalloutHeaderView.qml"), parent)
    , _background(QRgb(Resource::color(BACKGROUND_COLOR)))
{}

void CalloutHeader::setTitle(const QString& title)
{
    if (_title == title)
        return;
    _title = title;
    emit titleChanged();
    invalidateSize();
}

void CalloutHeader::setBackButtonVisible(bool visible)
{
    if (_isBackButtonVisible == visible)
        return;
    _isBackButtonVisible = visible;
    emit backButtonVisibleChanged();
    invalidateSize();
}

QString CalloutHeader::backIcon() const
{
    return ThemeImages::address("callout_header_icon_back_up");
}

QString CalloutHeader::backIconDown() const
{
    return ThemeImages::address("callout_header_icon_back_down");
}

QString CalloutHeader::closeIcon() const
{
    return ThemeImages::address("callout_header_icon_close_up");
}

QString CalloutHeader::closeIconDown() const
{
    return ThemeImages::address("callout_header_icon_close_down");
}

QString CalloutHeader::backLabel() const
{
    return Resource::string("dialog_button_back");
}

QString CalloutHeader::closeLabel() const
{
    return Resource::string("popup_button_close");
}

qreal CalloutHeader::paddingTop() const
{
    return Theme::paddingCalloutHeader().top();
}

qreal CalloutHeader::paddingBottom() const
{
    return Theme::paddingCalloutHeader().bottom();
}

qreal CalloutHeader::paddingLeft() const
{
    return Theme::paddingCalloutHeader().left();
}

qreal CalloutHeader::paddingRight() const
{
    return Theme::paddingCalloutHeader().right();
}

qreal CalloutHeader::gap() const
{
    return Theme::paddingCalloutHeader().hgap();
}
