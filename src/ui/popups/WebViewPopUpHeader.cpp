/*
 * Keeps the tool bar's state and turns taps into events for the viewer. Setters such as setContent
 * store what the viewer tells and call redraw, which works out the button flags anew and emits
 * `drawn` so that the view reads them again. Taps arrive through press, toggle and slide, which
 * change the selected flags or the slider's value and emit `reported`. The slider's lower limit
 * follows shuffle and the chosen effect, which FxListScreen holds outside this object. layout
 * measures the title and a button and gives the view the widths that result.
 */
#include "ui/popups/WebViewPopUpHeader.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/Trace.h"
#include "ui/kit/Callout.h"
#include "ui/kit/Stage.h"
#include "ui/popups/FxListScreen.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/ThemeImages.h"

#include <QQuickWindow>

#include <array>
#include <bit>
#include <functional>

namespace {

constexpr auto URI = "Kestrova.Popups";

// The one source of the bar's paddings: the view reads them through the properties and
// sliderWidthFor subtracts them, so both work with the same numbers.
Padding2 barPadding()
{
    return Padding2(Padding(8, 8, 8, 8, 8, 8), Padding(8, 8, 8, 8, 12, 12));
}

/// How one button of the row looks; a toggle shows its selected pictures while it is on.
struct ButtonFace
{
    WebViewPopUpHeader::Button button;
    const char* objectName;
    bool toggles;
    const char* upIcon;
    const char* downIcon;
    // Null means that the selected state looks like the plain one; buttonFaces then puts the plain
    // pictures in.
    const char* selectedUpIcon = nullptr;
    const char* selectedDownIcon = nullptr;
};

using Bar = WebViewPopUpHeader;

/// The row, left to right; the slider and its label stand between autoplay and shuffle.
constexpr std::array BUTTON_FACES{
    ButtonFace{Bar::Back, "backButton", false, "popup_icon_back_up", "popup_icon_back_down"},
    ButtonFace{Bar::Forward, "forwardButton", false, "popup_icon_forward_up", "popup_icon_forward_down"},
    ButtonFace{Bar::Link, "uriButton", false, "popup_icon_uri_up", "popup_icon_uri_down"},
    ButtonFace{Bar::FullScreen, "fullScreenButton", true, "popup_icon_full_screen_up",
               "popup_icon_full_screen_down", "popup_icon_normal_screen_up", "popup_icon_normal_screen_down"},
    ButtonFace{Bar::AutoPlay, "autoPlayButton", true, "popup_icon_auto_play_up", "popup_icon_auto_play_down",
               "popup_icon_auto_play_pause_up", "popup_icon_auto_play_pause_down"},
    ButtonFace{Bar::Shuffle, "shuffleButton", true, "popup_icon_shuffle_off_up",
               "popup_icon_shuffle_off_down", "popup_icon_shuffle_on_up", "popup_icon_shuffle_on_down"},
    ButtonFace{Bar::Fx, "fxButton", true, "popup_icon_fx_up", "popup_icon_fx_down", "popup_icon_fx_down",
               "popup_icon_fx_up"},
    ButtonFace{Bar::Share, "shareButton", true, "popup_icon_share_up", "popup_icon_share_down",
               "popup_icon_share_down", "popup_icon_share_up"},
    ButtonFace{Bar::Remote, "remoteButton", true, "popup_icon_remote_off_up", "popup_icon_remote_off_down",
               "popup_icon_remote_on_up", "popup_icon_remote_on_down"},
    ButtonFace{Bar::Print, "printButton", false, "popup_icon_print_up", "popup_icon_print_down"},
    ButtonFace{Bar::Save, "saveButton", false, "popup_icon_save_up", "popup_icon_save_down"},
    // Its pictures are the bar's own, since the editor's bar discards instead.
    ButtonFace{Bar::Close, "closeButton", false, nullptr, nullptr},
};

/// The first item below `root` that `matches`, through the item tree, where the row's repeated buttons
/// lie: they are no object children of the view.
QQuickItem* findPart(QQuickItem* root, const std::function<bool(const QQuickItem*)>& matches)
{
    // A null root finds nothing, so buttonInstance can be asked while there is no view.
    if (!root)
        return nullptr;
    // Depth first: a child is tested before its own children, and the root itself is never tested.
    for (QQuickItem* child : root->childItems()) {
        if (matches(child))
            return child;
        if (QQuickItem* found = findPart(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

WebViewPopUpHeader::WebViewPopUpHeader(QQuickItem* parent)
    : AutoSizingControl("WebViewPopUpHeader", moduleFile(URI, "WebViewPopUpHeaderView.qml"), parent)
{
    const User* user = User::activeUser();
    // The stored delay is brought into 1 to 60 seconds, so a user's 0 starts as 1 and 90 as 60.
    // Without an active user the default delay goes through the same limits.
    _sliderValue = std::clamp(user ? user->autoPlayDelay : User::DEFAULT_AUTO_PLAY_DELAY, SLIDER_MINIMUM,
                              SLIDER_MAXIMUM);
    // During construction a virtual call runs this class's redraw, not a subclass's. A subclass
    // that overrides it has to bring its own part up to date itself.
    redraw();
}

WebViewPopUpHeader::~WebViewPopUpHeader() = default;

void WebViewPopUpHeader::setTitle(const QString& title)
{
    if (title.isEmpty() || _title == title)
        return;
    _title = title;
    // The title's width takes room from the slider, so the sizes must be worked out again. No
    // button depends on the title, hence no redraw.
    invalidateSize();
    emit drawn();
}

void WebViewPopUpHeader::setContent(const ContentPtr& content)
{
    if (_content == content)
        return;
    _content = content;
    redraw();
}

void WebViewPopUpHeader::setShareable(bool shareable)
{
    if (_shareable == shareable)
        return;
    _shareable = shareable;
    redraw();
}

void WebViewPopUpHeader::setPrintable(bool printable)
{
    // Narrowed before the comparison, so that off iOS, or with printing switched off, the value
    // stays false and a repeated true causes no redraw.
    printable = printable && Environment::isIos() && Environment::config().usePrint;
    if (_printable == printable)
        return;
    _printable = printable;
    redraw();
}

// PDF mode takes away autoplay and with it the slider, shuffle and effects, even when the content
// is a presentation.
void WebViewPopUpHeader::setPdfMode(bool pdfMode)
{
    if (_pdfMode == pdfMode)
        return;
    _pdfMode = pdfMode;
    redraw();
}

// Back and Forward each need this flag as well as their own; while it is false, setCanGoBack and
// setCanGoForward change nothing that shows.
void WebViewPopUpHeader::setNavigatable(bool navigatable)
{
    if (_navigatable == navigatable)
        return;
    _navigatable = navigatable;
    redraw();
}

void WebViewPopUpHeader::setCanGoBack(bool can)
{
    if (_canGoBack == can)
        return;
    _canGoBack = can;
    redraw();
}

void WebViewPopUpHeader::setCanGoForward(bool can)
{
    if (_canGoForward == can)
        return;
    _canGoForward = can;
    redraw();
}

void WebViewPopUpHeader::setSaveable(bool saveable)
{
    if (_saveable == saveable)
        return;
    _saveable = saveable;
    redraw();
}

void WebViewPopUpHeader::setRemoteActive(bool active)
{
    _remoteActive = active;
    // Goes straight to the flag instead of through toggle, which would report RemoteOn or
    // RemoteOff back to the viewer that made this call.
    setSelected(Remote, active);
    // Stopped in both cases: a running pulse restarts itself at each end, so it would go on after
    // the remote is off, or compete with the new one.
    _pulse.stop();
    if (active) {
        pulse(true);
    } else {
        _overlayOpacity = 0;
        emit overlayOpacityChanged();
    }
    emit drawn();
}

QQuickItem* WebViewPopUpHeader::printButtonInstance() const
{
    return buttonInstance(Print);
}

QQuickItem* WebViewPopUpHeader::buttonInstance(Button button) const
{
    // An item without a `button` property yields 0, which equals none of the flags, so other items
    // in the view never match.
    return findPart(view(),
                    [button](const QQuickItem* item) { return item->property("button").toInt() == button; });
}

QString WebViewPopUpHeader::shownTitle() const
{
    if (Environment::isPhone() && _title.size() > PHONE_TITLE_LENGTH)
        return _title.left(PHONE_TITLE_LENGTH - 3) + "...";
    return _title;
}

bool WebViewPopUpHeader::titleVisible() const
{
    const Stage* stage = Stage::current();
    // A square stage counts as portrait. Without a stage the answer is false, so the title shows
    // even on a phone.
    const bool portrait = stage && stage->width() <= stage->height();
    return !(Environment::isPhone() && portrait);
}

int WebViewPopUpHeader::visibleButtonCount() const
{
    // Counts the set flags after masking out the slider, whose width is worked out apart: Close,
    // Back and Slider together give 2. The cast is there because std::popcount takes unsigned
    // types only.
    return std::popcount(uint(_buttons & ~Slider));
}

QString WebViewPopUpHeader::sliderLabel() const
{
    return QString::number(_sliderValue) + 's';
}

QColor WebViewPopUpHeader::backgroundColor() const
{
    return QColor::fromRgb(Resource::color("web_view_popup_header_background"));
}

QColor WebViewPopUpHeader::shadowStartColor() const
{
    QColor colour = QColor::fromRgb(Resource::color("web_view_popup_header_shadow"));
    // fromRgb yields an opaque colour, so the alpha has to be set afterwards.
    colour.setAlphaF(SHADOW_OPACITY);
    return colour;
}

QColor WebViewPopUpHeader::shadowEndColor() const
{
    // Starts from the same colour, so a blend between the two ends changes the alpha alone and not
    // the hue.
    QColor colour = shadowStartColor();
    colour.setAlphaF(0);
    return colour;
}

QColor WebViewPopUpHeader::overlayColor() const
{
    return QColor::fromRgb(Resource::color("sub_header_background"));
}

qreal WebViewPopUpHeader::shadowHeight() const
{
    return dip(16);
}

qreal WebViewPopUpHeader::paddingTop() const
{
    return barPadding().top();
}

qreal WebViewPopUpHeader::paddingBottom() const
{
    return barPadding().bottom();
}

qreal WebViewPopUpHeader::paddingLeft() const
{
    return barPadding().left();
}

qreal WebViewPopUpHeader::paddingRight() const
{
    return barPadding().right();
}

qreal WebViewPopUpHeader::gap() const
{
    return barPadding().hgap();
}

qreal WebViewPopUpHeader::sliderLabelWidth() const
{
    return dip(SLIDER_LABEL_WIDTH);
}

qreal WebViewPopUpHeader::sliderWidthFor(qreal barWidth, qreal titleWidth, int buttons, qreal buttonWidth)
{
    const Padding2 padding = barPadding();
    // The row holds the buttons and the seconds label, each followed by a gap, besides the slider.
    const qreal free = barWidth - padding.left() - padding.right() - titleRoomFor(barWidth, titleWidth)
                       - buttons * (buttonWidth + padding.hgap()) - dip(SLIDER_LABEL_WIDTH) - padding.hgap();
    // Too many buttons in a narrow bar make the free width negative, which becomes 0. With 300
    // free, a phone's slider gets 300 and any other device's 150.
    return std::max<qreal>(0, free) * (Environment::isPhone() ? 1 : 0.5);
}

qreal WebViewPopUpHeader::titleRoomFor(qreal barWidth, qreal titleWidth)
{
    // The limit applies to the title before its gap is added: in a bar of 1000, a title of 600
    // takes 400 plus the gap, and one of 300 takes 300 plus the gap. A hidden title takes no gap
    // either.
    return titleWidth > 0 ? std::min(titleWidth, barWidth * TITLE_SHARE_LIMIT) + barPadding().hgap() : 0;
}

void WebViewPopUpHeader::press(int button)
{
    switch (button) {
    case Back:
        report(Event::Back);
        return;
    case Forward:
        report(Event::Forward);
        return;
    case Link:
        if (_content && !_content->uri.value_or(QString()).isEmpty())
            UserInterface::instance().runAction("url#" + *_content->uri);
        return;
    case Print:
        report(Event::Print);
        return;
    case Save:
        report(Event::Save);
        return;
    case Close:
        // Closing from full screen first puts the window back and reports FullScreenOff, so the
        // viewer hears of that change before Close. Stopping the timer keeps a switch still
        // waiting from sending the window to full screen after the viewer has gone.
        if (isSelected(FullScreen)) {
            _fullScreenSwitch.stop();
            setSelected(FullScreen, false);
            if (QQuickWindow* shown = window())
                shown->showNormal();
            report(Event::FullScreenOff);
        }
        report(Event::Close);
        return;
    default:
        return;
    }
}

void WebViewPopUpHeader::toggle(int button)
{
    // The new state is the opposite of the stored flag, not something the view passes in, so two
    // taps in a row return to the start.
    const bool on = !isSelected(Button(button));
    switch (button) {
    case FullScreen:
        switchFullScreen(on);
        return;
    case AutoPlay:
        switchAutoPlay(on);
        return;
    case Shuffle:
        switchShuffle(on);
        return;
    case Fx:
        switchFx(on);
        return;
    case Share:
        switchShare(on);
        return;
    case Remote:
        // Only the flag and the event change here; the pulse starts when setRemoteActive is
        // called.
        setSelected(Remote, on);
        report(on ? Event::RemoteOn : Event::RemoteOff);
        return;
    default:
        return;
    }
}

void WebViewPopUpHeader::slide(int value)
{
    setSliderValue(value, true);
}

QUrl WebViewPopUpHeader::iconSource(const QString& name) const
{
    return QUrl(ThemeImages::address(name));
}

QString WebViewPopUpHeader::accessibleName(int button) const
{
    static const QHash<int, QString> keys{
        {Back, "popup_button_back"},
        {Forward, "popup_button_forward"},
        {Link, "popup_button_link"},
        {FullScreen, "popup_button_full_screen"},
        {AutoPlay, "popup_button_auto_play"},
        {Shuffle, "popup_button_shuffle"},
        {Fx, "popup_button_fx"},
        {Share, "popup_button_share"},
        {Remote, "popup_button_remote"},
        {Print, "popup_button_print"},
        {Save, "popup_button_save"},
    };
    // The close button's key comes from a virtual method, so a subclass can change it. That is why
    // it has no entry in the static table, which all instances share.
    return Resource::string(button == Close ? closeNameKey() : keys.value(button));
}

QVariantList WebViewPopUpHeader::leadingButtons() const
{
    // The range works because the flags rise in the row's order: this one takes Back (0x1) to
    // AutoPlay (0x10), and the trailing one Shuffle (0x20) to Close (0x800). Both lists hold
    // hidden buttons too, since `buttons` tells which of them show.
    return buttonFaces(Back, Shuffle);
}

QVariantList WebViewPopUpHeader::trailingButtons() const
{
    return buttonFaces(Shuffle, Slider);
}

QVariantList WebViewPopUpHeader::buttonFaces(Button first, Button end) const
{
    QVariantList faces;
    for (const ButtonFace& face : BUTTON_FACES) {
        if (face.button < first || face.button >= end)
            continue;
        // Close has null pictures in the table, so its names must come from the virtual getters.
        const QString up = face.button == Close ? closeUpIcon() : face.upIcon;
        const QString down = face.button == Close ? closeDownIcon() : face.downIcon;
        faces.append(QVariantMap{
            {"button", int(face.button)},
            {"objectName", face.objectName},
            {"toggles", face.toggles},
            {"upIcon", up},
            {"downIcon", down},
            {"selectedUpIcon", face.selectedUpIcon ? QString(face.selectedUpIcon) : up},
            {"selectedDownIcon", face.selectedDownIcon ? QString(face.selectedDownIcon) : down},
        });
    }
    return faces;
}

const PresentationModel* WebViewPopUpHeader::presentation() const
{
    return _content ? _content->dataAs<PresentationModel>() : nullptr;
}

// Builds the whole set anew from the stored flags, so the order in which the setters are called
// does not matter. The selected flags are left alone: a toggle that hides and comes back still has
// its state.
void WebViewPopUpHeader::redraw()
{
    const Config& config = Environment::config();
    const PresentationModel* shown = presentation();
    const bool phone = Environment::isPhone();
    // Close is in every set, so the viewer can be left whatever the content is.
    int buttons = Close;
    if (_navigatable && _canGoBack)
        buttons |= Back;
    if (_navigatable && _canGoForward)
        buttons |= Forward;
    if (_content && !_content->uri.value_or(QString()).isEmpty())
        buttons |= Link;
    if (Environment::isDesktop())
        buttons |= FullScreen;
    // The condition for the whole presentation group: the slider, shuffle and effects all build on
    // it. Remote does not, and so can show in PDF mode.
    const bool autoPlay = config.useAutoplay && shown && !_pdfMode;
    if (autoPlay)
        buttons |= AutoPlay;
    if (autoPlay && isSelected(AutoPlay))
        buttons |= Slider;
    // A presentation of 100 slides still passes, one of 101 does not.
    const bool fewSlides = shown && shown->slides.size() <= MAX_SLIDES_FOR_FX;
    if (autoPlay && fewSlides && !phone)
        buttons |= Shuffle;
    if (config.useFx && autoPlay && fewSlides && !phone)
        buttons |= Fx;
    const bool share = config.useShare && _shareable;
    if (share)
        buttons |= Share;
    if (share && config.useRemote && shown && !shown->isCustom)
        buttons |= Remote;
    if (Environment::isIos() && config.usePrint && _printable)
        buttons |= Print;
    if (_saveable && !phone)
        buttons |= Save;
    _buttons = buttons;
    invalidateSize();
    emit drawn();
}

void WebViewPopUpHeader::onReachedStage()
{
    AutoSizingControl::onReachedStage();
    // The title's text and style decide its room, which the view does not measure itself by.
    if (QQuickItem* title = view() ? view()->findChild<QQuickItem*>("title") : nullptr)
        connect(title, &QQuickItem::implicitWidthChanged, this, &WebViewPopUpHeader::invalidateSize);
}

void WebViewPopUpHeader::layout()
{
    const QQuickItem* title = view() ? view()->findChild<QQuickItem*>("title") : nullptr;
    // One button's width stands for all in the row. Close serves because it always shows; until
    // the view has made it, the width counts as 0.
    const QQuickItem* close = buttonInstance(Close);
    const bool titleShows = title && titleVisible() && !shownTitle().isEmpty();
    const qreal titleWidth = titleShows ? title->implicitWidth() : 0;
    const qreal titleRoom = titleRoomFor(width(), titleWidth);
    const qreal slider =
        sliderWidthFor(width(), titleWidth, visibleButtonCount(), close ? close->implicitWidth() : 0);
    // Leaves without a signal when nothing changed, so the view does not read its widths again
    // after each layout.
    if (titleRoom == _titleRoom && slider == _sliderWidth)
        return;
    _titleRoom = titleRoom;
    _sliderWidth = slider;
    emit laidOut();
}

void WebViewPopUpHeader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // `drawn` is the notify signal of titleVisible, so emitting it on a new width makes the view
    // ask again after the device is turned.
    AutoSizingControl::geometryChange(newGeometry, oldGeometry);
    // Phones hide the title while they stand upright.
    if (newGeometry.width() != oldGeometry.width())
        emit drawn();
}

void WebViewPopUpHeader::report(Event event, int value)
{
    emit reported(event, value);
}

void WebViewPopUpHeader::setSelected(Button button, bool selected)
{
    // Only a real change is signalled. The set of visible buttons is not worked out here, so a
    // caller whose flag decides it must call redraw as well.
    const int before = _selected;
    _selected = selected ? _selected | button : _selected & ~button;
    if (before != _selected)
        emit drawn();
}

void WebViewPopUpHeader::switchFullScreen(bool on)
{
    QQuickWindow* shown = window();
    // A quick second tap cancels the waiting switch; the viewer then hears FullScreenOff without a
    // FullScreenOn before it.
    _fullScreenSwitch.stop();
    setSelected(FullScreen, on);
    if (on) {
        if (shown) {
            // Read before the window is maximized, since afterwards the geometry would be the
            // maximized one and there would be nothing to return to.
            _windowBounds = shown->geometry();
            shown->showMaximized();
        }
        // The window is asked for again when the timer fires, as the bar may have left it or moved
        // to another by then. FullScreenOn goes out even if there is none.
        _fullScreenSwitch.start(FULL_SCREEN_DELAY, [this] {
            if (QQuickWindow* current = window())
                current->showFullScreen();
            report(Event::FullScreenOn);
        });
        return;
    }
    if (shown) {
        shown->showNormal();
        // The rectangle is invalid until a window has been stored, and setting it then would spoil
        // the window's size.
        if (_windowBounds.isValid())
            shown->setGeometry(_windowBounds);
    }
    report(Event::FullScreenOff);
}

void WebViewPopUpHeader::switchAutoPlay(bool on)
{
    setSelected(AutoPlay, on);
    // The slider shows only while autoplay is selected, so the flag must be set before this call.
    redraw();
    if (on)
        report(Event::AutoPlayOn, _sliderValue);
    else
        report(Event::AutoPlayOff, 0);
}

void WebViewPopUpHeader::switchShuffle(bool on)
{
    setSelected(Shuffle, on);
    if (on) {
        // Set before the report, because the viewer answers FxSelection by reading the selected
        // effect from FxListScreen.
        FxListScreen::setSelectedFx(FxListScreen::FX_SLIDE);
        report(Event::FxSelection);
        report(Event::ShuffleOn);
    } else {
        report(Event::ShuffleOff);
    }
    // Comes last, since it reads the shuffle flag and the effect set above. It reports FxSelection
    // itself, so switching shuffle on sends that event twice.
    applyEffectRule();
}

void WebViewPopUpHeader::switchFx(bool on)
{
    setSelected(Fx, on);
    ShellRoot* root = ShellRoot::instance();
    if (!root)
        return;
    if (!on) {
        root->closeCallout();
        return;
    }
    // Handed over before the list opens, so that the list can follow the shuffle state.
    FxListScreen::setShuffleMode(isSelected(Shuffle));
    const ContentPtr action = Content::createAction("fxSelection", "callout_header_fx_selection", _content);
    _fxCallout = root->delegateContent(action, Delegation{.useCallout = true,
                                                          .calloutTarget = buttonInstance(Fx),
                                                          .validateEditor = false,
                                                          .skipPhoneCheck = true});
    // The effect may have changed while the callout was open, so the rule runs once it closes.
    // Each opening connects anew, and the single shot keeps one closing from running the rule more
    // than once.
    if (_fxCallout)
        connect(_fxCallout, &Callout::closed, this, &WebViewPopUpHeader::applyEffectRule,
                Qt::SingleShotConnection);
}

void WebViewPopUpHeader::switchShare(bool on)
{
    setSelected(Share, on);
    ShellRoot* root = ShellRoot::instance();
    if (!root)
        return;
    if (!on) {
        root->closeCallout();
        return;
    }
    const ContentPtr action = Content::createAction("shareSimple", "callout_header_share", _content);
    root->delegateContent(action, Delegation{.useCallout = true,
                                             .calloutTarget = buttonInstance(Share),
                                             .validateEditor = false,
                                             .skipPhoneCheck = true});
    // Reached only after the form was asked for; switching off, or having no shell, reports
    // nothing.
    report(Event::Share);
}

// Fits the slider's lower limit to the effect. With the slide effect and autoplay at 3 seconds,
// shuffle raises the limit and the value to 5 and reports AutoPlayOn with 5. Switching shuffle off
// lowers the limit to 1, but the value stays 5. An effect not named here leaves the limit as it
// was.
void WebViewPopUpHeader::applyEffectRule()
{
    const QString fx = FxListScreen::selectedFx();
    if (fx == FxListScreen::FX_SLIDE)
        _sliderMinimum = isSelected(Shuffle) ? 5 : SLIDER_MINIMUM;
    else if (fx == FxListScreen::FX_FADE || fx == FxListScreen::FX_CROSSFADE)
        _sliderMinimum = 5;
    // Raised, never lowered; autoplay that is off stays off.
    if (_sliderValue < _sliderMinimum)
        setSliderValue(_sliderMinimum, isSelected(AutoPlay));
    // Needed even when the value stayed the same, because the limit may have moved and the view
    // learns of it through this signal.
    emit drawn();
    report(Event::FxSelection);
}

void WebViewPopUpHeader::setSliderValue(int value, bool reportIt)
{
    // The lower limit is the current one, not the constant: with a limit of 5 and a value of 8,
    // sliding to 3 stores and reports 5. A further move to 2 also ends at 5 and returns below.
    value = std::clamp(value, _sliderMinimum, SLIDER_MAXIMUM);
    if (value == _sliderValue)
        return;
    _sliderValue = value;
    emit drawn();
    if (reportIt)
        report(Event::AutoPlayOn, value);
}

// Each half starts the opposite one when it ends, so the overlay swings between 0 and 0.5 until
// setRemoteActive stops it. It starts from the current opacity: restarted at 0.3, it rises from
// 0.3 without a jump.
void WebViewPopUpHeader::pulse(bool rising)
{
    const qreal from = _overlayOpacity;
    const qreal to = rising ? 0.5 : 0;
    _pulse.start(
        PULSE, QEasingCurve::InOutSine,
        [this, from, to](double progress) {
            _overlayOpacity = from + (to - from) * progress;
            emit overlayOpacityChanged();
        },
        [this, rising] { pulse(!rising); });
}
