/*
 * Builds the app's theme and answers for its paddings and text formats. build() renews the
 * paddings, runs the base class's setUp(), and only then puts the object in the holder behind
 * instance(), so the static format getters turn to a new theme once its set-up has returned. Text
 * formats go from the resources into a table by style name, which initializeFonts() fills and
 * format() reads. The paddings live outside the theme object, in a holder that the static padding
 * getters share. When a reset completes, whichever theme is newest by then clears the style
 * registry and fills it again.
 */
#include "ui/theme/Theme.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "ui/kit/Stage.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/ThemeImages.h"

#include <QQuickWindow>

#include <cmath>

namespace {

// One full set of the paddings. The values sit in the member initializers, so making a new object
// is all it takes to work them out again.
struct Paddings
{
    Padding callout{35, 35, 35, 35, 17.5, 17.5};
    Padding calloutHeader{10, 10, 10, 10, 10, 0};
    Padding calloutListRenderer{25, 25, 35, 35, 35, 35};
    Padding mixedContentListRenderer{20, 20, 20, 20, 10, 10};
    Padding2 dialog{Padding(180, 80, 120, 120, 10, 40), Padding(180, 40, 40, 40, 10, 20)};
    Padding2 dialogLess{Padding(180, 40, 40, 40, 10, 40), Padding(40, 20, 40, 40, 10, 20)};
    Padding slideListRenderer{4, 4, 4, 4, 4, 4};
    Padding contentList{35, 35, 35, 35, 35, 35};
    Padding2 shareForm{Padding(35, 35, 35, 35, 35, 35), Padding(20, 20, 20, 20, 20, 20)};
    Padding phoneHeader{20, 20, 20, 20, 20, 10};
};

// Holds the current set. As a local static it exists from its first use, whatever the order in
// which other static objects are made. It starts null and is returned by reference so that callers
// can replace the set.
std::unique_ptr<Paddings>& paddings()
{
    static std::unique_ptr<Paddings> thePaddings;
    return thePaddings;
}

// Makes a set on demand, so a padding can be asked for before the first theme exists. The
// reference is good only until initializePaddings() replaces the set; code that needs a padding
// beyond the next theme must copy it.
const Paddings& currentPaddings()
{
    if (!paddings())
        paddings() = std::make_unique<Paddings>();
    return *paddings();
}

// The sole owner of the newest theme. Assigning to it destroys the theme before, so pointers from
// instance() and references from build() must not be kept across a later build().
std::unique_ptr<Theme>& newest()
{
    static std::unique_ptr<Theme> theTheme;
    return theTheme;
}

/// Where a text style takes its format: a format resource, or a copy of another style's format made by
/// the theme.
struct TextRow
{
    QString style;
    QString resourceKey;
    bool html;
    bool wrap;
};

} // namespace

Theme::Theme()
    : ATheme(!Environment::isDesktop())
{}

Theme::~Theme() = default;

Theme& Theme::build()
{
    // The theme before stops styling: the registry is filled anew, and controls already styled keep
    // the looks they took.
    std::unique_ptr<Theme> theme(new Theme);
    // Comes before setUp(), so that anything read through the padding getters during the set-up is
    // already the new set.
    theme->initializePaddings();
    // Called on the finished object and not from the base constructor, where virtual calls would
    // not yet reach the overrides of this class. Should it throw, the local pointer frees the new
    // theme and newest() still holds the one before.
    theme->setUp();
    newest() = std::move(theme);
    // After a reset the resources are the edition's defaults again; the looks take their colours. One
    // connection, made with the first theme, so that it runs before the shell's, which shows the login
    // dialog at once: a theme built later would refresh the looks only after its controls took theirs.
    static const QMetaObject::Connection refresh =
        connect(ResetController::instance(), &ResetController::complete, ResetController::instance(), [] {
            // The theme is looked up at each signal and not captured, since the one that was
            // newest when the connection was made is destroyed by the next build().
            if (newest())
                newest()->setInitializers();
        });
    return *newest();
}

Theme* Theme::instance()
{
    return newest().get();
}

double Theme::MAX_MENU_WIDTH()
{
    static const double width = dip(512);
    return width;
}

void Theme::initializePaddings()
{
    paddings() = std::make_unique<Paddings>();
}

// clang-format off
const Padding& Theme::paddingCallout() { return currentPaddings().callout; }
const Padding& Theme::paddingCalloutHeader() { return currentPaddings().calloutHeader; }
const Padding& Theme::paddingCalloutListRenderer() { return currentPaddings().calloutListRenderer; }
const Padding& Theme::paddingMixedContentListRenderer() { return currentPaddings().mixedContentListRenderer; }
const Padding2& Theme::paddingDialog() { return currentPaddings().dialog; }
const Padding2& Theme::paddingDialogLess() { return currentPaddings().dialogLess; }
const Padding& Theme::paddingSlideListRenderer() { return currentPaddings().slideListRenderer; }
const Padding& Theme::paddingContentList() { return currentPaddings().contentList; }
const Padding2& Theme::paddingShareForm() { return currentPaddings().shareForm; }
const Padding& Theme::paddingPhoneHeader() { return currentPaddings().phoneHeader; }
// clang-format on

namespace {

// No theme yet and no such style both come out as an empty optional, so callers have one case to
// check. What they get is a copy, which a later theme does not change.
std::optional<TextFormat> newestFormat(const QString& styleName)
{
    return Theme::instance() ? Theme::instance()->format(styleName) : std::nullopt;
}

} // namespace

std::optional<TextFormat> Theme::defaultSmallTextFormat()
{
    return newestFormat(STYLE_DEFAULT_SMALL_TEXT);
}

std::optional<TextFormat> Theme::defaultMediumTextFormat()
{
    return newestFormat(STYLE_DEFAULT_MEDIUM_TEXT);
}

std::optional<TextFormat> Theme::defaultBigTextFormat()
{
    return newestFormat(STYLE_DEFAULT_BIG_TEXT);
}

std::optional<TextFormat> Theme::defaultSmallCenteredTextFormat()
{
    return newestFormat(STYLE_DEFAULT_SMALL_CENTERED_TEXT);
}

std::optional<TextFormat> Theme::defaultMediumCenteredTextFormat()
{
    return newestFormat(STYLE_DEFAULT_MEDIUM_CENTERED_TEXT);
}

std::optional<TextFormat> Theme::defaultBigCenteredTextFormat()
{
    return newestFormat(STYLE_DEFAULT_BIG_CENTERED_TEXT);
}

// Looks up without inserting, so asking for an unknown style leaves the table as it was.
std::optional<TextFormat> Theme::format(const QString& styleName) const
{
    const auto found = _styleFormats.constFind(styleName);
    return found == _styleFormats.cend() ? std::nullopt : std::optional(*found);
}

std::optional<TextFormat> Theme::resourceFormat(const QString& key) const
{
    return Resource::format(key);
}

void Theme::initializeScale()
{
    _scale = Environment::dpiScale();
}

// Works in two passes: every style first gets its own copy of a format resource, then some copies
// are altered. The separate copies matter where two styles read one resource: centring the copy
// made from "default_small_text" for one style leaves the other style's alignment alone.
void Theme::initializeFonts()
{
    ATheme::initializeFonts();
    // Style name, and the format resource it reads.
    const std::pair<QString, QString> read[] = {
        {STYLE_DEFAULT_SMALL_TEXT, "default_small_text"},
        {STYLE_DEFAULT_MEDIUM_TEXT, "default_medium_text"},
        {STYLE_DEFAULT_BIG_TEXT, "default_big_text"},
        {STYLE_DEFAULT_SMALL_CENTERED_TEXT, "default_small_text"},
        {STYLE_DEFAULT_MEDIUM_CENTERED_TEXT, "default_medium_text"},
        {STYLE_DEFAULT_BIG_CENTERED_TEXT, "default_big_text"},
        {"default_button_up", "default_button_up"},
        {"default_button_down", "default_button_down"},
        {"link_button_up", "link_button_up"},
        {"link_button_down", "link_button_down"},
        {"header_menu_button_up", "header_menu_button_up"},
        {"header_menu_button_down", "header_menu_button_down"},
        {STYLE_PHONE_HEADER_TITLE, "phone_header_title"},
        {"main_menu_button_up", "main_menu_button_up"},
        {"main_menu_button_down", "main_menu_button_down"},
        {STYLE_SUB_HEADER_TITLE, "sub_header_title"},
        {STYLE_CONTENT_LIST_BUTTON_LABEL, "content_list_button_label"},
        {STYLE_CALLOUT_HEADER_TITLE, "callout_header_title"},
        {STYLE_DIALOG_TITLE, "dialog_title"},
        {STYLE_DIALOG_DESCRIPTION, "dialog_description"},
        {STYLE_WEB_VIEW_POP_UP_HEADER_TITLE, "web_view_popup_header_title"},
        {STYLE_PRESENTATION_POP_UP_SLIDE_COUNT, "presentation_popup_slide_count"},
        {STYLE_SHARE_HEADER_TITLE, "share_header_title"},
        {STYLE_START_SCREEN_TILE_TITLE, "start_screen_tile_title"},
        {STYLE_START_SCREEN_TILE_SUB_TITLE, "start_screen_tile_sub_title"},
        {STYLE_START_SCREEN_ACTION_TILE_TITLE, "start_screen_action_tile_title"},
        {STYLE_MIXED_CONTENT_LIST_TITLE, "mixed_content_list_button_up"},
        {STYLE_MIXED_CONTENT_LIST_SUB_TITLE, "mixed_content_list_button_up"},
    };
    // Without this, a style whose resource is now lacking would keep the format of an earlier run.
    _styleFormats.clear();
    for (const auto& [style, key] : read) {
        // A resource that is not there leaves its style out of the table, which is why the steps
        // below look for a style before they change it.
        if (const auto format = resourceFormat(key))
            _styleFormats.insert(style, *format);
    }
    for (const QString& centred : {STYLE_DEFAULT_SMALL_CENTERED_TEXT, STYLE_DEFAULT_MEDIUM_CENTERED_TEXT,
                                   STYLE_DEFAULT_BIG_CENTERED_TEXT}) {
        if (const auto found = _styleFormats.find(centred); found != _styleFormats.end())
            found->align = "center";
    }
    // Phones have room for less on a tile: the title takes its size from the sub-title as read.
    if (Environment::isPhone() && _styleFormats.contains(STYLE_START_SCREEN_TILE_TITLE)) {
        const auto title = _styleFormats.find(STYLE_START_SCREEN_TILE_TITLE);
        const auto subTitle = _styleFormats.find(STYLE_START_SCREEN_TILE_SUB_TITLE);
        if (subTitle != _styleFormats.end()) {
            // The order of these two lines counts. A sub-title read at 20 gives a title of 16 and
            // then shrinks to 12 itself; the other way round the title would come from 12 and end
            // at 10.
            title->size = std::round(0.8 * subTitle->size);
            subTitle->size = std::round(0.6 * subTitle->size);
        }
        // The action tile's title shrinks from its own size, so 20 becomes 16.
        if (const auto action = _styleFormats.find(STYLE_START_SCREEN_ACTION_TILE_TITLE);
            action != _styleFormats.end())
            action->size = std::round(0.8 * action->size);
    }
    if (const auto subTitle = _styleFormats.find(STYLE_MIXED_CONTENT_LIST_SUB_TITLE);
        subTitle != _styleFormats.end()) {
        // Title and sub-title are read from the same resource; the smaller size and the colour set
        // here are what tell them apart.
        subTitle->size -= dip(4);
        subTitle->color = Resource::color("sub_header_background");
    }
}

// Each grid is x, y, width and height within the picture. {2, 2, 96, 96} keeps an edge of 2 at the
// left and top and stretches up to 98 both ways; {22, 19, 48, 7} stretches columns 22 to 70 and
// rows 19 to 26. Everything past the grid is the right or bottom edge, so a picture redrawn at
// another size needs its grid changed as well.
void Theme::initializeTextures()
{
    ATheme::initializeTextures();
    // Texture names and the stretchable middle of their skins; an empty grid for plain pictures.
    const std::pair<QStringList, QRectF> textures[] = {
        {{"header_menu_button_up", "header_menu_button_down", "sub_header_menu_button_up",
          "sub_header_menu_button_down"},
         {2, 2, 96, 96}},
        {{"main_menu_button_up", "main_menu_button_down", "main_menu_button_hover", "sub_menu_button_up",
          "sub_menu_button_down", "callout_list_button_up", "callout_list_button_down"},
         {2, 2, 100, 122}},
        {{"phone_main_menu_button_up", "phone_main_menu_button_down"}, {4, 4, 132, 132}},
        {{"content_list_button_up", "content_list_button_down", "text_input_up", "text_input_down"},
         {4, 4, 56, 56}},
        {{"callout_border"}, {16, 16, 96, 96}},
        {{"toggle_switch_track_selected"}, {22, 19, 48, 7}},
        {{"toggle_switch_button"}, {20, 19, 7, 7}},
        {{"scrollbar_increment_button_up", "scrollbar_increment_button_down", "scrollbar_decrement_button_up",
          "scrollbar_decrement_button_down", "hscrollbar_increment_button_up",
          "hscrollbar_increment_button_down", "hscrollbar_decrement_button_up",
          "hscrollbar_decrement_button_down", "scrollbar_track_up", "scrollbar_track_down",
          "scrollbar_thumb_up", "scrollbar_thumb_down"},
         {4, 4, 16, 16}},
        {{"checkbox_up", "checkbox_down", "checkbox_selected_up", "checkbox_selected_down", "radio_up",
          "radio_down", "radio_selected_up", "radio_selected_down", "pop_up_header_slider_thumb_up",
          "pop_up_header_slider_thumb_down", "pickerlist_arrow_up", "pickerlist_arrow_down",
          "content_list_info_icon_up", "content_list_info_icon_down", "content_list_arrow_icon",
          "ellipsis_callout_arrow_top", "ellipsis_callout_arrow_right", "ellipsis_callout_arrow_left",
          "ellipsis_callout_arrow_bottom"},
         {}},
    };
    for (const auto& [names, grid] : textures) {
        for (const QString& name : names)
            addSkin(name, grid);
    }
}

void Theme::initializeRoot()
{
    // fromRgb() ignores any alpha in the number, so the colour is opaque. It is kept even when
    // there is no stage or window yet to paint with it.
    _stageColor = QColor::fromRgb(Resource::color("background"));
    if (Stage* stage = Stage::current(); stage && stage->window())
        stage->window()->setColor(_stageColor);
}

// Clearing comes first because the registry is shared by all themes: looks from before would
// otherwise linger, and looks added ahead of the clearing would be lost. A reset runs this again
// on the same theme, so each step must bear repeating.
void Theme::setInitializers()
{
    StyleRegistry::instance().clear();
    initializeGlobals();
    ATheme::setInitializers();
    setStyleLooks();
    setControlLooks();
}
