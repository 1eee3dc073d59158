#pragma once

#include "core/Units.h"
#include "ui/theme/ATheme.h"

#include <memory>

/// The app's theme: the base theme with the edition's text formats and colours from the resources, the
/// skins of the edition's atlas at the dpi scale, a look for every style name of the app, and the app-wide
/// paddings. The application root builds one when the edition's assets and default resources are loaded
/// and a new one after every content load; only the newest fills the style registry, so controls that
/// reach the stage afterwards take its looks, and those already there keep theirs.
///
/// A control asks for a look by its kind (StyleRegistry's kinds, or the class names "FixedTextInput",
/// "DropButton", "LinkTextField") and one of the style names below.
class Theme : public ATheme
{
    Q_OBJECT

public:
    // Style names of texts (kind Label, and LinkTextField for the six default ones).
    static inline const QString STYLE_DEFAULT_SMALL_TEXT = "defaultSmallText";
    static inline const QString STYLE_DEFAULT_MEDIUM_TEXT = "defaultMediumText";
    static inline const QString STYLE_DEFAULT_BIG_TEXT = "defaultBigText";
    static inline const QString STYLE_DEFAULT_SMALL_CENTERED_TEXT = "defaultSmallCenteredText";
    static inline const QString STYLE_DEFAULT_MEDIUM_CENTERED_TEXT = "defaultMediumCenteredText";
    static inline const QString STYLE_DEFAULT_BIG_CENTERED_TEXT = "defaultBigCenteredText";
    // Style names of toggle buttons (and of DropButton for the sub-header's).
    static inline const QString STYLE_DEFAULT_BUTTON = "defaultButton";
    static inline const QString STYLE_LINK_BUTTON = "linkButton";
    static inline const QString STYLE_ICON_ONLY_BUTTON = "iconOnlyButton";
    static inline const QString STYLE_ICON_ONLY_TOGGLE_BUTTON = "iconOnlyToggleButton";
    // Lists and their buttons.
    static inline const QString STYLE_MAIN_MENU = "mainMenu";
    static inline const QString STYLE_MAIN_MENU_BUTTON = "mainMenuButton";
    static inline const QString STYLE_PHONE_MAIN_MENU_BUTTON = "phoneMainMenuButton";
    static inline const QString STYLE_HEADER_MENU = "headerMenu";
    static inline const QString STYLE_HEADER_MENU_BUTTON = "headerMenuButton";
    static inline const QString STYLE_PHONE_HEADER_TITLE = "phoneHeaderTitle";
    static inline const QString STYLE_SUB_HEADER_MENU_BUTTON = "subHeaderMenuButton";
    static inline const QString STYLE_SUB_HEADER_TITLE = "subHeaderTitle";
    static inline const QString STYLE_SUB_MENU = "subMenu";
    static inline const QString STYLE_SUB_MENU_BUTTON = "subMenuButton";
    static inline const QString STYLE_SLIDE_MENU_BUTTON = "slideMenuButton";
    static inline const QString STYLE_CONTENT_LIST_BUTTON = "contentListButton";
    static inline const QString STYLE_CONTENT_LIST_BUTTON_LABEL = "contentListButtonLabel";
    static inline const QString STYLE_CALLOUT_HEADER_TITLE = "calloutHeaderTitle";
    static inline const QString STYLE_CALLOUT_LIST_BUTTON = "calloutListButton";
    static inline const QString STYLE_DIALOG_TITLE = "dialogTitle";
    static inline const QString STYLE_DIALOG_DESCRIPTION = "dialogDescription";
    static inline const QString STYLE_TOGGLE_SWITCH_BUTTON = "toggleSwitchButton";
    static inline const QString STYLE_WEB_VIEW_POP_UP_HEADER_TITLE = "webViewPopUpHeaderTitle";
    static inline const QString STYLE_PRESENTATION_POP_UP_HEADER_LIST = "presentationPopUpHeaderList";
    static inline const QString STYLE_PRESENTATION_POP_UP_SLIDE_COUNT = "presentationPopUpSlideCount";
    static inline const QString STYLE_SHARE_HEADER_TITLE = "shareHeaderTitle";
    static inline const QString STYLE_POP_UP_HEADER_SLIDER = "popUpHeaderSlider";
    static inline const QString STYLE_MIXED_CONTENT_LIST_BUTTON = "mixedContentListButton";
    static inline const QString STYLE_MIXED_CONTENT_LIST_TITLE = "mixedContentListTitle";
    static inline const QString STYLE_MIXED_CONTENT_LIST_SUB_TITLE = "mixedContentListSubTitle";
    static inline const QString STYLE_CONTENT_LIST_INFO_BUTTON = "contentListInfoButton";
    static inline const QString STYLE_ELLIPSIS_CALLOUT = "ellipsisCallout";
    static inline const QString STYLE_ELLIPSIS_CALLOUT_BUTTON = "ellipsisCalloutButton";
    static inline const QString STYLE_START_SCREEN_TILE_TITLE = "startScreenTileTitle";
    static inline const QString STYLE_START_SCREEN_TILE_SUB_TITLE = "startScreenTileSubTitle";
    static inline const QString STYLE_START_SCREEN_ACTION_TILE_TITLE = "startScreenActionTileTitle";
    static inline const QString STYLE_START_SCREEN_ACTION_TILE_BUTTON = "startScreenActionTileButton";
    /// The hit areas over the links of a LinkTextField: a button that draws nothing.
    static inline const QString STYLE_LINK_TEXT_FIELD_BUTTON = "linkTextFieldButton";

    // The kinds of the app's own controls that the theme styles.
    static inline const QString KIND_FIXED_TEXT_INPUT = "FixedTextInput";
    static inline const QString KIND_DROP_BUTTON = "DropButton";
    static inline const QString KIND_LINK_TEXT_FIELD = "LinkTextField";
    /// The scroll bar with step buttons of desktop lists.
    static inline const QString KIND_SCROLL_BAR = "ScrollBar";

    /// The largest share of the stage's width that the main menu and the folder column take on tablets and
    /// desktops.
    static constexpr double DEFAULT_MENU_RATIO = 0.25;
    /// `dip`(512), fixed the first time it is asked for.
    static double MAX_MENU_WIDTH();

    /// Builds a theme that takes over from the one before, and answers it. Throws std::logic_error
    /// "Atlas not loaded." when the edition's atlas is not loaded.
    static Theme& build();
    /// The newest theme; null before the first.
    static Theme* instance();

    // The app-wide paddings, made anew by every theme (at the dpi scale of the moment before one).
    static const Padding& paddingCallout();
    static const Padding& paddingCalloutHeader();
    static const Padding& paddingCalloutListRenderer();
    static const Padding& paddingMixedContentListRenderer();
    static const Padding2& paddingDialog();
    static const Padding2& paddingDialogLess();
    static const Padding& paddingSlideListRenderer();
    static const Padding& paddingContentList();
    static const Padding2& paddingShareForm();
    static const Padding& paddingPhoneHeader();

    // The newest theme's default text formats; none where the edition has no such format.
    static std::optional<TextFormat> defaultSmallTextFormat();
    static std::optional<TextFormat> defaultMediumTextFormat();
    static std::optional<TextFormat> defaultBigTextFormat();
    static std::optional<TextFormat> defaultSmallCenteredTextFormat();
    static std::optional<TextFormat> defaultMediumCenteredTextFormat();
    static std::optional<TextFormat> defaultBigCenteredTextFormat();

    /// The text format that this theme gives a text or label style; none when the edition lacks it.
    std::optional<TextFormat> format(const QString& styleName) const;

    ~Theme() override;

protected:
    // Inner style names of the parts of standard controls.
    static inline const QString STYLE_POP_UP_HEADER_SLIDER_TRACK = "popUpHeaderSliderTrack";
    static inline const QString STYLE_POP_UP_HEADER_SLIDER_THUMB = "popUpHeaderSliderThumb";
    static inline const QString STYLE_SCROLLBAR_INCREMENT_BUTTON = "scrollBarIncrementButton";
    static inline const QString STYLE_SCROLLBAR_DECREMENT_BUTTON = "scrollBarDecrementButton";
    static inline const QString STYLE_HSCROLLBAR_INCREMENT_BUTTON = "hScrollBarIncrementButton";
    static inline const QString STYLE_HSCROLLBAR_DECREMENT_BUTTON = "hScrollBarDecrementButton";
    static inline const QString STYLE_SCROLLBAR_MINIMUM_TRACK = "scrollBarMinimumTrack";
    static inline const QString STYLE_SCROLLBAR_THUMB = "scrollBarThumb";

    void initializeScale() override;
    void initializeFonts() override;
    void initializeTextures() override;
    void initializeRoot() override;
    void setInitializers() override;

private:
    Theme();

    void initializePaddings();
    /// The looks of the app's style names, with the colours of the resources of the moment.
    void setStyleLooks();
    /// The looks of the kit's standard controls.
    void setControlLooks();
    std::optional<TextFormat> resourceFormat(const QString& key) const;

    QHash<QString, TextFormat> _styleFormats;
};
