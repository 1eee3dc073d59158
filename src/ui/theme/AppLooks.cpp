// The app theme's looks: every style name of the app, and the app's skins of the kit's standard controls.
// Sizes are design pixels through `dip`; colours come from the resources current when the table is
// filled, formats from those the theme read when it was built.

#include "core/Environment.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/Theme.h"

#include <cmath>

namespace {

/// How far inside "callout_border" its panel's outline lies, in texture pixels.
constexpr double CALLOUT_BORDER_INSET = 5;

QColor colour(const QString& key, double alpha = 1)
{
    QColor colour = QColor::fromRgb(Resource::color(key));
    colour.setAlphaF(alpha);
    return colour;
}

/// A button style: its skins (up / pressed / selected / disabled and not selected), their size, its label
/// formats (up / pressed and selected), padding (top and bottom, left and right), gap, minimum size,
/// whether a tap selects it (-1: as the button says), whether it shows its label, and where its icon is.
struct ButtonRow
{
    QString style;
    QString up;
    QString down;
    QString checked;
    QString disabled;
    QSizeF skinSize;
    QString labelUp;
    QString labelDown;
    double paddingV;
    double paddingH;
    double gap;
    QSizeF minimum;
    int toggle;
    bool label;
    bool iconAbove;
};

struct TextRow
{
    QString style;
    bool html;
    bool wrap;
};

} // namespace

void Theme::setStyleLooks()
{
    const auto sized = [](Look& look, QSizeF skin, QSizeF minimum) {
        look.minWidth = dip(std::max(skin.width(), minimum.width()));
        look.minHeight = dip(std::max(skin.height(), minimum.height()));
    };

    // Texts: the format of the style (as the theme read or derived it), read as HTML or plain, wrapping or
    // not.
    const TextRow texts[] = {
        {STYLE_DEFAULT_SMALL_TEXT, false, false},
        {STYLE_DEFAULT_MEDIUM_TEXT, false, false},
        {STYLE_DEFAULT_BIG_TEXT, false, false},
        {STYLE_DEFAULT_SMALL_CENTERED_TEXT, false, false},
        {STYLE_DEFAULT_MEDIUM_CENTERED_TEXT, false, false},
        {STYLE_DEFAULT_BIG_CENTERED_TEXT, false, false},
        {STYLE_PHONE_HEADER_TITLE, false, false},
        {STYLE_SUB_HEADER_TITLE, false, false},
        {STYLE_CONTENT_LIST_BUTTON_LABEL, true, true},
        {STYLE_CALLOUT_HEADER_TITLE, false, false},
        {STYLE_DIALOG_TITLE, true, true},
        {STYLE_DIALOG_DESCRIPTION, true, true},
        {STYLE_WEB_VIEW_POP_UP_HEADER_TITLE, false, false},
        {STYLE_PRESENTATION_POP_UP_SLIDE_COUNT, false, false},
        {STYLE_SHARE_HEADER_TITLE, false, true},
        {STYLE_START_SCREEN_TILE_TITLE, false, false},
        {STYLE_START_SCREEN_TILE_SUB_TITLE, false, false},
        {STYLE_START_SCREEN_ACTION_TILE_TITLE, false, false},
        {STYLE_MIXED_CONTENT_LIST_TITLE, true, true},
        {STYLE_MIXED_CONTENT_LIST_SUB_TITLE, true, false},
    };
    for (const TextRow& row : texts) {
        Look look;
        setFormats(look, format(row.style));
        look.richText = row.html;
        look.wrap = row.wrap;
        setLook(StyleRegistry::LABEL, row.style, look);
        // The six default text styles serve link texts too.
        if (row.style.startsWith("default"))
            setLook(KIND_LINK_TEXT_FIELD, row.style, look);
    }

    const ButtonRow buttons[] = {
        {STYLE_LINK_BUTTON,
         {},
         {},
         {},
         {},
         {},
         "link_button_up",
         "link_button_down",
         4,
         8,
         4,
         {},
         0,
         true,
         false},
        {STYLE_ICON_ONLY_BUTTON, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, {}, 0, false, false},
        {STYLE_ICON_ONLY_TOGGLE_BUTTON, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, {}, 1, false, false},
        {STYLE_HEADER_MENU_BUTTON,
         "header_menu_button_up",
         "header_menu_button_down",
         "header_menu_button_down",
         {},
         {100, 100},
         "header_menu_button_up",
         "header_menu_button_down",
         2,
         // Room at either side, so that long labels (German ones) do not run into their neighbours.
         12,
         2,
         {144, 100},
         0,
         true,
         true},
        {STYLE_SUB_HEADER_MENU_BUTTON,
         "sub_header_menu_button_up",
         "sub_header_menu_button_down",
         "sub_header_menu_button_down",
         {},
         {100, 100},
         STYLE_SUB_HEADER_TITLE,
         STYLE_SUB_HEADER_TITLE,
         2,
         2,
         2,
         {144, 100},
         0,
         true,
         true},
        {STYLE_MAIN_MENU_BUTTON,
         "main_menu_button_up",
         "main_menu_button_hover",
         "main_menu_button_down",
         "main_menu_button_hover",
         {128, 128},
         "main_menu_button_up",
         "main_menu_button_down",
         20,
         26,
         10,
         {128, 128},
         0,
         true,
         false},
        {STYLE_PHONE_MAIN_MENU_BUTTON,
         "phone_main_menu_button_up",
         "phone_main_menu_button_down",
         "phone_main_menu_button_down",
         "phone_main_menu_button_down",
         {140, 140},
         "main_menu_button_up",
         "main_menu_button_down",
         20,
         40,
         20,
         {140, 140},
         0,
         true,
         false},
        {STYLE_SUB_MENU_BUTTON,
         "sub_menu_button_up",
         "sub_menu_button_down",
         "sub_menu_button_down",
         {},
         {128, 128},
         {},
         {},
         20,
         26,
         10,
         {128, 128},
         0,
         false,
         false},
        {STYLE_SLIDE_MENU_BUTTON,
         "sub_menu_button_up",
         {},
         {},
         {},
         {128, 128},
         {},
         {},
         0,
         0,
         0,
         {128, 128},
         0,
         false,
         false},
        {STYLE_CONTENT_LIST_BUTTON,
         "content_list_button_up",
         {},
         "content_list_button_down",
         {},
         {64, 64},
         {},
         {},
         4,
         4,
         0,
         {64, 64},
         0,
         false,
         true},
        {STYLE_CALLOUT_LIST_BUTTON,
         "callout_list_button_up",
         "callout_list_button_down",
         "callout_list_button_down",
         {},
         {128, 128},
         {},
         {},
         0,
         0,
         0,
         {128, 128},
         0,
         false,
         false},
        {STYLE_MIXED_CONTENT_LIST_BUTTON,
         "callout_list_button_up",
         {},
         "callout_list_button_down",
         {},
         {128, 128},
         {},
         {},
         0,
         0,
         0,
         {128, 128},
         0,
         false,
         false},
        {STYLE_CONTENT_LIST_INFO_BUTTON, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, {}, 0, false, false},
        {STYLE_ELLIPSIS_CALLOUT_BUTTON,
         {},
         {},
         {},
         {},
         {},
         STYLE_SUB_HEADER_TITLE,
         STYLE_SUB_HEADER_TITLE,
         8,
         16,
         16,
         {},
         -1,
         true,
         false},
    };
    for (const ButtonRow& row : buttons) {
        Look look;
        setSkins(look, row.up, row.down, row.checked, row.disabled);
        sized(look, row.skinSize, row.minimum);
        if (row.label)
            setFormats(look, format(row.labelUp), format(row.labelDown));
        look.showsText = row.label;
        look.paddingTop = look.paddingBottom = dip(row.paddingV);
        look.paddingLeft = look.paddingRight = dip(row.paddingH);
        look.spacing = dip(row.gap);
        look.toggle = row.toggle;
        look.iconAbove = row.iconAbove;
        // A label under its icon stands in the middle, whatever its format's alignment.
        if (row.iconAbove)
            look.horizontalAlignment = Qt::AlignHCenter;
        // A button that draws no box is at least as large as its touch area, which the kit's controls
        // take from their own size.
        if (row.up.isEmpty() && row.style != STYLE_ELLIPSIS_CALLOUT_BUTTON) {
            const bool link = row.style == STYLE_LINK_BUTTON;
            look.minWidth = link ? 0 : dip(96);
            look.minHeight = dip(link ? 64 : 96);
            if (link)
                look.touchWidth = dip(128);
        }
        if (row.style == STYLE_CONTENT_LIST_INFO_BUTTON) {
            look.icon = texture("content_list_info_icon_up");
            look.iconDown = texture("content_list_info_icon_down");
            look.iconDisabled = texture("content_list_arrow_icon");
        } else if (row.style == STYLE_ELLIPSIS_CALLOUT_BUTTON) {
            look.paddingRight = dip(64);
        }
        setLook(StyleRegistry::TOGGLE_BUTTON, row.style, look);
        if (row.style == STYLE_SUB_HEADER_MENU_BUTTON)
            setLook(KIND_DROP_BUTTON, row.style, look);
    }
    {
        // The app's standard action button: a block in the edition's button colours.
        Look look;
        look.background = colour("default_button_up");
        look.backgroundDown = look.backgroundChecked = colour("default_button_down");
        look.backgroundDisabled = colour("default_button_up", 0.4);
        look.focus = colour("default_button_down");
        setFormats(look, format("default_button_up"), format("default_button_down"));
        look.textDisabled = look.text;
        look.paddingTop = look.paddingBottom = dip(4);
        look.paddingLeft = look.paddingRight = dip(16);
        look.spacing = dip(4);
        look.minWidth = dip(128);
        look.minHeight = dip(64);
        look.horizontalAlignment = Qt::AlignHCenter;
        setLook(StyleRegistry::TOGGLE_BUTTON, STYLE_DEFAULT_BUTTON, look);
    }

    // Lists.
    const std::pair<QString, QString> lists[] = {
        {STYLE_MAIN_MENU, {}},
        {STYLE_HEADER_MENU, {}},
        {STYLE_SUB_MENU, "sub_menu_background"},
        {STYLE_PRESENTATION_POP_UP_HEADER_LIST, "presentation_popup_slide_border_up"},
    };
    for (const auto& [style, background] : lists) {
        Look look;
        if (!background.isEmpty())
            look.background = colour(background);
        setLook(KIND_LIST, style, look);
    }

    // The autoplay slider: a thin white track, and a thumb that runs 9 design pixels beyond its ends.
    {
        Look slider;
        slider.background = QColor::fromRgb(PRIMARY_BACKGROUND_COLOR);
        slider.accent = slider.background;
        slider.icon = texture("pop_up_header_slider_thumb_up");
        slider.iconDown = texture("pop_up_header_slider_thumb_down");
        slider.partSize = dip(2);
        slider.paddingLeft = slider.paddingRight = -dip(9);
        slider.minWidth = dip(64);
        slider.minHeight = dip(44);
        setLook(StyleRegistry::SLIDER, STYLE_POP_UP_HEADER_SLIDER, slider);
        Look track;
        track.background = QColor::fromRgb(PRIMARY_BACKGROUND_COLOR);
        track.minWidth = dip(64);
        track.minHeight = dip(2);
        track.showsText = false;
        setLook(StyleRegistry::BUTTON, STYLE_POP_UP_HEADER_SLIDER_TRACK, track);
        Look thumb;
        thumb.icon = slider.icon;
        thumb.iconDown = slider.iconDown;
        thumb.showsText = false;
        setLook(StyleRegistry::BUTTON, STYLE_POP_UP_HEADER_SLIDER_THUMB, thumb);
    }

    // The small callout of the ellipsis menus: a flat box in the sub-header's colour with tinted arrows.
    {
        Look callout;
        callout.background = colour("sub_header_background");
        callout.setPadding(1);
        callout.icon = texture("ellipsis_callout_arrow_top", callout.background);
        callout.partSize = dip(16);
        callout.minWidth = callout.minHeight = dip(32);
        callout.spacing = s(16);
        setLook(StyleRegistry::CALLOUT, STYLE_ELLIPSIS_CALLOUT, callout);
    }

    // The feedback over a start-screen tile: nothing when up, a veil of the tile border's colour when
    // pressed.
    {
        Look tile;
        tile.background = colour("start_screen_tile_border", 0);
        tile.backgroundDown = tile.backgroundChecked = colour("start_screen_tile_border", 0.2);
        tile.showsText = false;
        tile.minWidth = tile.minHeight = dip(64);
        setLook(StyleRegistry::BUTTON, STYLE_START_SCREEN_ACTION_TILE_BUTTON, tile);
    }
    // The hit areas of links: no look at all, so that the default button's stays off them.
    setLook(StyleRegistry::BUTTON, STYLE_LINK_TEXT_FIELD_BUTTON, Look());
}

void Theme::setControlLooks()
{
    const auto box = [](double width, double height) {
        Look look;
        look.minWidth = dip(width);
        look.minHeight = dip(height);
        return look;
    };
    const QColor surface = QColor::fromRgb(LIST_BACKGROUND_COLOR);
    const QColor accent = colour("default_button_up");

    // Text inputs, the plain one and that of the forms.
    {
        Look input = box(264, 60);
        setSkins(input, "text_input_up", "text_input_down");
        input.paddingTop = dip(12);
        input.paddingBottom = dip(10);
        input.paddingLeft = input.paddingRight = dip(14);
        input.spacing = dip(12);
        if (Environment::usesNativeText()) {
            input.font = QFont("Helvetica");
            input.font.setPixelSize(std::max(1, int(dip(24))));
            input.text = input.textDown = input.textChecked = Qt::black;
        } else if (const auto medium = format(STYLE_DEFAULT_MEDIUM_TEXT)) {
            setFormat(input, *medium);
        }
        input.horizontalAlignment = Qt::AlignLeft;
        // The prompt.
        if (const auto prompt = Resource::format("form_prompt")) {
            input.promptFont = font(*prompt);
            input.textDisabled = QColor::fromRgb(prompt->color);
        }
        input.accent = accent;
        input.focus = accent;
        setLook(StyleRegistry::TEXT_INPUT, {}, input);
        setLook(KIND_FIXED_TEXT_INPUT, {}, input);
    }

    // The picker list's button: the text input's skins, the label on the left and the arrow on the right.
    {
        Look picker = box(60, 60);
        setSkins(picker, "text_input_up", "text_input_down");
        picker.icon = texture("pickerlist_arrow_up");
        picker.iconDown = texture("pickerlist_arrow_down");
        picker.partSize = s(32);
        if (const auto medium = format(STYLE_DEFAULT_MEDIUM_TEXT))
            setFormat(picker, *medium);
        picker.horizontalAlignment = Qt::AlignLeft;
        picker.paddingTop = dip(12);
        picker.paddingBottom = dip(10);
        picker.paddingLeft = picker.paddingRight = dip(14);
        picker.background = surface;
        picker.backgroundDown = colour("sub_menu_background");
        picker.focus = accent;
        setLook(StyleRegistry::BUTTON, PART_PICKER_LIST_BUTTON, picker);
        setLook(StyleRegistry::PICKER_LIST, {}, picker);

        // The rows of its pop-up list, as the rows of lists in callouts: the callout list button behind a
        // wrapping label in the edition's formats for such rows, 15 from every edge.
        Look item;
        setSkins(item, "callout_list_button_up", "callout_list_button_down", "callout_list_button_down");
        setFormats(item, Resource::format("callout_list_button_up"),
                   Resource::format("callout_list_button_down"));
        item.setPadding(dip(15));
        item.wrap = true;
        item.horizontalAlignment = Qt::AlignLeft;
        setLook(StyleRegistry::PICKER_LIST, PART_PICKER_LIST_ITEM, item);
    }

    // Checks and radios: the atlas's boxes, with bold labels.
    for (const auto& [kind, name] : {std::pair{StyleRegistry::CHECK, QString("checkbox")},
                                     std::pair{StyleRegistry::RADIO, QString("radio")}}) {
        Look look;
        look.icon = texture(name + "_up");
        look.iconDown = texture(name + "_down");
        look.iconChecked = texture(name + "_selected_up");
        look.iconCheckedDown = texture(name + "_selected_down");
        look.partSize = s(48);
        setFormats(look, formats().lightUI, {}, formats().lightUIDisabled);
        look.spacing = dip(8);
        look.focus = accent;
        setLook(kind, {}, look);
    }

    // Toggle switches: one track that looks the same on and off; only the thumb moves.
    {
        Look toggleSwitch = box(92, 47);
        setSkins(toggleSwitch, "toggle_switch_track_selected", "toggle_switch_track_selected",
                 "toggle_switch_track_selected", "toggle_switch_track_selected");
        toggleSwitch.icon = texture("toggle_switch_button");
        toggleSwitch.partSize = dip(47);
        setFormats(toggleSwitch, formats().lightUI, formats().selectedUI);
        toggleSwitch.showsText = false;
        setLook(KIND_TOGGLE_SWITCH, {}, toggleSwitch);
        Look track = box(92, 47);
        setSkins(track, "toggle_switch_track_selected", "toggle_switch_track_selected",
                 "toggle_switch_track_selected", "toggle_switch_track_selected");
        track.showsText = false;
        setLook(StyleRegistry::BUTTON, PART_TOGGLE_SWITCH_ON_TRACK, track);
        Look thumb = box(47, 47);
        setSkins(thumb, "toggle_switch_button");
        thumb.showsText = false;
        setLook(StyleRegistry::BUTTON, STYLE_TOGGLE_SWITCH_BUTTON, thumb);
    }

    {
        Look progress;
        progress.background = progress.backgroundDisabled = colour("progress_bar_background");
        progress.accent = colour("progress_bar_fill");
        progress.minWidth = dip(256);
        // The fill's height, not rounded.
        progress.partSize = s(30);
        progress.minHeight = dip(30);
        setLook(StyleRegistry::PROGRESS_BAR, {}, progress);
    }

    // Callouts without a style: the bordered panel, with arrows that overlap its border by 12.
    {
        Look callout = box(128, 128);
        setSkins(callout, "callout_border");
        callout.background = surface;
        callout.icon = texture("callout-arrow-top-skin");
        callout.partSize = s(28) - dip(12);
        // 12 from the panel's drawn edge, which lies 5 pixels inside the skin, behind its soft shadow:
        // counted from the skin's own edge, a bare text would sit on the border.
        callout.setPadding(dip(12) + std::ceil(s(CALLOUT_BORDER_INSET)));
        callout.radius = s(16);
        callout.spacing = s(16);
        setLook(StyleRegistry::CALLOUT, {}, callout);
    }

    // The scroll bar with step buttons of desktop lists. A vertical bar's lower button carries the
    // decrement pictures, a horizontal bar's right one the increment pictures.
    const std::tuple<QString, QString, QString> parts[] = {
        {STYLE_SCROLLBAR_INCREMENT_BUTTON, "scrollbar_increment_button_up",
         "scrollbar_increment_button_down"},
        {STYLE_SCROLLBAR_DECREMENT_BUTTON, "scrollbar_decrement_button_up",
         "scrollbar_decrement_button_down"},
        {STYLE_HSCROLLBAR_INCREMENT_BUTTON, "hscrollbar_decrement_button_up",
         "hscrollbar_decrement_button_down"},
        {STYLE_HSCROLLBAR_DECREMENT_BUTTON, "hscrollbar_increment_button_up",
         "hscrollbar_increment_button_down"},
        {STYLE_SCROLLBAR_MINIMUM_TRACK, "scrollbar_track_up", "scrollbar_track_down"},
        {STYLE_SCROLLBAR_THUMB, "scrollbar_thumb_up", "scrollbar_thumb_down"},
    };
    for (const auto& [style, up, down] : parts) {
        Look part = box(24, 24);
        setSkins(part, up, down);
        part.showsText = false;
        setLook(StyleRegistry::BUTTON, style, part);
    }
    Look bar = box(24, 24);
    bar.partSize = dip(24);
    setLook(KIND_SCROLL_BAR, {}, bar);

    // The kit's scroll container shows thin bars while it moves.
    Look scroll;
    scroll.accent = colour("default_button_up", 0.5);
    scroll.partSize = std::max(3.0, s(10));
    setLook(StyleRegistry::SCROLL_CONTAINER, {}, scroll);
}
