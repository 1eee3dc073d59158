/*
 * Keeps a text together with its translated form for the view, and puts a new tooltip into a
 * callout on request.
 */
#include "ui/controls/ToolTip.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/kit/Callout.h"

ToolTip::ToolTip(const QString& text, QQuickItem* parent)
    : AutoSizingControl("ToolTip", moduleFile("Kestrova.Controls", "ToolTipView.qml"), parent)
    , _textWidth(dip(320))
    , _inset(dip(35))
{
    setText(text);
}

Callout* ToolTip::show(const QString& textKey, QQuickItem* target)
{
    auto* toolTip = new ToolTip(Resource::string(textKey));
    Callout* callout = Callout::show(toolTip, target, Callout::ANY_SIDE, PopUpManager::Modality::Modal);
    if (!callout)
        delete toolTip;
    return callout;
}

void ToolTip::setText(const QString& text)
{
    // A null text equals an empty one, so the second test lets the constructor's first call
    // through even without text.
    if (_text == text && !_display.text.isNull())
        return;
    _text = text;
    _display = RichText::fromText(text);
    emit textChanged();
}
