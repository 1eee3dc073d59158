/*
 * Supplies the colours, pictures, label and paddings that the header's view binds to, read from
 * the resources and the share form's theme padding whenever they are asked for. Only the title
 * announces its changes. The other properties are declared constant, so a binding in the view does
 * not follow a theme that is built later.
 */
#include "ui/share/ShareHeader.h"

#include "core/Resource.h"
#include "ui/common/TextFormats.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

ShareHeader::ShareHeader(QQuickItem* parent)
    : ViewItem("ShareHeader", moduleFile("Kestrova.Share", "ShareHeaderView.qml"), parent)
{}

void ShareHeader::setTitle(const QString& title)
{
    // An equal title emits nothing, so bindings on the title are not evaluated again for no
    // change.
    if (_title == title)
        return;
    _title = title;
    emit titleChanged();
}

QColor ShareHeader::backgroundColor() const
{
    return QColor::fromRgb(Resource::color("share_header_background"));
}

QColor ShareHeader::titleColor() const
{
    return TextFormats::look("share_header_title").color;
}

QString ShareHeader::closeIcon() const
{
    return ThemeImages::address("share_header_icon_close_up", titleColor());
}

QString ShareHeader::closeIconDown() const
{
    return ThemeImages::address("share_header_icon_close_down", titleColor());
}

QString ShareHeader::closeLabel() const
{
    // Heard only through accessibility, in the user's language as the viewers' close button.
    return Resource::string("popup_button_close");
}

qreal ShareHeader::paddingTop() const
{
    return Theme::paddingShareForm().topIncGap();
}

qreal ShareHeader::paddingBottom() const
{
    return Theme::paddingShareForm().bottom();
}

qreal ShareHeader::paddingLeft() const
{
    return Theme::paddingShareForm().left();
}

qreal ShareHeader::paddingRight() const
{
    return Theme::paddingShareForm().right();
}

qreal ShareHeader::gap() const
{
    return Theme::paddingShareForm().hgap();
}
