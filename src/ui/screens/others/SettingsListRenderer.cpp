/*
 * Turns a row's item and state into the values that the QML view binds to. The constructor reads
 * both text formats once. After that commitData() asks the subclass for the text and the remove
 * button, commitState() picks the pressed or the plain look, and both announce the result through
 * the one signal drawn().
 */
#include "ui/screens/others/SettingsListRenderer.h"

#include "core/Resource.h"
#include "ui/common/TextFormats.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

SettingsListRenderer::SettingsListRenderer(QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Screens.Others", "SettingsListRendererView.qml"),
                         parent)
{
    // Both looks are kept from construction on, so font() and textColor() only choose by _down and
    // look nothing up while the row is drawn.
    const TextFormatLook up = TextFormats::look(FORMAT_UP);
    const TextFormatLook down = TextFormats::look(FORMAT_DOWN);
    _upFont = up.font;
    _upColor = up.color;
    _downFont = down.font;
    _downColor = down.color;
}

void SettingsListRenderer::commitData()
{
    // A row without an item shows nothing, neither a text nor a button.
    const bool hasItem = item().isValid() && !item().isNull();
    _text = hasItem ? textOf(item()) : QString();
    // The subclass is asked only about a real item, so neither textOf() nor isRemovable() gets an
    // invalid or null variant from here.
    _removable = hasItem && isRemovable(item());
    emit drawn();
}

void SettingsListRenderer::commitState()
{
    // Hover and selection share one look, whereas the check mark follows isSelected() alone: a row
    // under the pointer goes down without a check.
    _down = isHover() || isSelected();
    emit drawn();
}

void SettingsListRenderer::onViewMade()
{
    // The background is the row's touch target, so that the remove button above it keeps its own taps.
    if (auto* background = view()->findChild<QQuickItem*>("background")) {
        takeNoTouches(background);
        setTouchTarget(background);
    }
}

QString SettingsListRenderer::checkIcon() const
{
    return ThemeImages::address(CHECK_TEXTURE);
}

QString SettingsListRenderer::removeIcon() const
{
    return ThemeImages::address(REMOVE_TEXTURE_UP);
}

QString SettingsListRenderer::removeIconDown() const
{
    return ThemeImages::address(REMOVE_TEXTURE_DOWN);
}

QString SettingsListRenderer::removeName() const
{
    return Resource::string("dialog_title_verify_delete_user");
}

qreal SettingsListRenderer::paddingTop() const
{
    return Theme::paddingCalloutListRenderer().top();
}

qreal SettingsListRenderer::paddingBottom() const
{
    return Theme::paddingCalloutListRenderer().bottom();
}

qreal SettingsListRenderer::paddingLeft() const
{
    return Theme::paddingCalloutListRenderer().left();
}

qreal SettingsListRenderer::paddingRight() const
{
    return Theme::paddingCalloutListRenderer().right();
}

qreal SettingsListRenderer::gap() const
{
    return Theme::paddingCalloutListRenderer().hgap();
}
