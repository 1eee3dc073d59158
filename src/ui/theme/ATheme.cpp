/*
 * Sets up the base theme in a fixed order of steps and turns text formats, skin names and tints
 * into the looks that controls read. The font part stands apart from any one theme: the faces load
 * once per process into a shared family name, which every later font lookup reads. The scale is
 * worked out first, because formats, slice grids and sizes are multiplied by it. Skins are then
 * registered by name with their grids, and the look helpers combine these with the formats before
 * handing the result to the style registry.
 */
#include "ui/theme/ATheme.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "platform/Trace.h"
#include "platform/runtime/Runtime.h"
#include "ui/kit/Stage.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/theme/ThemeImages.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QQuickWindow>

#include <cmath>
#include <stdexcept>

namespace {

// The family name that the font files report, empty until a face has loaded; `fontFamily` then
// falls back to FONT_NAME.
QString& embeddedFamily()
{
    static QString family;
    return family;
}

/// Loads the embedded faces of the app's family from the application folder, once.
void loadEmbeddedFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the work, so a failed load is not tried again by the next theme.
    loaded = true;
    const Runtime* runtime = Runtime::instance();
    const QDir folder(
        QDir(runtime ? runtime->appFolder() : QCoreApplication::applicationDirPath()).filePath("fonts"));
    // A face that fails is traced and skipped, so one good file is enough to give a family. Each
    // success overwrites the name; the faces are expected to share one family, in which `font`
    // picks bold and italic by flag.
    for (const char* face : {"Regular", "Bold", "Italic"}) {
        const QString path = folder.filePath(QString("%1-%2.ttf").arg(ATheme::FONT_NAME, face));
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            trace("Cannot load the font " + path);
        else
            embeddedFamily() = families.first();
    }
}

} // namespace

ATheme::ATheme(bool scaleToDPI, QObject* parent)
    : QObject(parent)
    , _scaleToDPI(scaleToDPI)
{
    loadEmbeddedFonts();
}

void ATheme::loadFonts()
{
    loadEmbeddedFonts();
    // Measuring a line makes the font engine, which the first text would otherwise wait for.
    QFontMetricsF(QFont(fontFamily(FONT_NAME))).height();
}

ATheme::~ATheme() = default;

// An empty name counts as FONT_NAME; any other name passes through unchanged, such as "_sans" of
// the scroll text.
QString ATheme::fontFamily(const QString& fontName)
{
    if (fontName.isEmpty() || fontName == FONT_NAME)
        return embeddedFamily().isEmpty() ? QString(FONT_NAME) : embeddedFamily();
    return fontName;
}

// Case does not matter, and anything but "center" and "right", the empty string included, means
// left.
Qt::Alignment ATheme::alignment(const QString& align)
{
    const QString lower = align.toLower();
    if (lower == "center")
        return Qt::AlignHCenter;
    if (lower == "right")
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QFont ATheme::font(const TextFormat& format)
{
    QFont font(fontFamily(format.font));
    // Format sizes stay fractional until here: 23.56 becomes 24. The lower bound of 1 matters
    // because Qt refuses pixel sizes of zero or less.
    font.setPixelSize(std::max(1, int(std::lround(format.size))));
    font.setBold(format.bold());
    font.setItalic(format.italic());
    font.setUnderline(format.underline());
    return font;
}

// Kept out of the constructor because virtual calls made there would reach only the base's steps.
// The order matters: formats and textures read the scale, and the looks read both formats and
// skins, so `setInitializers` comes last. `complete` follows it, so its receivers find the
// registry filled.
void ATheme::setUp()
{
    // Checked before the first step, so a throw leaves the theme's scale, formats and skins
    // untouched.
    if (Assets::instance()->atlas().isNull())
        throw std::logic_error("Atlas not loaded.");
    initializeScale();
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeRoot();
    setInitializers();
    emit complete();
}

// Compares the device's density with the one the design was drawn for. With dpi 480 and a content
// scale of 1.5, `scaled` is 320; on a phone that gives 320 / 326, about 0.98. Without scaling to
// DPI the device's own value is kept as the original and the scale is 1.
void ATheme::initializeScale()
{
    const Runtime* runtime = Runtime::instance();
    const DeviceFacts* facts = runtime ? &runtime->device().facts() : nullptr;
    const double dpi = facts ? facts->dpi : 0;
    const double contentScale = facts && facts->contentScaleFactor > 0 ? facts->contentScaleFactor : 1;
    const int scaled = int(dpi / contentScale);
    _originalDPI = scaled;
    if (_scaleToDPI)
        _originalDPI = Environment::isTablet() ? ORIGINAL_DPI_IPAD_RETINA : ORIGINAL_DPI_IPHONE_RETINA;
    _scale = _scaleToDPI && _originalDPI > 0 ? double(scaled) / _originalDPI : 1;
}

// Reads `_scale` through `s`, so it gives right sizes only after `initializeScale`. An empty
// `align` ends up as left.
TextFormat ATheme::fixedFormat(double size, bool bold, const QString& align) const
{
    TextFormat format;
    format.font = FONT_NAME;
    format.size = s(size);
    format.color = LIGHT_TEXT_COLOR;
    format.weight = bold ? "bold" : "normal";
    format.style = "regular";
    format.align = align;
    return format;
}

void ATheme::initializeFonts()
{
    _formats.scrollText = fixedFormat(24, false);
    _formats.scrollText.font = "_sans";
    _formats.lightUICentered = fixedFormat(24, true, "center");
    _formats.header = fixedFormat(36, false);
    // The only format rounded at this point: at a scale of 0.98, 36 gives 35.28 and then 35.
    _formats.header.size = std::round(_formats.header.size);
    _formats.darkUI = fixedFormat(24, true);
    _formats.lightUI = fixedFormat(24, true);
    _formats.selectedUI = fixedFormat(24, true);
    _formats.lightUIDisabled = fixedFormat(24, true);
    _formats.darkUIDisabled = fixedFormat(24, true);
    _formats.largeUIDark = fixedFormat(28, true);
    _formats.largeUILight = fixedFormat(28, true);
    _formats.largeUISelected = fixedFormat(28, true);
    _formats.largeUIDarkDisabled = fixedFormat(28, true);
    _formats.largeUILightDisabled = fixedFormat(28, true);
    _formats.dark = fixedFormat(24, false);
    _formats.light = fixedFormat(24, false);
    _formats.disabled = fixedFormat(24, false);
    _formats.smallLight = fixedFormat(18, false);
    _formats.smallDisabled = fixedFormat(18, false);
    _formats.largeDark = fixedFormat(28, false);
    _formats.largeLight = fixedFormat(28, false);
    _formats.largeDisabled = fixedFormat(28, false);
}

// A second call with the same name replaces the earlier grid, which lets a subclass re-register a
// skin.
void ATheme::addSkin(const QString& texture, const QRectF& grid)
{
    _skins.insert(texture, {texture, grid});
}

void ATheme::initializeTextures()
{
    ThemeImages::setScale(_scale);
    ThemeImages::clearCache();
    // Three-slice skins are sliced along one direction only: the other keeps its whole size.
    const auto horizontal3 = [](double first, double second, double height) {
        // The back button's 24 and 6 give the grid (24, 0, 6, 60): the left 24 pixels keep their
        // width, the next 6 stretch, and the remainder on the right is fixed again.
        return QRectF(first, 0, second, height);
    };
    for (const char* name : {"background-skin", "background-inset-skin", "background-disabled-skin",
                             "background-focused-skin", "background-popup-skin"})
        addSkin(name, DEFAULT_SCALE9_GRID);
    addSkin("background-down-skin");
    for (const char* name :
         {"button-up-skin", "button-down-skin", "button-disabled-skin", "button-call-to-action-up-skin",
          "button-call-to-action-down-skin", "button-danger-up-skin", "button-danger-down-skin"})
        addSkin(name, BUTTON_SCALE9_GRID);
    for (const char* name : {"button-selected-up-skin", "button-selected-disabled-skin"})
        addSkin(name, BUTTON_SELECTED_SCALE9_GRID);
    for (const char* name : {"button-back-up-skin", "button-back-down-skin", "button-back-disabled-skin"})
        addSkin(name, horizontal3(BACK_BUTTON_SCALE3_REGION1, BACK_BUTTON_SCALE3_REGION2, 60));
    for (const char* name :
         {"button-forward-up-skin", "button-forward-down-skin", "button-forward-disabled-skin"})
        addSkin(name, horizontal3(FORWARD_BUTTON_SCALE3_REGION1, FORWARD_BUTTON_SCALE3_REGION2, 60));
    for (const char* name : {"tab-down-skin", "tab-selected-skin", "tab-selected-disabled-skin"})
        addSkin(name, TAB_SCALE9_GRID);
    for (const char* name :
         {"picker-list-icon", "picker-list-item-selected-icon", "radio-selected-up-icon",
          "radio-selected-down-icon", "radio-selected-disabled-icon", "check-selected-up-icon",
          "check-selected-down-icon", "check-selected-disabled-icon", "page-indicator-normal-skin",
          "page-indicator-selected-skin", "search-icon", "header-background-skin", "callout-arrow-top-skin",
          "callout-arrow-right-skin", "callout-arrow-bottom-skin", "callout-arrow-left-skin",
          "list-accessory-drill-down-icon"})
        addSkin(name);
    for (const char* name : {"list-item-up-skin", "list-item-selected-skin"})
        addSkin(name, ITEM_RENDERER_SCALE9_GRID);
    for (const char* name : {"list-inset-item-first-up-skin", "list-inset-item-first-selected-skin"})
        addSkin(name, INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
    // This grid starts at y = 0, so the last row has no fixed strip at its top, while the first
    // and single rows keep 13 pixels there.
    for (const char* name : {"list-inset-item-last-up-skin", "list-inset-item-last-selected-skin"})
        addSkin(name, INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
    for (const char* name : {"list-inset-item-single-up-skin", "list-inset-item-single-selected-skin"})
        addSkin(name, INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
    // The two thumbs use the same regions with the axes swapped: (3, 0, 9, 10) here and (0, 3, 10,
    // 9) for the vertical one.
    addSkin("horizontal-scroll-bar-thumb-skin",
            horizontal3(SCROLL_BAR_THUMB_REGION1, SCROLL_BAR_THUMB_REGION2, 10));
    addSkin("vertical-scroll-bar-thumb-skin",
            QRectF(0, SCROLL_BAR_THUMB_REGION1, 10, SCROLL_BAR_THUMB_REGION2));
}

void ATheme::initializeGlobals()
{
    Look veil;
    QColor overlay = QColor::fromRgb(MODAL_OVERLAY_COLOR);
    // `fromRgb` ignores any alpha in the number and gives an opaque colour, so the opacity has to
    // be set separately.
    overlay.setAlphaF(MODAL_OVERLAY_ALPHA);
    veil.background = overlay;
    setLook(StyleRegistry::MODAL_OVERLAY, {}, veil);
}

void ATheme::initializeRoot()
{
    _stageColor = QColor::fromRgb(PRIMARY_BACKGROUND_COLOR);
    // Without a stage or window the colour is only remembered, for `stageColor` to answer.
    if (Stage* stage = Stage::current(); stage && stage->window())
        stage->window()->setColor(_stageColor);
}

QString ATheme::texture(const QString& name, const std::optional<QColor>& tint)
{
    // An empty name stays an empty address, which is how a look says that a state has no picture
    // of its own.
    return name.isEmpty() ? QString() : ThemeImages::address(name, tint);
}

void ATheme::setSkins(Look& look, const QString& up, const QString& down, const QString& checked,
                      const QString& disabled) const
{
    look.skin = texture(up);
    look.skinDown = texture(down);
    look.skinChecked = texture(checked);
    look.skinDisabled = texture(disabled);
    // One grid serves all four states, so their pictures need the same slicing as `up`. A name
    // that was never registered yields an empty grid and is drawn whole. At a scale of 0.5 the
    // grid (5, 5, 50, 50) becomes (2.5, 2.5, 25, 25).
    const QRectF grid = _skins.value(up).grid;
    look.skinGrid =
        grid.isEmpty() ? QRectF() : QRectF(s(grid.x()), s(grid.y()), s(grid.width()), s(grid.height()));
}

void ATheme::setFormat(Look& look, const TextFormat& format)
{
    look.font = font(format);
    look.text = look.textDown = look.textChecked = look.textDisabled = QColor::fromRgb(format.color);
    look.horizontalAlignment = int(alignment(format.align));
}

void ATheme::setFormats(Look& look, const std::optional<TextFormat>& up,
                        const std::optional<TextFormat>& down, const std::optional<TextFormat>& disabled)
{
    // Has to come first, since `setFormat` writes the colours of all states; `down` and `disabled`
    // then override theirs. A state without a format keeps the colour of `up`.
    if (up)
        setFormat(look, *up);
    if (down) {
        look.textDown = look.textChecked = QColor::fromRgb(down->color);
        look.fontDown = font(*down);
    }
    // Only the colour is taken: the font and alignment of `disabled` have no effect.
    if (disabled)
        look.textDisabled = QColor::fromRgb(disabled->color);
}

void ATheme::setLook(const QString& kind, const QString& styleName, const Look& look)
{
    StyleRegistry::instance().setLook(kind, styleName, look);
}

void ATheme::setInitializers()
{
    setBaseLooks();
}
