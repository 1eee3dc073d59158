/*
 * Shows a resource text in a modeless callout and closes it by a timer, which starts when the tool
 * tip reaches the stage.
 */
#include "ui/controls/FormToolTip.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/kit/Callout.h"

FormToolTip::FormToolTip(const QString& text)
    : AutoSizingControl("FormToolTip", moduleFile("Kestrova.Controls", "FormToolTipView.qml"))
    , _text(text)
    , _inset(dip2(40, 20))
{}

FormToolTip* FormToolTip::create(const QString& textKey, QQuickItem* origin)
{
    auto* toolTip = new FormToolTip(Resource::string(textKey));
    toolTip->_callout = Callout::show(toolTip, origin, Callout::ANY_SIDE, PopUpManager::Modality::Modeless);
    // Without a callout nothing owns the tool tip, so it is deleted here.
    if (!toolTip->_callout) {
        delete toolTip;
        return nullptr;
    }
    return toolTip;
}

void FormToolTip::setText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    emit textChanged();
}

void FormToolTip::onReachedStage()
{
    AutoSizingControl::onReachedStage();
    // The callout owns the tool tip: closing it deletes both, and with them this timer.
    _removal.start(SHOWN_FOR, [this] {
        // The guarded pointer reads null once the callout is gone, and one already closed is left
        // alone.
        if (_callout && _callout->isOpen())
            _callout->close(true);
    });
}
