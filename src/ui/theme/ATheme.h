#pragma once

#include "core/Resource.h"
#include "ui/kit/Look.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QRectF>
#include <QString>

#include <optional>

/// The base of the app's theme: it takes the edition's atlas, sets its scale, builds the fixed text formats
/// in the app's embedded font and the skins of the atlas, and fills the kit's style registry with a look
/// for every control kind and style name it knows, so that a control finds its look when it reaches the
/// stage. Subclasses replace or extend the steps of the set-up; `setUp` runs them once the subclass exists.
class ATheme : public QObject
{
    Q_OBJECT

public:
    static constexpr auto FONT_NAME = "KRVFont";
    static constexpr auto ATLAS_NAME = "theme";
    static constexpr int ORIGINAL_DPI_IPHONE_RETINA = 326;
    static constexpr int ORIGINAL_DPI_IPAD_RETINA = 264;

    static constexpr quint32 PRIMARY_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr quint32 LIST_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr quint32 TAB_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr quint32 TAB_DISABLED_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr quint32 GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr quint32 GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr quint32 LIGHT_TEXT_COLOR = 0x000000;
    static constexpr quint32 DARK_TEXT_COLOR = 0x000000;
    static constexpr quint32 SELECTED_TEXT_COLOR = 0x000000;
    static constexpr quint32 DISABLED_TEXT_COLOR = 0x000000;
    static constexpr quint32 DARK_DISABLED_TEXT_COLOR = 0x000000;
    static constexpr quint32 MODAL_OVERLAY_COLOR = 0x000000;
    static constexpr double MODAL_OVERLAY_ALPHA = 0.8;

    // The stretchable middles of the skins, in texture pixels.
    static constexpr QRectF DEFAULT_SCALE9_GRID{5, 5, 22, 22};
    static constexpr QRectF BUTTON_SCALE9_GRID{5, 5, 50, 50};
    static constexpr QRectF BUTTON_SELECTED_SCALE9_GRID{8, 8, 44, 44};
    static constexpr QRectF ITEM_RENDERER_SCALE9_GRID{13, 0, 2, 82};
    static constexpr QRectF INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{13, 13, 3, 70};
    static constexpr QRectF INSET_ITEM_RENDERER_LAST_SCALE9_GRID{13, 0, 3, 75};
    static constexpr QRectF INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{13, 13, 3, 62};
    static constexpr QRectF TAB_SCALE9_GRID{19, 19, 50, 50};
    // Three-slice skins: the sizes of the first two regions along the slicing direction.
    static constexpr double BACK_BUTTON_SCALE3_REGION1 = 24;
    static constexpr double BACK_BUTTON_SCALE3_REGION2 = 6;
    static constexpr double FORWARD_BUTTON_SCALE3_REGION1 = 6;
    static constexpr double FORWARD_BUTTON_SCALE3_REGION2 = 6;
    static constexpr double SCROLL_BAR_THUMB_REGION1 = 3;
    static constexpr double SCROLL_BAR_THUMB_REGION2 = 9;

    // The style names that the base theme gives to parts of controls.
    static inline const QString THEME_NAME_PICKER_LIST_ITEM_RENDERER = "krv-picker-list-item-renderer";
    static inline const QString THEME_NAME_ALERT_BUTTON_GROUP_BUTTON = "krv-alert-button-group-button";
    static inline const QString THEME_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB =
        "krv-horizontal-simple-scroll-bar-thumb";
    static inline const QString THEME_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB =
        "krv-vertical-simple-scroll-bar-thumb";
    static inline const QString THEME_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK =
        "krv-horizontal-slider-minimum-track";
    static inline const QString THEME_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK =
        "krv-horizontal-slider-maximum-track";
    static inline const QString THEME_NAME_VERTICAL_SLIDER_MINIMUM_TRACK =
        "krv-vertical-slider-minimum-track";
    static inline const QString THEME_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK =
        "krv-vertical-slider-maximum-track";

    // The style names that composite controls give their parts, and those of the standard variants.
    static inline const QString PART_PICKER_LIST_BUTTON = "pickerListButton";
    /// The pop-up list of a picker list, and the rows in it.
    static inline const QString PART_PICKER_LIST_POP_UP = "pickerListPopUp";
    static inline const QString PART_PICKER_LIST_ITEM = "pickerListItem";
    static inline const QString PART_TOGGLE_SWITCH_THUMB = "toggleSwitchThumb";
    static inline const QString PART_TOGGLE_SWITCH_ON_TRACK = "toggleSwitchOnTrack";
    static inline const QString PART_SLIDER_THUMB = "sliderThumb";
    static inline const QString PART_ALERT_BUTTON_GROUP = "alertButtonGroup";
    static inline const QString PART_ALERT_HEADER = "alertHeader";
    static inline const QString PART_PANEL_HEADER = "panelHeader";
    static inline const QString PART_ALERT_MESSAGE = "alertMessage";
    static inline const QString PART_ACCESSORY_LABEL = "itemRendererAccessoryLabel";
    static inline const QString VARIANT_CALL_TO_ACTION_BUTTON = "callToActionButton";
    static inline const QString VARIANT_QUIET_BUTTON = "quietButton";
    static inline const QString VARIANT_DANGER_BUTTON = "dangerButton";
    static inline const QString VARIANT_BACK_BUTTON = "backButton";
    static inline const QString VARIANT_FORWARD_BUTTON = "forwardButton";
    static inline const QString VARIANT_BUTTON_GROUP_BUTTON = "buttonGroupButton";
    static inline const QString VARIANT_TAB = "tab";
    static inline const QString VARIANT_INSET = "inset";
    static inline const QString VARIANT_INSET_ITEM = "insetItem";
    static inline const QString VARIANT_INSET_FIRST_ITEM = "insetFirstItem";
    static inline const QString VARIANT_INSET_LAST_ITEM = "insetLastItem";
    static inline const QString VARIANT_INSET_SINGLE_ITEM = "insetSingleItem";
    static inline const QString VARIANT_FOOTER = "footer";
    static inline const QString VARIANT_INSET_HEADER = "insetHeader";
    static inline const QString VARIANT_INSET_FOOTER = "insetFooter";
    static inline const QString VARIANT_HEADING = "heading";
    static inline const QString VARIANT_DETAIL = "detail";
    static inline const QString VARIANT_NUMERIC_STEPPER_INPUT = "numericStepperInput";
    static inline const QString VARIANT_TOOLBAR = "toolbar";
    static inline const QString VARIANT_SEARCH = "search";

    // Kinds of controls beside the kit's own (StyleRegistry), which the theme has looks for.
    static inline const QString KIND_LIST = "List";
    static inline const QString KIND_GROUPED_LIST = "GroupedList";
    static inline const QString KIND_ITEM_RENDERER = "ItemRenderer";
    static inline const QString KIND_GROUPED_ITEM_RENDERER = "GroupedItemRenderer";
    static inline const QString KIND_GROUPED_HEADER_RENDERER = "GroupedHeaderRenderer";
    static inline const QString KIND_HEADER = "Header";
    static inline const QString KIND_PANEL = "Panel";
    static inline const QString KIND_ALERT = "Alert";
    static inline const QString KIND_BUTTON_GROUP = "ButtonGroup";
    static inline const QString KIND_NUMERIC_STEPPER = "NumericStepper";
    static inline const QString KIND_SCROLL_TEXT = "ScrollText";
    static inline const QString KIND_SIMPLE_SCROLL_BAR = "SimpleScrollBar";
    static inline const QString KIND_TOGGLE_SWITCH = "ToggleSwitch";

    /// The fixed text formats, all black, in design pixels times the scale.
    struct Formats
    {
        TextFormat scrollText;
        TextFormat lightUICentered;
        TextFormat header;
        TextFormat darkUI;
        TextFormat lightUI;
        TextFormat selectedUI;
        TextFormat lightUIDisabled;
        TextFormat darkUIDisabled;
        TextFormat largeUIDark;
        TextFormat largeUILight;
        TextFormat largeUISelected;
        TextFormat largeUIDarkDisabled;
        TextFormat largeUILightDisabled;
        TextFormat dark;
        TextFormat light;
        TextFormat disabled;
        TextFormat smallLight;
        TextFormat smallDisabled;
        TextFormat largeDark;
        TextFormat largeLight;
        TextFormat largeDisabled;
    };

    /// A picture of the atlas as the theme draws it: sliced along `grid` (texture pixels; empty for a plain
    /// picture, which stretches whole).
    struct Skin
    {
        QString texture;
        QRectF grid;
    };

    ~ATheme() override;

    /// Every size of the base's looks is a number of design pixels times this, without rounding.
    double scale() const { return _scale; }
    int originalDPI() const { return _originalDPI; }
    bool scaleToDPI() const { return _scaleToDPI; }
    const Formats& formats() const { return _formats; }
    /// The colour of the stage behind everything.
    QColor stageColor() const { return _stageColor; }

    /// Loads the embedded faces from the application folder and readies their engine, once. The first
    /// theme does it; the app's start does it sooner, while other work waits.
    static void loadFonts();
    /// The family that a format's font name stands for: the embedded faces for FONT_NAME.
    static QString fontFamily(const QString& fontName);
    /// The font of a text format, in the embedded faces unless it names another family.
    static QFont font(const TextFormat& format);
    /// The horizontal alignment that a format's "left", "center" or "right" stands for.
    static Qt::Alignment alignment(const QString& align);

signals:
    /// The theme is set up.
    void complete();

protected:
    explicit ATheme(bool scaleToDPI = true, QObject* parent = nullptr);

    /// Runs the set-up: throws std::logic_error "Atlas not loaded." when the atlas is missing.
    void setUp();

    virtual void initializeScale();
    virtual void initializeFonts();
    virtual void initializeTextures();
    virtual void initializeGlobals();
    virtual void initializeRoot();
    /// Fills the style registry; a subclass that extends it runs the base's first.
    virtual void setInitializers();

    // Helpers of the looks.
    /// `value` design pixels at the theme's scale.
    double s(double value) const { return value * _scale; }
    /// Registers a plain or sliced picture of the atlas.
    void addSkin(const QString& texture, const QRectF& grid = {});
    /// The address of an atlas picture, tinted by `tint` when given.
    static QString texture(const QString& name, const std::optional<QColor>& tint = {});
    /// Puts the skins of the states into `look`, with the grid of the `up` skin at the theme's scale.
    void setSkins(Look& look, const QString& up, const QString& down = {}, const QString& checked = {},
                  const QString& disabled = {}) const;
    /// The font and colour of `format` in every state, and its alignment.
    static void setFormat(Look& look, const TextFormat& format);
    /// The label formats of a button: `up` when up, `down` while pressed or selected.
    static void setFormats(Look& look, const std::optional<TextFormat>& up,
                           const std::optional<TextFormat>& down = {},
                           const std::optional<TextFormat>& disabled = {});
    static void setLook(const QString& kind, const QString& styleName, const Look& look);

    double _scale = 1;
    int _originalDPI = 0;
    bool _scaleToDPI;
    Formats _formats;
    QColor _stageColor = QColor::fromRgb(PRIMARY_BACKGROUND_COLOR);
    QHash<QString, Skin> _skins;

private:
    void setBaseLooks();
    TextFormat fixedFormat(double size, bool bold, const QString& align = {}) const;
};
