/*
 * Both looks are fetched once, at construction, and the drawing pass then picks between them:
 * commitData sets the text, commitState the look. Each emits the one signal that the view's
 * changing bindings share, so either makes them all read again.
 */
#include "ui/common/PickerListRenderer.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/common/TextFormats.h"
#include "ui/kit/ViewItem.h"

PickerListRenderer::PickerListRenderer(QQuickItem* parent)
    : PickerListRenderer(PADDING, PADDING, parent)
{}

PickerListRenderer::PickerListRenderer(double verticalPadding, double horizontalPadding, QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Common", "PickerListRendererView.qml"), parent)
    , _padding(dip(horizontalPadding))
    , _verticalPadding(dip(verticalPadding))
{
    const TextFormatLook up = TextFormats::look(FORMAT_UP);
    const TextFormatLook down = TextFormats::look(FORMAT_DOWN);
    _upFont = up.font;
    _upColor = up.color;
    _downFont = down.font;
    _downColor = down.color;
}

void PickerListRenderer::commitData()
{
    // A row without an item shows no text, rather than a word for nothing.
    setText(item().isValid() && !item().isNull() ? item().toString() : QString());
}

void PickerListRenderer::setText(const QString& text)
{
    _text = text;
    emit drawn();
}

void PickerListRenderer::commitState()
{
    _down = isHover() || isSelected();
    emit drawn();
}

void PickerListRenderer::onViewMade()
{
    // A tap counts when the topmost item that takes touches is the row itself; a control of the
    // view lying there would win instead.
    takeNoTouches(view());
}
