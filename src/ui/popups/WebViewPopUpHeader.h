#pragma once

#include "core/Content.h"
#include "platform/Timer.h"
#include "ui/controls/AutoSizingControl.h"
#include "ui/kit/Tween.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QVariantList>

class Callout;

/// The tool bar that a viewer slides down over its page: a title at the left and a right-aligned row of
/// icon buttons. Which buttons show follows the device, the edition's switches and what the viewer tells
/// of its content. The bar reports the user's choices to its viewer and acts alone only for the link
/// (the named action "url"), the share form and the effects list, which open in callouts at their buttons.
class WebViewPopUpHeader : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its viewer")
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY drawn)
    Q_PROPERTY(bool titleVisible READ titleVisible NOTIFY drawn)
    Q_PROPERTY(int buttons READ buttons NOTIFY drawn)
    Q_PROPERTY(int selectedButtons READ selectedButtons NOTIFY drawn)
    Q_PROPERTY(int sliderMinimum READ sliderMinimum NOTIFY drawn)
    Q_PROPERTY(int sliderValue READ sliderValue NOTIFY drawn)
    Q_PROPERTY(int sliderMaximum READ sliderMaximum CONSTANT)
    Q_PROPERTY(QString closeUpIcon READ closeUpIcon CONSTANT)
    Q_PROPERTY(QString closeDownIcon READ closeDownIcon CONSTANT)
    Q_PROPERTY(QString sliderLabel READ sliderLabel NOTIFY drawn)
    Q_PROPERTY(qreal overlayOpacity READ overlayOpacity NOTIFY overlayOpacityChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    /// The shadow's colour at the bar's edge, and clear at its end.
    Q_PROPERTY(QColor shadowStartColor READ shadowStartColor CONSTANT)
    Q_PROPERTY(QColor shadowEndColor READ shadowEndColor CONSTANT)
    Q_PROPERTY(QColor overlayColor READ overlayColor CONSTANT)
    Q_PROPERTY(qreal shadowHeight READ shadowHeight CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(qreal sliderLabelWidth READ sliderLabelWidth CONSTANT)
    /// The room that the title takes at the left, with its gap; none while it is hidden.
    Q_PROPERTY(qreal titleRoom READ titleRoom NOTIFY laidOut)
    /// The slider takes all of the row's free width on phones, half of it elsewhere.
    Q_PROPERTY(qreal sliderWidth READ sliderWidth NOTIFY laidOut)
    /// The height below the button row that a subclass fills, such as the slide strip.
    Q_PROPERTY(qreal stripHeight READ stripHeight CONSTANT)
    /// The row's buttons left of the autoplay slider, then those right of it, as `ButtonFace` records.
    Q_PROPERTY(QVariantList leadingButtons READ leadingButtons CONSTANT)
    Q_PROPERTY(QVariantList trailingButtons READ trailingButtons CONSTANT)

public:
    /// The bar's buttons, as flags of `buttons` and `selectedButtons`.
    enum Button {
        Back = 0x1,
        Forward = 0x2,
        Link = 0x4,
        FullScreen = 0x8,
        AutoPlay = 0x10,
        Shuffle = 0x20,
        Fx = 0x40,
        Share = 0x80,
        Remote = 0x100,
        Print = 0x200,
        Save = 0x400,
        Close = 0x800,
        /// The autoplay slider and its seconds.
        Slider = 0x1000,
    };
    Q_ENUM(Button)

    /// What the bar reports to its viewer.
    enum class Event {
        Close,
        FullScreenOn,
        FullScreenOff,
        Back,
        Forward,
        /// With the delay in seconds.
        AutoPlayOn,
        /// With 0.
        AutoPlayOff,
        ShuffleOn,
        ShuffleOff,
        /// The effect to read is `FxListScreen::selectedFx()`.
        FxSelection,
        Share,
        RemoteOn,
        RemoteOff,
        Print,
        Save,
    };

    static constexpr int SLIDER_MINIMUM = 1;
    static constexpr int SLIDER_MAXIMUM = 60;
    /// The seconds label beside the slider, in design pixels.
    static constexpr double SLIDER_LABEL_WIDTH = 64;
    /// Only presentations of at most this many slides shuffle and change effects.
    static constexpr int MAX_SLIDES_FOR_FX = 100;
    /// Phones cut longer titles.
    static constexpr int PHONE_TITLE_LENGTH = 20;
    /// The most of the bar's width that the title takes from the slider's room, so that a long title
    /// leaves the slider something to slide in.
    static constexpr double TITLE_SHARE_LIMIT = 0.4;
    static constexpr Clock::Duration FULL_SCREEN_DELAY = std::chrono::milliseconds(250);
    static constexpr Clock::Duration PULSE = std::chrono::milliseconds(1000);
    /// The alpha of the shadow under the bar, at the bar's edge.
    static constexpr double SHADOW_OPACITY = 0.35;

    explicit WebViewPopUpHeader(QQuickItem* parent = nullptr);
    ~WebViewPopUpHeader() override;

    /// An empty title leaves the one shown.
    void setTitle(const QString& title);
    const QString& title() const { return _title; }
    void setContent(const ContentPtr& content);
    const ContentPtr& content() const { return _content; }
    void setShareable(bool shareable);
    /// Stays false but on iOS with printing allowed by the edition.
    void setPrintable(bool printable);
    bool printable() const { return _printable; }
    void setPdfMode(bool pdfMode);
    void setNavigatable(bool navigatable);
    void setCanGoBack(bool can);
    void setCanGoForward(bool can);
    void setSaveable(bool saveable);
    /// Brings the remote button in line without reporting, and starts or stops the pulse.
    void setRemoteActive(bool active);
    bool remoteActive() const { return _remoteActive; }
    /// The print button, at which the print dialog stands.
    QQuickItem* printButtonInstance() const;
    QQuickItem* buttonInstance(Button button) const;

    QString shownTitle() const;
    bool titleVisible() const;
    int buttons() const { return _buttons; }
    int selectedButtons() const { return _selected; }
    int sliderMinimum() const { return _sliderMinimum; }
    int sliderValue() const { return _sliderValue; }
    int sliderMaximum() const { return SLIDER_MAXIMUM; }
    /// The buttons that show, the slider not counted.
    int visibleButtonCount() const;
    /// The close button's pictures; the editor's bar discards instead.
    virtual QString closeUpIcon() const { return "popup_icon_close_up"; }
    virtual QString closeDownIcon() const { return "popup_icon_close_down"; }
    /// The text key of the close button's accessible name.
    virtual QString closeNameKey() const { return "popup_button_close"; }
    QVariantList leadingButtons() const;
    QVariantList trailingButtons() const;
    QString sliderLabel() const;
    qreal overlayOpacity() const { return _overlayOpacity; }
    QColor backgroundColor() const;
    QColor shadowStartColor() const;
    QColor shadowEndColor() const;
    QColor overlayColor() const;
    qreal shadowHeight() const;
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;
    qreal sliderLabelWidth() const;
    qreal titleRoom() const { return _titleRoom; }
    qreal sliderWidth() const { return _sliderWidth; }
    /// The slider's width in a bar of `barWidth` whose title needs `titleWidth` (0 when hidden) and whose
    /// `buttons` visible buttons are each `buttonWidth` wide.
    static qreal sliderWidthFor(qreal barWidth, qreal titleWidth, int buttons, qreal buttonWidth);
    static qreal titleRoomFor(qreal barWidth, qreal titleWidth);
    virtual qreal stripHeight() const { return 0; }

    /// A plain button was pressed.
    Q_INVOKABLE void press(int button);
    /// A toggle button was tapped: it switches.
    Q_INVOKABLE void toggle(int button);
    /// The slider moved.
    Q_INVOKABLE void slide(int value);
    /// The address of an atlas picture.
    Q_INVOKABLE QUrl iconSource(const QString& name) const;
    /// The name by which accessibility knows a button.
    Q_INVOKABLE QString accessibleName(int button) const;

signals:
    void reported(WebViewPopUpHeader::Event event, int value);
    void drawn();
    void overlayOpacityChanged();
    void laidOut();

protected:
    /// The presentation whose slides decide the presentation buttons; none for other contents.
    const PresentationModel* presentation() const;
    /// Works out which buttons show.
    virtual void redraw();
    void layout() override;
    void onReachedStage() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// Builds the view's records of the row's buttons from `first` up to, not including, `end`.
    QVariantList buttonFaces(Button first, Button end) const;
    void report(Event event, int value = 0);
    void setSelected(Button button, bool selected);
    bool isSelected(Button button) const { return (_selected & button) != 0; }
    void switchFullScreen(bool on);
    void switchAutoPlay(bool on);
    void switchShuffle(bool on);
    void switchFx(bool on);
    void switchShare(bool on);
    void applyEffectRule();
    void setSliderValue(int value, bool report);
    void pulse(bool rising);

    QString _title;
    ContentPtr _content;
    bool _shareable = false;
    bool _printable = false;
    bool _pdfMode = false;
    bool _navigatable = false;
    bool _canGoBack = false;
    bool _canGoForward = false;
    bool _saveable = false;
    bool _remoteActive = false;
    int _buttons = Close;
    int _selected = 0;
    int _sliderMinimum = SLIDER_MINIMUM;
    int _sliderValue = SLIDER_MINIMUM;
    qreal _overlayOpacity = 0;
    qreal _titleRoom = 0;
    qreal _sliderWidth = 0;
    QRect _windowBounds;
    Timer _fullScreenSwitch;
    Tween _pulse;
    QPointer<Callout> _fxCallout;
};
