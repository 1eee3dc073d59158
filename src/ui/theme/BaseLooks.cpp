// The base theme's looks: one for each control kind and style name that the base styles, whether or not a
// screen of the app shows such a control.

#include "core/Environment.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/ATheme.h"

namespace {

using Format = TextFormat ATheme::Formats::*;

/// A button of the base: its skins by state, their size, its label formats and its layout, in design pixels.
struct ButtonRow
{
    // Rows are filled by position, and neighbouring fields share a type, so the four skins, the
    // three formats or the six doubles can trade places without a compile error. Keep the field
    // order in step with the rows. An empty style stands for the plain button.
    QString style;
    const char* up;
    const char* down;
    const char* checked;
    const char* disabled;
    double width;
    double height;
    // Each format is a pointer to a member of ATheme::Formats, so the table names a format without
    // copying it. Null here marks a button without text, and the two fields below are then not
    // read.
    Format label;
    Format labelDown;
    // Must be set whenever label is set: the loop dereferences it without a check. Only labelDown
    // may be null beside a set label.
    Format labelDisabled;
    double paddingV;
    double paddingH;
    double gap;
    // A floor for both width and height; 0 leaves them as given. The 210 by 60 slider tracks need
    // 0 or a value up to 60, because 88, say, would raise their height from 60 to 88.
    double minimum;
};

/// A list item renderer of the base: its up skin and its skin while pressed or selected.
struct ItemRow
{
    // Held per row because the table mixes two kinds, plain and grouped renderers, whereas each
    // ButtonRow is registered under the one BUTTON kind.
    QString kind;
    QString style;
    const char* up;
    const char* selected;
    // False passes no disabled format on to setFormats, true passes the large disabled one.
    bool disabledLabel;
};

} // namespace

// Builds each look in a local Look and hands it over with setLook. The formats in _formats must be
// filled before the call, since their values are read here. The order inside matters too: the
// button table has to be registered first, because the blocks after it fetch some of its looks
// from the registry and dereference the result unchecked.
void ATheme::setBaseLooks()
{
    const Formats& f = _formats;
    const QColor white = QColor::fromRgb(PRIMARY_BACKGROUND_COLOR);

    // Sets minimum sizes only, so a look built with it has a lower bound and no upper one from
    // here. Callers pass design pixels and must not apply s() themselves, or the value would be
    // converted twice.
    const auto box = [&](double width, double height) {
        Look look;
        look.minWidth = s(width);
        look.minHeight = s(height);
        return look;
    };
    // The sides run clockwise from the top: top, right, bottom, left. All four are doubles, so a
    // swapped pair compiles and shows up only on screen.
    const auto pad = [&](Look& look, double top, double right, double bottom, double left) {
        look.paddingTop = s(top);
        look.paddingRight = s(right);
        look.paddingBottom = s(bottom);
        look.paddingLeft = s(left);
    };

    // Buttons: skins up / pressed / selected / disabled; size; labels up / pressed / disabled; padding
    // top and bottom, left and right; gap; minimum size.
    const ButtonRow buttons[] = {
        {{},
         "button-up-skin",
         "button-down-skin",
         "button-selected-up-skin",
         "button-disabled-skin",
         60,
         60,
         &Formats::darkUI,
         nullptr,
         &Formats::darkUIDisabled,
         8,
         16,
         12,
         60},
        {VARIANT_CALL_TO_ACTION_BUTTON, "button-call-to-action-up-skin", "button-call-to-action-down-skin",
         nullptr, "button-disabled-skin", 60, 60, &Formats::darkUI, nullptr, &Formats::darkUIDisabled, 8, 16,
         12, 60},
        {VARIANT_DANGER_BUTTON, "button-danger-up-skin", "button-danger-down-skin", nullptr,
         "button-disabled-skin", 60, 60, &Formats::darkUI, nullptr, &Formats::darkUIDisabled, 8, 16, 12, 60},
        {VARIANT_BACK_BUTTON, "button-back-up-skin", "button-back-down-skin", nullptr,
         "button-back-disabled-skin", 60, 60, &Formats::darkUI, nullptr, &Formats::darkUIDisabled, 8, 16, 12,
         60},
        {VARIANT_FORWARD_BUTTON, "button-forward-up-skin", "button-forward-down-skin", nullptr,
         "button-forward-disabled-skin", 60, 60, &Formats::darkUI, nullptr, &Formats::darkUIDisabled, 8, 16,
         12, 60},
        {VARIANT_QUIET_BUTTON, nullptr, "button-down-skin", "button-selected-up-skin", nullptr, 60, 60,
         &Formats::lightUI, &Formats::darkUI, &Formats::lightUIDisabled, 8, 16, 12, 60},
        {VARIANT_BUTTON_GROUP_BUTTON, "button-up-skin", "button-down-skin", "button-selected-up-skin",
         "button-disabled-skin", 76, 76, &Formats::largeUIDark, nullptr, &Formats::largeUIDarkDisabled, 8, 16,
         12, 76},
        {THEME_NAME_ALERT_BUTTON_GROUP_BUTTON, "button-up-skin", "button-down-skin",
         "button-selected-up-skin", "button-disabled-skin", 60, 60, &Formats::darkUI, nullptr,
         &Formats::darkUIDisabled, 8, 16, 12, 60},
        {PART_SLIDER_THUMB, "button-up-skin", "button-down-skin", nullptr, "button-disabled-skin", 60, 60,
         nullptr, nullptr, nullptr, 0, 0, 0, 60},
        {PART_TOGGLE_SWITCH_THUMB, "button-up-skin", "button-down-skin", nullptr, "button-disabled-skin", 60,
         60, nullptr, nullptr, nullptr, 0, 0, 0, 60},
        {VARIANT_TAB, nullptr, "tab-down-skin", nullptr, nullptr, 88, 88, &Formats::lightUI, nullptr,
         &Formats::darkUIDisabled, 8, 16, 12, 88},
        {THEME_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK, "background-skin", "button-down-skin", nullptr,
         "background-disabled-skin", 210, 60, nullptr, nullptr, nullptr, 0, 0, 0, 0},
        {THEME_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK, "background-skin", "button-down-skin", nullptr,
         "background-disabled-skin", 210, 60, nullptr, nullptr, nullptr, 0, 0, 0, 0},
        {THEME_NAME_VERTICAL_SLIDER_MINIMUM_TRACK, "background-skin", "button-down-skin", nullptr,
         "background-disabled-skin", 60, 210, nullptr, nullptr, nullptr, 0, 0, 0, 0},
        {THEME_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK, "background-skin", "button-down-skin", nullptr,
         "background-disabled-skin", 60, 210, nullptr, nullptr, nullptr, 0, 0, 0, 0},
        {PART_TOGGLE_SWITCH_ON_TRACK, "background-skin", nullptr, nullptr, "background-disabled-skin", 140,
         60, nullptr, nullptr, nullptr, 0, 0, 0, 0},
        {THEME_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB, "horizontal-scroll-bar-thumb-skin", nullptr, nullptr,
         nullptr, 10, 10, nullptr, nullptr, nullptr, 0, 0, 0, 0},
        {THEME_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB, "vertical-scroll-bar-thumb-skin", nullptr, nullptr,
         nullptr, 10, 10, nullptr, nullptr, nullptr, 0, 0, 0, 0},
    };
    for (const ButtonRow& row : buttons) {
        // The larger of size and floor wins on each axis: the button group row gives max(76, 76) =
        // 76 both ways, the vertical slider tracks max(60, 0) = 60 by max(210, 0) = 210.
        Look look = box(std::max(row.width, row.minimum), std::max(row.height, row.minimum));
        setSkins(look, row.up, row.down, row.checked, row.disabled);
        if (row.label) {
            // The member pointer is applied after the row field is read, so f.*row.label means
            // f.*(row.label). A null labelDown becomes an empty optional, as in every row but the
            // quiet button's, which goes from lightUI to darkUI when pressed.
            setFormats(look, f.*row.label, row.labelDown ? std::optional(f.*row.labelDown) : std::nullopt,
                       f.*row.labelDisabled);
        } else {
            // Reached by the thumbs and tracks of sliders, toggle switches and scroll bars, whose
            // rows carry no formats.
            look.showsText = false;
        }
        pad(look, row.paddingV, row.paddingH, row.paddingV, row.paddingH);
        look.spacing = s(row.gap);
        setLook(StyleRegistry::BUTTON, row.style, look);
    }
    {
        // These are copies of looks the loop has just registered, so a change counts only once it
        // is passed to setLook again under the same kind and style. Renaming or dropping one of
        // the four rows would leave a lookup here with nothing to dereference. Back ends up with
        // 28 on the left and keeps 16 on the right; forward is its mirror image.
        Look back = *StyleRegistry::instance().lookFor(StyleRegistry::BUTTON, VARIANT_BACK_BUTTON);
        back.paddingLeft = s(28);
        setLook(StyleRegistry::BUTTON, VARIANT_BACK_BUTTON, back);
        Look forward = *StyleRegistry::instance().lookFor(StyleRegistry::BUTTON, VARIANT_FORWARD_BUTTON);
        forward.paddingRight = s(28);
        setLook(StyleRegistry::BUTTON, VARIANT_FORWARD_BUTTON, forward);
        Look alert =
            *StyleRegistry::instance().lookFor(StyleRegistry::BUTTON, THEME_NAME_ALERT_BUTTON_GROUP_BUTTON);
        // Widens the alert's buttons from 60 to 120 and leaves their minimum height at 60.
        alert.minWidth = s(120);
        setLook(StyleRegistry::BUTTON, THEME_NAME_ALERT_BUTTON_GROUP_BUTTON, alert);
        Look tab = *StyleRegistry::instance().lookFor(StyleRegistry::BUTTON, VARIANT_TAB);
        // The tab's row names a skin for the pressed state alone, so one flat colour is set for
        // both the normal and the disabled background.
        tab.background = tab.backgroundDisabled = QColor::fromRgb(TAB_BACKGROUND_COLOR);
        setLook(StyleRegistry::BUTTON, VARIANT_TAB, tab);
    }

    // The picker list and its button: the button's skins with the list icon on the right.
    {
        // Starts from the plain button, the table's first row, and so inherits its skins, formats,
        // 60 by 60 minimum, 16 side padding and gap of 12. A change to that row carries over to
        // the picker.
        Look picker = *StyleRegistry::instance().lookFor(StyleRegistry::BUTTON);
        picker.icon = texture("picker-list-icon");
        picker.partSize = s(32);
        picker.background = white;
        setLook(StyleRegistry::BUTTON, PART_PICKER_LIST_BUTTON, picker);
        // The same look goes under two keys, the button part and the picker list itself, so both
        // show the same skins and icon.
        setLook(StyleRegistry::PICKER_LIST, {}, picker);

        // Its pop-up list: on screens of a tablet's size, desktops among them, a callout at the picker at
        // least 560 wide and at most 528 high; on phones in the middle of the stage, 24 from its edges
        // (the spacing), on the background skin with a padding of 8.
        Look popUp;
        // The device is asked once, while the looks are built, and the registered look holds only
        // that branch's values. The other branch leaves skins, padding and spacing at the defaults
        // of Look.
        if (Environment::isPhone()) {
            setSkins(popUp, "background-skin");
            popUp.setPadding(s(8));
            popUp.spacing = s(24);
            popUp.horizontalAlignment = Qt::AlignHCenter;
        } else {
            popUp.minWidth = s(560);
            popUp.maxHeight = s(528);
            popUp.horizontalAlignment = Qt::AlignLeft;
        }
        setLook(StyleRegistry::PICKER_LIST, PART_PICKER_LIST_POP_UP, popUp);
    }

    // Checks and radios: the box of the background skins, marked when selected.
    for (const auto& [kind, mark] : {std::pair{StyleRegistry::CHECK, QString("check")},
                                     std::pair{StyleRegistry::RADIO, QString("radio")}}) {
        // The box is set as the icon, not as the look's background, so that it can stand beside
        // the label. The marked textures are named from the kind's prefix: "check" gives
        // "check-selected-up-icon" and "check-selected-down-icon". A further prefix needs both
        // textures. The prefix is a QString because two plain C strings could not be joined with
        // +.
        Look look;
        look.icon = texture("background-skin");
        look.iconDown = texture("background-down-skin");
        look.iconDisabled = texture("background-disabled-skin");
        look.iconChecked = texture(mark + "-selected-up-icon");
        look.iconCheckedDown = texture(mark + "-selected-down-icon");
        look.partSize = s(32);
        setFormats(look, f.lightUI, {}, f.lightUIDisabled);
        look.spacing = s(8);
        setLook(kind, {}, look);
    }

    {
        Look callout;
        setSkins(callout, "background-popup-skin");
        callout.icon = texture("callout-arrow-top-skin");
        callout.minWidth = callout.minHeight = s(50);
        pad(callout, 12, 14, 12, 14);
        callout.partSize = s(16);
        callout.radius = s(5);
        // The distance kept from the stage's edges.
        callout.spacing = s(16);
        setLook(StyleRegistry::CALLOUT, {}, callout);
    }
    {
        Look progress = box(240, 22);
        setSkins(progress, "background-skin", {}, {}, "background-disabled-skin");
        progress.partSize = s(22);
        setLook(StyleRegistry::PROGRESS_BAR, {}, progress);
    }
    {
        Look list = box(88, 88);
        list.background = QColor::fromRgb(LIST_BACKGROUND_COLOR);
        setLook(KIND_LIST, {}, list);
        // Copied to keep the 88 by 88 minimum while the colour changes. The inset look below
        // starts from an empty Look instead and sets nothing but its padding.
        Look grouped = list;
        grouped.background = white;
        setLook(KIND_GROUPED_LIST, {}, grouped);
        Look inset;
        inset.setPadding(s(18));
        setLook(KIND_GROUPED_LIST, VARIANT_INSET, inset);
    }
    {
        Look dots;
        dots.icon = texture("page-indicator-normal-skin");
        dots.iconChecked = texture("page-indicator-selected-skin");
        dots.spacing = s(10);
        dots.setPadding(s(6));
        dots.partSize = s(20);
        setLook(StyleRegistry::PAGE_INDICATOR, {}, dots);
    }
    {
        // Each bar has 4 on three sides and 0 on one: the top for the horizontal bar, the left for
        // the vertical one. Those are the sides facing the content when the bars lie along the
        // bottom and right edges.
        Look horizontal;
        pad(horizontal, 0, 4, 4, 4);
        setLook(KIND_SIMPLE_SCROLL_BAR, "horizontal", horizontal);
        Look vertical;
        pad(vertical, 4, 4, 4, 0);
        setLook(KIND_SIMPLE_SCROLL_BAR, "vertical", vertical);
    }

    // Text inputs: the plain one, the search input with its icon, and the numeric stepper's.
    {
        Look input = box(264, 60);
        setSkins(input, "background-inset-skin", "background-focused-skin", {}, "background-disabled-skin");
        pad(input, 12, 14, 10, 14);
        input.spacing = s(12);
        input.font = QFont("Helvetica");
        // QFont needs a pixel size above zero, and int() cuts off the fraction. Should s(24) come
        // to 0.72, the cast gives 0 and std::max lifts it to 1.
        input.font.setPixelSize(std::max(1, int(s(24))));
        input.text = input.textDown = input.textChecked = QColor::fromRgb(DARK_TEXT_COLOR);
        // Disabled input text takes the colour of the light format, not that of the disabled one.
        input.textDisabled = QColor::fromRgb(f.light.color);
        setLook(StyleRegistry::TEXT_INPUT, {}, input);
        // Copy only after the plain input is complete: the search input takes over its skins,
        // padding, font and colours, and adds the icon. The stepper's input below is built afresh
        // and gets its text from a centred format.
        Look search = input;
        search.icon = texture("search-icon");
        search.partSize = s(32);
        setLook(StyleRegistry::TEXT_INPUT, VARIANT_SEARCH, search);
        Look stepper = box(60, 60);
        setSkins(stepper, "background-skin", "background-focused-skin", {}, "background-disabled-skin");
        pad(stepper, 12, 14, 10, 14);
        stepper.spacing = s(12);
        setFormat(stepper, f.lightUICentered);
        setLook(StyleRegistry::TEXT_INPUT, VARIANT_NUMERIC_STEPPER_INPUT, stepper);
        // The stepper itself gets an entry with default values; size, skins and text belong to its
        // input's look above.
        setLook(KIND_NUMERIC_STEPPER, {}, Look());
    }

    {
        // The 140 by 60 here and the slider's 210 by 60 repeat the sizes of the track rows in the
        // button table, and the slider's partSize of 60 that of its thumb row. Change them
        // together, as neither place reads the other.
        Look toggleSwitch = box(140, 60);
        setSkins(toggleSwitch, "background-skin", {}, {}, "background-disabled-skin");
        toggleSwitch.icon = texture("button-up-skin");
        setFormats(toggleSwitch, f.lightUI, f.selectedUI);
        setLook(KIND_TOGGLE_SWITCH, {}, toggleSwitch);
        Look slider = box(210, 60);
        setSkins(slider, "background-skin", "button-down-skin", {}, "background-disabled-skin");
        slider.icon = texture("button-up-skin");
        slider.iconDown = texture("button-down-skin");
        slider.partSize = s(60);
        setLook(StyleRegistry::SLIDER, {}, slider);
    }

    // Containers: alerts, panels, headers, tool bars, button groups.
    {
        Look alert;
        setSkins(alert, "background-popup-skin");
        // No padding at the top, for panels as well: the header looks registered below bring 14 of
        // their own.
        pad(alert, 0, 24, 16, 24);
        alert.spacing = s(16);
        setLook(KIND_ALERT, {}, alert);
        Look panel;
        setSkins(panel, "background-popup-skin");
        pad(panel, 0, 8, 8, 8);
        setLook(KIND_PANEL, {}, panel);
        Look header = box(88, 88);
        setSkins(header, "header-background-skin");
        header.setPadding(s(14));
        header.spacing = s(8);
        setFormat(header, f.header);
        setLook(KIND_HEADER, {}, header);
        // Headers of alerts and panels name no skin of their own, while the alert and panel looks
        // carry the pop-up skin. They are also padded 18 at the sides, against 14 for the plain
        // header.
        Look bare = box(88, 88);
        pad(bare, 14, 18, 14, 18);
        setFormat(bare, f.header);
        setLook(KIND_HEADER, PART_ALERT_HEADER, bare);
        setLook(KIND_HEADER, PART_PANEL_HEADER, bare);
        Look toolbar = box(88, 88);
        setSkins(toolbar, "header-background-skin");
        toolbar.setPadding(s(14));
        toolbar.spacing = s(8);
        setLook(StyleRegistry::SCROLL_CONTAINER, VARIANT_TOOLBAR, toolbar);
        Look group;
        group.minWidth = s(560);
        group.spacing = s(18);
        setLook(KIND_BUTTON_GROUP, {}, group);
        // Built from a new Look, so the 560 minimum width of the plain group does not apply to the
        // buttons of an alert.
        Look alertGroup;
        alertGroup.setPadding(s(12));
        alertGroup.spacing = s(12);
        alertGroup.horizontalAlignment = Qt::AlignHCenter;
        setLook(KIND_BUTTON_GROUP, PART_ALERT_BUTTON_GROUP, alertGroup);
    }

    // Texts.
    {
        const auto label = [&](const QString& style, const TextFormat& format, const TextFormat& disabled) {
            Look look;
            setFormats(look, format, {}, disabled);
            setLook(StyleRegistry::LABEL, style, look);
        };
        label({}, f.light, f.disabled);
        label(VARIANT_HEADING, f.largeLight, f.largeDisabled);
        label(VARIANT_DETAIL, f.smallLight, f.smallDisabled);
        // The same format is passed twice on purpose of the call's shape: an accessory label looks
        // alike enabled and disabled.
        label(PART_ACCESSORY_LABEL, f.light, f.light);
        Look message;
        setFormat(message, f.light);
        message.wrap = true;
        setLook(StyleRegistry::LABEL, PART_ALERT_MESSAGE, message);
        Look scrollText;
        setFormat(scrollText, f.scrollText);
        pad(scrollText, 32, 36, 32, 32);
        setLook(KIND_SCROLL_TEXT, {}, scrollText);
    }

    // List item renderers and the headers and footers of grouped lists.
    const ItemRow items[] = {
        {KIND_ITEM_RENDERER, {}, "list-item-up-skin", "list-item-selected-skin", false},
        {KIND_GROUPED_ITEM_RENDERER, {}, "list-item-up-skin", "list-item-selected-skin", false},
        {KIND_ITEM_RENDERER, THEME_NAME_PICKER_LIST_ITEM_RENDERER, "list-item-up-skin",
         "list-item-selected-skin", true},
        {KIND_GROUPED_ITEM_RENDERER, VARIANT_INSET_ITEM, "list-item-up-skin", "list-item-selected-skin",
         true},
        {KIND_GROUPED_ITEM_RENDERER, VARIANT_INSET_FIRST_ITEM, "list-inset-item-first-up-skin",
         "list-inset-item-first-selected-skin", true},
        {KIND_GROUPED_ITEM_RENDERER, VARIANT_INSET_LAST_ITEM, "list-inset-item-last-up-skin",
         "list-inset-item-last-selected-skin", true},
        {KIND_GROUPED_ITEM_RENDERER, VARIANT_INSET_SINGLE_ITEM, "list-inset-item-single-up-skin",
         "list-inset-item-single-selected-skin", true},
    };
    for (const ItemRow& row : items) {
        Look look = box(88, 88);
        // The selected skin fills both the pressed and the checked slot, so an item looks the same
        // while touched as it does once chosen. The label likewise turns from light to dark.
        setSkins(look, row.up, row.selected, row.selected);
        setFormats(look, f.largeLight, f.largeDark,
                   row.disabledLabel ? std::optional(f.largeDisabled) : std::nullopt);
        pad(look, 8, 24, 8, 32);
        look.spacing = s(20);
        look.icon = texture("list-accessory-drill-down-icon");
        // Has to follow the general icon above, since it takes that icon away again. Picker items
        // show no drill-down arrow, only a mark on the chosen one.
        if (row.style == THEME_NAME_PICKER_LIST_ITEM_RENDERER) {
            look.icon.clear();
            look.iconChecked = texture("picker-list-item-selected-icon");
        }
        setLook(row.kind, row.style, look);
    }
    // The flags are inset and centred, and centred also tells a footer from a header. The braced
    // list needs tuples of one type, hence QString() for the plain header. The inset footer, true
    // and true, gets a 66 minimum, a transparent background, the light format, centred text and 32
    // at the sides; the plain header gets 44, its own colour, lightUI, left alignment and 16.
    for (const auto& [style, inset, centred] :
         {std::tuple{QString(), false, false}, std::tuple{VARIANT_FOOTER, false, true},
          std::tuple{VARIANT_INSET_HEADER, true, false}, std::tuple{VARIANT_INSET_FOOTER, true, true}}) {
        Look look = box(inset ? 66 : 44, inset ? 66 : 44);
        look.background = inset ? QColor(Qt::transparent)
                                : QColor::fromRgb(centred ? GROUPED_LIST_FOOTER_BACKGROUND_COLOR
                                                          : GROUPED_LIST_HEADER_BACKGROUND_COLOR);
        setFormat(look, centred ? f.light : f.lightUI);
        look.horizontalAlignment = centred ? Qt::AlignHCenter : Qt::AlignLeft;
        pad(look, 4, inset ? 32 : 16, 4, inset ? 32 : 16);
        setLook(KIND_GROUPED_HEADER_RENDERER, style, look);
    }
}
