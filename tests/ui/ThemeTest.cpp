/*
 * Checks that a built theme registers the looks its styles need, and that those looks carry the
 * colours, formats and pictures of the running edition. Each test starts an edition first, because
 * the style registry, the resources and the atlas are reached through shared instances that it
 * fills. Looks are then read back from the registry and compared with values read straight from
 * the resources. Further tests change the resources and rebuild the theme, reset the app, or ask
 * the image provider for pictures directly.
 */
#include "ui/theme/Theme.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/ThemeEdition.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/ThemeImages.h"

namespace {

// Expected addresses come from ThemeImages itself, so the tests name pictures without repeating
// the form of an address.
QString texture(const QString& name)
{
    return ThemeImages::address(name);
}

// A missing look is recorded as a failure but does not stop the test: the caller goes on with an
// empty Look. That lets the helper return a value and be used inside an expectation. Where a
// missing look is the expected result, ask the registry directly.
Look lookFor(const QString& kind, const QString& styleName)
{
    const auto look = StyleRegistry::instance().lookFor(kind, styleName);
    EXPECT_TRUE(look.has_value()) << kind.toStdString() << " " << styleName.toStdString();
    return look.value_or(Look());
}

// Reads the resource at the time of the call, so a colour taken after Resource::init is the new
// one.
QColor colour(const QString& key)
{
    return QColor::fromRgb(Resource::color(key));
}

/// Every style name of the app with the kind it is registered for, and the inner parts' names.
void expectEveryStyleHasItsOwnLook()
{
    const QString label = StyleRegistry::LABEL;
    const QString toggle = StyleRegistry::TOGGLE_BUTTON;
    const QString button = StyleRegistry::BUTTON;
    // Names are grouped by kind because one name can be registered for several: the small default
    // text is both a label and a link text field, and the sub header menu button is both a toggle
    // and a drop button.
    const std::pair<QString, QStringList> styles[] = {
        {label,
         {Theme::STYLE_DEFAULT_SMALL_TEXT,
          Theme::STYLE_DEFAULT_MEDIUM_TEXT,
          Theme::STYLE_DEFAULT_BIG_TEXT,
          Theme::STYLE_DEFAULT_SMALL_CENTERED_TEXT,
          Theme::STYLE_DEFAULT_MEDIUM_CENTERED_TEXT,
          Theme::STYLE_DEFAULT_BIG_CENTERED_TEXT,
          Theme::STYLE_PHONE_HEADER_TITLE,
          Theme::STYLE_SUB_HEADER_TITLE,
          Theme::STYLE_CONTENT_LIST_BUTTON_LABEL,
          Theme::STYLE_CALLOUT_HEADER_TITLE,
          Theme::STYLE_DIALOG_TITLE,
          Theme::STYLE_DIALOG_DESCRIPTION,
          Theme::STYLE_WEB_VIEW_POP_UP_HEADER_TITLE,
          Theme::STYLE_PRESENTATION_POP_UP_SLIDE_COUNT,
          Theme::STYLE_SHARE_HEADER_TITLE,
          Theme::STYLE_START_SCREEN_TILE_TITLE,
          Theme::STYLE_START_SCREEN_TILE_SUB_TITLE,
          Theme::STYLE_START_SCREEN_ACTION_TILE_TITLE,
          Theme::STYLE_MIXED_CONTENT_LIST_TITLE,
          Theme::STYLE_MIXED_CONTENT_LIST_SUB_TITLE}},
        {Theme::KIND_LINK_TEXT_FIELD,
         {Theme::STYLE_DEFAULT_SMALL_TEXT, Theme::STYLE_DEFAULT_MEDIUM_TEXT, Theme::STYLE_DEFAULT_BIG_TEXT,
          Theme::STYLE_DEFAULT_SMALL_CENTERED_TEXT, Theme::STYLE_DEFAULT_MEDIUM_CENTERED_TEXT,
          Theme::STYLE_DEFAULT_BIG_CENTERED_TEXT}},
        {toggle,
         {Theme::STYLE_ICON_ONLY_BUTTON, Theme::STYLE_ICON_ONLY_TOGGLE_BUTTON,
          Theme::STYLE_HEADER_MENU_BUTTON, Theme::STYLE_SUB_HEADER_MENU_BUTTON, Theme::STYLE_MAIN_MENU_BUTTON,
          Theme::STYLE_PHONE_MAIN_MENU_BUTTON, Theme::STYLE_SUB_MENU_BUTTON, Theme::STYLE_SLIDE_MENU_BUTTON,
          Theme::STYLE_CONTENT_LIST_BUTTON, Theme::STYLE_DEFAULT_BUTTON, Theme::STYLE_LINK_BUTTON,
          Theme::STYLE_CALLOUT_LIST_BUTTON, Theme::STYLE_MIXED_CONTENT_LIST_BUTTON,
          Theme::STYLE_CONTENT_LIST_INFO_BUTTON, Theme::STYLE_ELLIPSIS_CALLOUT_BUTTON}},
        {Theme::KIND_DROP_BUTTON, {Theme::STYLE_SUB_HEADER_MENU_BUTTON}},
        {ATheme::KIND_LIST,
         {Theme::STYLE_HEADER_MENU, Theme::STYLE_MAIN_MENU, Theme::STYLE_SUB_MENU,
          Theme::STYLE_PRESENTATION_POP_UP_HEADER_LIST}},
        {StyleRegistry::SLIDER, {Theme::STYLE_POP_UP_HEADER_SLIDER}},
        {button,
         {"popUpHeaderSliderTrack", "popUpHeaderSliderThumb", Theme::STYLE_START_SCREEN_ACTION_TILE_BUTTON,
          Theme::STYLE_LINK_TEXT_FIELD_BUTTON, Theme::STYLE_TOGGLE_SWITCH_BUTTON, "scrollBarIncrementButton",
          "scrollBarDecrementButton", "hScrollBarIncrementButton", "hScrollBarDecrementButton",
          "scrollBarMinimumTrack", "scrollBarThumb", ATheme::PART_PICKER_LIST_BUTTON,
          ATheme::PART_TOGGLE_SWITCH_ON_TRACK}},
        {StyleRegistry::CALLOUT, {Theme::STYLE_ELLIPSIS_CALLOUT}},
    };
    for (const auto& [kind, names] : styles) {
        for (const QString& name : names) {
            // A name that is not registered can still get the look of its kind, so finding a look
            // proves little by itself. The name is therefore also compared with one that no style
            // has. A kind without a fallback returns nothing for that name, which differs from a
            // found look as well.
            const auto look = StyleRegistry::instance().lookFor(kind, name);
            // Ends the helper at the first style without a look, so the picture check further down
            // runs only when every name in the table has one.
            ASSERT_TRUE(look.has_value()) << kind.toStdString() << " " << name.toStdString();
            // Its own look, not the fallback of its kind.
            EXPECT_NE(look, StyleRegistry::instance().lookFor(kind, "noSuchStyle"))
                << kind.toStdString() << " " << name.toStdString();
        }
    }
    // The standard controls are styled by their kind alone.
    for (const QString& kind :
         {StyleRegistry::TEXT_INPUT, Theme::KIND_FIXED_TEXT_INPUT, StyleRegistry::PICKER_LIST,
          StyleRegistry::CHECK, StyleRegistry::RADIO, ATheme::KIND_TOGGLE_SWITCH, StyleRegistry::PROGRESS_BAR,
          StyleRegistry::CALLOUT, Theme::KIND_SCROLL_BAR, StyleRegistry::MODAL_OVERLAY,
          StyleRegistry::PAGE_INDICATOR, ATheme::KIND_LIST})
        EXPECT_TRUE(StyleRegistry::instance().lookFor(kind).has_value()) << kind.toStdString();

    // Every picture that a look names is in the edition's atlas.
    QStringList missing;
    // The address of an empty name is the part that stands before each picture's name, and its
    // length is what gets cut off below.
    const QString prefix = ThemeImages::address({});
    for (const auto& [kind, names] : styles) {
        for (const QString& name : names) {
            const Look look = lookFor(kind, name);
            // A look may leave some of these addresses empty, meaning that it has no picture for
            // that state; those are skipped.
            for (const QString& address :
                 {look.skin, look.skinDown, look.skinChecked, look.skinDisabled, look.icon, look.iconDown,
                  look.iconChecked, look.iconCheckedDown, look.iconDisabled}) {
                // Cuts the prefix and then anything from the question mark on: the prefix followed
                // by "arrow?tint=c0392b" leaves "arrow", the name the atlas knows. The local name
                // hides the texture() helper inside this loop.
                const QString texture = address.mid(prefix.size()).section('?', 0, 0);
                if (!address.isEmpty() && !Assets::instance()->getTexture(texture))
                    missing.append(texture);
            }
        }
    }
    // The misses are collected first, so that one run names all of them instead of stopping at the
    // first.
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace

TEST(Theme, TheDefaultEditionHasAnOwnLookForEveryStyleName)
{
    // Not read again, but it must stay in scope: it owns the runtime that the checks rely on.
    ThemeEdition edition(ThemeEdition::KESTROVA);
    expectEveryStyleHasItsOwnLook();
}

TEST(Theme, TheVeltoEditionHasAnOwnLookForEveryStyleName)
{
    ThemeEdition edition(ThemeEdition::VELTO);
    expectEveryStyleHasItsOwnLook();
}

TEST(Theme, ButtonStylesShowTheirStatesAsTheTablesSay)
{
    ThemeEdition edition(ThemeEdition::KESTROVA);
    // The main menu button shows its "down" picture when checked, not when pressed. Pressed and
    // disabled share the "hover" picture.
    const Look main = lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_MAIN_MENU_BUTTON);
    EXPECT_EQ(main.skin, texture("main_menu_button_up"));
    EXPECT_EQ(main.skinDown, texture("main_menu_button_hover"));
    EXPECT_EQ(main.skinChecked, texture("main_menu_button_down"));
    EXPECT_EQ(main.skinDisabled, texture("main_menu_button_hover"));
    EXPECT_EQ(main.toggle, 0);
    // The grid of the skin, at the desktop's half scale.
    EXPECT_EQ(main.skinGrid, QRectF(1, 1, 50, 61));
    EXPECT_EQ(main.minHeight, 64);

    // Pressed shows the up picture for the mixed list's rows, the down one for the callout list's.
    EXPECT_EQ(lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_MIXED_CONTENT_LIST_BUTTON).skinDown,
              QString());
    EXPECT_EQ(lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_CALLOUT_LIST_BUTTON).skinDown,
              texture("callout_list_button_down"));

    // This style is drawn with background colours, which come from the colour resources, while its
    // font size comes from the format resource of the same name as the up colour.
    const Look action = lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_DEFAULT_BUTTON);
    EXPECT_EQ(action.background, colour("default_button_up"));
    EXPECT_EQ(action.backgroundDown, colour("default_button_down"));
    EXPECT_EQ(action.toggle, -1);
    // A font's pixel size is a whole number, so the format's size is rounded before comparing.
    EXPECT_EQ(action.font.pixelSize(), qRound(Resource::format("default_button_up")->size));
    // A plain button asking for it gets the base's button.
    EXPECT_EQ(lookFor(StyleRegistry::BUTTON, Theme::STYLE_DEFAULT_BUTTON),
              lookFor(StyleRegistry::BUTTON, {}));
    EXPECT_EQ(lookFor(StyleRegistry::BUTTON, {}).skin, texture("button-up-skin"));

    // A drop button in the sub header has to look the same as the toggle buttons beside it, though
    // it is registered as a kind of its own.
    EXPECT_EQ(lookFor(Theme::KIND_DROP_BUTTON, Theme::STYLE_SUB_HEADER_MENU_BUTTON),
              lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_SUB_HEADER_MENU_BUTTON));
    // This kind has no look to fall back on, so a name that is registered only for toggle buttons
    // finds nothing. The registry is asked directly because lookFor would record a failure.
    EXPECT_FALSE(StyleRegistry::instance().lookFor(Theme::KIND_DROP_BUTTON, Theme::STYLE_MAIN_MENU_BUTTON));

    // A vertical bar's lower button carries the decrement pictures; a horizontal bar's right one the
    // horizontal increment pictures.
    EXPECT_EQ(lookFor(StyleRegistry::BUTTON, "scrollBarDecrementButton").skin,
              texture("scrollbar_decrement_button_up"));
    EXPECT_EQ(lookFor(StyleRegistry::BUTTON, "hScrollBarDecrementButton").skin,
              texture("hscrollbar_increment_button_up"));

    const Look ellipsis = lookFor(StyleRegistry::CALLOUT, Theme::STYLE_ELLIPSIS_CALLOUT);
    EXPECT_EQ(ellipsis.background, colour("sub_header_background"));
    // The arrow's address carries the tint, which must be the callout's own background colour for
    // arrow and box to look like one shape.
    EXPECT_EQ(ellipsis.icon,
              ThemeImages::address("ellipsis_callout_arrow_top", colour("sub_header_background")));
}

TEST(Theme, TakesTextFormatsFromTheResourcesAndDerivesTheCopies)
{
    ThemeEdition edition(ThemeEdition::VELTO);
    const auto medium = Resource::format("default_medium_text");
    ASSERT_TRUE(medium);
    // The formats are optional, so their presence is asserted before they are dereferenced.
    ASSERT_TRUE(Theme::defaultMediumTextFormat());
    EXPECT_EQ(Theme::defaultMediumTextFormat()->size, medium->size);
    EXPECT_EQ(Theme::defaultMediumTextFormat()->color, medium->color);
    EXPECT_EQ(Theme::defaultMediumCenteredTextFormat()->align, "center");
    // The centred format is a copy: setting its alignment must leave the format it was derived
    // from as the resource gave it.
    EXPECT_EQ(Theme::defaultMediumTextFormat()->align, medium->align);

    const Look label = lookFor(StyleRegistry::LABEL, Theme::STYLE_DEFAULT_MEDIUM_TEXT);
    EXPECT_EQ(label.font.pixelSize(), qRound(medium->size));
    // The theme's font name is not itself the family. The look has to carry the family that
    // fontFamily returns for it, and the next check makes sure that the two differ.
    EXPECT_EQ(label.font.family(), ATheme::fontFamily(ATheme::FONT_NAME));
    EXPECT_NE(label.font.family(), ATheme::FONT_NAME);
    EXPECT_EQ(label.text, QColor::fromRgb(medium->color));
    EXPECT_FALSE(label.richText);
    EXPECT_EQ(lookFor(StyleRegistry::LABEL, Theme::STYLE_DEFAULT_MEDIUM_CENTERED_TEXT).horizontalAlignment,
              Qt::AlignHCenter);
    const Look title = lookFor(StyleRegistry::LABEL, Theme::STYLE_DIALOG_TITLE);
    EXPECT_TRUE(title.richText && title.wrap);

    const auto mixed = Resource::format("mixed_content_list_button_up");
    ASSERT_TRUE(mixed);
    // The sub title has no format of its own here. It takes the size of the list button's format
    // less dip(4), and its colour from a different resource.
    EXPECT_EQ(Theme::instance()->format(Theme::STYLE_MIXED_CONTENT_LIST_SUB_TITLE)->size,
              mixed->size - dip(4));
    EXPECT_EQ(Theme::instance()->format(Theme::STYLE_MIXED_CONTENT_LIST_SUB_TITLE)->color,
              Resource::color("sub_header_background"));
    // Desktops keep the tile formats as read.
    EXPECT_EQ(Theme::instance()->format(Theme::STYLE_START_SCREEN_TILE_TITLE)->size,
              Resource::format("start_screen_tile_title")->size);

    // At this scale the 24 design pixels of the check label below come out as 24 * 0.5 = 12.
    EXPECT_EQ(Theme::instance()->scale(), 0.5);
    EXPECT_EQ(Theme::MAX_MENU_WIDTH(), 256);
    EXPECT_EQ(Theme::paddingDialog().top(), 90);
    EXPECT_EQ(Theme::paddingDialog().left(), 60);
    EXPECT_EQ(Theme::instance()->stageColor(), colour("background"));
    // The base's check labels stay bold black at 24 design pixels whatever the edition's formats say.
    const Look check = lookFor(StyleRegistry::CHECK, {});
    EXPECT_TRUE(check.font.bold());
    EXPECT_EQ(check.font.pixelSize(), 12);
    EXPECT_EQ(check.text, QColor(Qt::black));
}

TEST(Theme, APhoneTakesItsPaddingsAndSmallerTileTitles)
{
    ThemeEdition edition(ThemeEdition::KESTROVA, themePhoneFacts());
    // The sizes and paddings below hold for phones only, so the test stops if the facts do not
    // make one.
    ASSERT_TRUE(Environment::isPhone());
    const double subTitle = Resource::format("start_screen_tile_sub_title")->size;
    const double actionTitle = Resource::format("start_screen_action_tile_title")->size;
    const Theme& theme = *Theme::instance();
    // On a phone both tile titles are derived from the sub title's format, and the action title
    // from its own. A sub title of 20 would give a title of 16 and a sub title of 12.
    EXPECT_EQ(theme.format(Theme::STYLE_START_SCREEN_TILE_TITLE)->size, std::round(0.8 * subTitle));
    EXPECT_EQ(theme.format(Theme::STYLE_START_SCREEN_TILE_SUB_TITLE)->size, std::round(0.6 * subTitle));
    EXPECT_EQ(theme.format(Theme::STYLE_START_SCREEN_ACTION_TILE_TITLE)->size, std::round(0.8 * actionTitle));
    EXPECT_EQ(Theme::paddingDialog().bottom(), dip(40));
    EXPECT_EQ(Theme::paddingShareForm().top(), dip(20));
    EXPECT_EQ(Theme::paddingCallout().top(), dip(35));
}

TEST(Theme, ANewThemeTakesOverWithTheResourcesOfTheMoment)
{
    ThemeEdition edition(ThemeEdition::KESTROVA);
    // Kept for its address alone: after the next build it is compared but not dereferenced.
    Theme* first = Theme::instance();
    const Look before = lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_DEFAULT_BUTTON);
    // This replaces the edition's resources instead of adding to them: one colour is left, and the
    // format checks below find none.
    Resource::init(
        {QVariantMap{{"key", "default_button_up"}, {"lang", "x"}, {"type", "color"}, {"value", "#123456"}}});
    Theme& second = Theme::build();
    EXPECT_EQ(Theme::instance(), &second);
    EXPECT_NE(&second, first);
    // Building the theme registers its looks anew, so the same kind and name now give a look with
    // the new colour, #123456.
    const Look after = lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_DEFAULT_BUTTON);
    EXPECT_NE(after, before);
    EXPECT_EQ(after.background, QColor(0x12, 0x34, 0x56));
    // Without format resources the styles have no formats of their own, and nothing fails.
    EXPECT_FALSE(Theme::defaultSmallTextFormat());
    EXPECT_FALSE(Theme::defaultSmallCenteredTextFormat());

    // After signing out, what shows at once (as the login dialog does, from a listener made before the
    // newest theme was built) already takes the edition's default colours.
    std::optional<Look> shownAfterReset;
    // The connection ends with this object. It is declared after the optional that the lambda
    // writes to, so it is destroyed before it.
    QObject listener;
    QObject::connect(ResetController::instance(), &ResetController::complete, &listener, [&] {
        shownAfterReset = lookFor(StyleRegistry::TOGGLE_BUTTON, Theme::STYLE_DEFAULT_BUTTON);
    });
    // Built after the listener was connected, and the order matters: Qt calls slots in the order
    // of their connection, so anything this theme connects to the same signal runs after the
    // listener. The listener must see the default colours even so.
    Theme& third = Theme::build();
    ASSERT_EQ(Theme::instance(), &third);
    // The result is checked right after this call with no events run in between, so the signal has
    // to arrive before reset returns.
    ResetController::instance()->reset(ResetMode::KeepFiles);
    // Still empty if the listener was never called, which would otherwise pass for a wrong colour.
    ASSERT_TRUE(shownAfterReset);
    // The colour from before the replacement is back, not #123456.
    EXPECT_EQ(shownAfterReset->background, before.background);
}

TEST(ThemeImages, CutsAScaledTintedTextureOutOfTheAtlas)
{
    ThemeEdition edition(ThemeEdition::KESTROVA);
    const auto arrow = Assets::instance()->getTexture("ellipsis_callout_arrow_top");
    ASSERT_TRUE(arrow);
    const QColor red(0xc0, 0x39, 0x2b);
    QSize size;
    ThemeImages provider;
    // The tint follows the name as six hex digits, here the same colour as red above. The default
    // QSize is invalid, which asks for the picture's own size at the theme's scale.
    const QImage tinted = provider.requestImage("ellipsis_callout_arrow_top?tint=c0392b", &size, {});
    // The desktop draws at half the texture's size.
    EXPECT_EQ(size, arrow->frame.size() / 2);
    EXPECT_EQ(tinted.size(), size);
    // The white triangle's middle takes the tint; its corners stay clear.
    EXPECT_EQ(tinted.pixelColor(size.width() / 2, size.height() - 2), red);
    EXPECT_EQ(tinted.pixelColor(0, 0).alpha(), 0);

    // An image that asks for a size gets that size, sharp rather than stretched afterwards.
    EXPECT_EQ(provider.requestImage("text_input_up", &size, {30, 30}).size(), QSize(30, 30));
    // A side of 0 is left open and follows from the other: the texture is square, so a width of 40
    // gives 40 by 40.
    EXPECT_EQ(provider.requestImage("text_input_up", &size, {40, 0}).size(), QSize(40, 40));
    // At 64 by 64 the texture comes back pixel for pixel. Images of different formats never
    // compare equal, so the expected one is converted to the provider's format first.
    const QImage whole = provider.requestImage("text_input_up", &size, {64, 64});
    EXPECT_EQ(whole, Assets::instance()
                         ->textureImage(*Assets::instance()->getTexture("text_input_up"))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(ThemeImages, AMissingTextureShowsNothingAndIsTracedOnce)
{
    ThemeEdition edition(ThemeEdition::KESTROVA);
    ThemeImages provider;
    QSize size;
    // The second round is there for the trace: asking again must give the same clear pixel without
    // another line.
    for (int i = 0; i < 2; ++i) {
        const QImage image = provider.requestImage("no_such_texture?tint=ff0000", &size, {});
        // A missing texture gives a real image of one transparent pixel, not a null one.
        EXPECT_EQ(size, QSize(1, 1));
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    }
    // The filter keeps the lines that contain this text, so other traced lines do not count. The
    // name is traced without its tint.
    EXPECT_EQ(tracedLines().filter("The atlas has no texture no_such_texture").size(), 1);
}
