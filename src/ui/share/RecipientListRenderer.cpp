/*
 * Draws one suggested address and measures the row around it. The constructor resolves the fonts
 * and colours of both states once; later commits only change the text or the pressed flag and emit
 * one shared signal, on which the view reads its values again. Changes in the label or the icon
 * invalidate the size, which measure then works out from the paddings and both parts.
 */
#include "ui/share/RecipientListRenderer.h"

#include "core/Units.h"
#include "ui/common/TextFormats.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

RecipientListRenderer::Row RecipientListRenderer::Row::of(QString buttonStyleName, QString formatUp,
                                                          QString formatDown, const Padding& padding,
                                                          bool wraps)
{
    // The paddings are copied out as plain numbers because the header only declares Padding and so
    // cannot hold one by value.
    Row row;
    row.buttonStyleName = std::move(buttonStyleName);
    row.formatUp = std::move(formatUp);
    row.formatDown = std::move(formatDown);
    row.top = padding.top();
    row.bottom = padding.bottom();
    row.left = padding.left();
    row.right = padding.right();
    row.gap = padding.hgap();
    row.wraps = wraps;
    return row;
}

RecipientListRenderer::RecipientListRenderer(QQuickItem* parent)
    : RecipientListRenderer(Row::of(Theme::STYLE_CALLOUT_LIST_BUTTON, "callout_list_button_up",
                                    "callout_list_button_down", Theme::paddingCalloutListRenderer(), true),
                            parent)
{}

RecipientListRenderer::RecipientListRenderer(Row row, QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Share", "RecipientListRendererView.qml"), parent)
    , _row(std::move(row))
{
    // Reads the member, since the parameter was moved from in the initialiser list.
    const TextFormatLook up = TextFormats::look(_row.formatUp);
    const TextFormatLook down = TextFormats::look(_row.formatDown);
    _upFont = up.font;
    _upColor = up.color;
    _downFont = down.font;
    _downColor = down.color;
}

QString RecipientListRenderer::icon() const
{
    return ThemeImages::address(ICON);
}

void RecipientListRenderer::onViewMade()
{
    // The row answers as one, though it draws itself with a button.
    takeNoTouches(view());
    _label = view()->findChild<QQuickItem*>("label");
    _icon = view()->findChild<QQuickItem*>("icon");
    // Either part may be missing from the view; it is then skipped here, and measure keeps the
    // present size.
    for (QQuickItem* part : {_label.data(), _icon.data()}) {
        if (!part)
            continue;
        connect(part, &QQuickItem::implicitWidthChanged, this, [this] { invalidate(Part::Size); });
        connect(part, &QQuickItem::heightChanged, this, [this] { invalidate(Part::Size); });
    }
}

void RecipientListRenderer::commitData()
{
    // A row without a value shows an empty text.
    _text = item().isValid() && !item().isNull() ? item().toString() : QString();
    emit drawn();
}

void RecipientListRenderer::commitState()
{
    _down = isHover() || isSelected();
    emit drawn();
}

QSizeF RecipientListRenderer::measure(bool needsWidth, bool needsHeight)
{
    if (!_label || !_icon)
        return size();
    QSizeF measured = size();
    // Only the requested sides change. With paddings of 10, an address 200 wide, a gap of 8 and an
    // icon of 24, the width is 252. The implicit width is used, so wrapping does not feed back
    // into it.
    if (needsWidth)
        measured.setWidth(_row.left + _label->implicitWidth() + _row.gap + _icon->width() + _row.right);
    if (needsHeight)
        measured.setHeight(_row.top + std::max(_label->height(), _icon->height()) + _row.bottom);
    return measured;
}
