/*
 * Fills the style registry with one plain look for the kit's controls and then with variations on
 * it. Each variation starts as a copy of a finished look and changes only what differs, so an edit
 * to box() reaches nearly all of them.
 */
#include "ui/SampleTheme.h"

#include "ui/kit/StyleRegistry.h"

namespace SampleTheme {

namespace {

// The common base: dark text on white with a thin border. Callers get their own copy to change.
Look box()
{
    Look look;
    look.background = PAPER;
    look.backgroundDown = MIST;
    look.backgroundChecked = MIST;
    look.backgroundDisabled = MIST;
    look.text = INK;
    look.textDown = INK;
    look.textChecked = INK;
    look.textDisabled = LINE;
    look.accent = ACCENT;
    look.border = LINE;
    look.focus = ACCENT;
    look.borderWidth = 1;
    look.radius = 6;
    look.font.setPixelSize(16);
    look.paddingTop = look.paddingBottom = 8;
    look.paddingLeft = look.paddingRight = 14;
    look.spacing = 8;
    look.minHeight = 40;
    look.partSize = 20;
    return look;
}

} // namespace

void fill()
{
    StyleRegistry& registry = StyleRegistry::instance();
    // Drops whatever looks were set before, so a repeated fill() starts afresh.
    registry.clear();
    // Gives these kinds the base look first; the kinds set again further down must come after this
    // loop to keep their own.
    for (const QString& kind :
         {StyleRegistry::BUTTON, StyleRegistry::TOGGLE_BUTTON, StyleRegistry::CHECK, StyleRegistry::RADIO,
          StyleRegistry::SLIDER, StyleRegistry::TEXT_INPUT, StyleRegistry::LABEL, StyleRegistry::PICKER_LIST,
          StyleRegistry::SCROLL_CONTAINER, StyleRegistry::PROGRESS_BAR, StyleRegistry::PAGE_INDICATOR})
        registry.setLook(kind, {}, box());

    Look primary = box();
    primary.background = ACCENT;
    primary.backgroundDown = ACCENT_DOWN;
    // Light text, since the button is filled with the accent; for the same reason the focus colour
    // becomes INK, as an accent ring would not stand out.
    primary.text = primary.textDown = PAPER;
    primary.border = Qt::transparent;
    primary.focus = INK;
    registry.setLook(StyleRegistry::BUTTON, "primary", primary);

    Look toggle = box();
    toggle.backgroundChecked = ACCENT;
    toggle.textChecked = PAPER;
    registry.setLook(StyleRegistry::TOGGLE_BUTTON, {}, toggle);

    Look label = box();
    label.background = Qt::transparent;
    label.paddingLeft = label.paddingRight = label.paddingTop = label.paddingBottom = 0;
    registry.setLook(StyleRegistry::LABEL, {}, label);

    Look slider = box();
    slider.background = MIST;
    slider.backgroundChecked = PAPER;
    registry.setLook(StyleRegistry::SLIDER, {}, slider);
    Look progress = box();
    progress.background = MIST;
    progress.partSize = 8;
    progress.minWidth = 200;
    // Lifts the base's minimum height of 40, so the bar can be as thin as its part size of 8.
    progress.minHeight = 0;
    progress.setPadding(0);
    registry.setLook(StyleRegistry::PROGRESS_BAR, {}, progress);
    Look dots = box();
    dots.background = LINE;
    dots.backgroundChecked = ACCENT;
    dots.partSize = 10;
    dots.minHeight = 0;
    registry.setLook(StyleRegistry::PAGE_INDICATOR, {}, dots);

    Look callout = box();
    callout.partSize = 12;
    callout.setPadding(16);
    callout.spacing = 8;
    registry.setLook(StyleRegistry::CALLOUT, {}, callout);

    Look veil;
    // Black at an alpha of 0x66, 102 of 255, so 40 percent opaque.
    veil.background = QColor(0, 0, 0, 0x66);
    registry.setLook(StyleRegistry::MODAL_OVERLAY, {}, veil);

    // The common controls: drop buttons as toggles, link texts as labels whose link buttons draw nothing,
    // the rows of callout lists light when chosen.
    registry.setLook("DropButton", {}, toggle);
    // Copied from the finished label, so it also has the transparent background and no padding.
    Look linkText = label;
    linkText.font.setPixelSize(15);
    registry.setLook("LinkTextField", {}, linkText);
    // A bare Look instead of box(), which would bring the white background and border of ordinary
    // buttons.
    registry.setLook(StyleRegistry::BUTTON, "linkTextFieldButton", Look());
    // Starts from box(), not from toggle, so a chosen row turns MIST and keeps its dark text
    // instead of becoming white on the accent.
    Look row = box();
    row.radius = 0;
    row.border = Qt::transparent;
    row.backgroundChecked = MIST;
    registry.setLook(StyleRegistry::TOGGLE_BUTTON, "calloutListButton", row);
}

} // namespace SampleTheme
