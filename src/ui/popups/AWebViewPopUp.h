#pragma once

#include "platform/runtime/KeyDispatcher.h"
#include "ui/kit/Tween.h"
#include "ui/popups/AFullScreenPopUp.h"
#include "ui/popups/WebViewPopUpHeader.h"
#include "ui/webview/WebView.h"

#include <QColor>
#include <QPointer>

/// The base of the content viewers: a black full-screen viewer whose page fills it in a web view, and
/// whose tool bar slides down from the top over a frozen, dimmed picture of the page. While the live page
/// shows, the app's own frames run slowly; the page draws at its own pace. The viewer answers the keys that
/// toggle the tool bar before the screens behind it hear them, the page's calls "showmenu", "hidemenu" and
/// "setkeycode", the desktop menu's "togglePresentationMenu", and the tool bar's close and full screen.
class AWebViewPopUp : public AFullScreenPopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AWebViewPopUp is a base class")
    /// The page's picture and the tool bar are on their way, or there.
    Q_PROPERTY(bool menuVisible READ menuVisible NOTIFY menuVisibleChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)

public:
    /// Frames per second of the app while the live page shows.
    static constexpr double REDUCED_FRAMERATE = 4;
    static constexpr auto COMMAND_TOGGLE_PRESENTATION_MENU = "togglePresentationMenu";
    /// The strip at the top of a desktop's viewer that the page leaves to the pointer, in design pixels.
    static constexpr double TOP_STRIP = 5;
    static constexpr Clock::Duration SHOW_DELAY = std::chrono::milliseconds(300);
    static constexpr Clock::Duration SHOW_DURATION = std::chrono::milliseconds(600);
    static constexpr Clock::Duration HIDE_DELAY = std::chrono::milliseconds(150);
    static constexpr Clock::Duration HIDE_DURATION = std::chrono::milliseconds(300);
    static constexpr Clock::Duration FULL_SCREEN_RELOAD_DELAY = std::chrono::milliseconds(250);
    /// The alpha of the page's picture under the tool bar.
    static constexpr double DIMMED = 0.5;

    ~AWebViewPopUp() override;

    /// None after the viewer closed.
    WebView* webView() const { return _webView; }
    WebViewPopUpHeader* header() const { return _header; }
    bool menuVisible() const { return _menuVisible; }
    QColor backgroundColor() const { return Qt::black; }

    void onDialogShow() override;
    void onNativeMenuBarEvent(const QString& command) override;

signals:
    void menuVisibleChanged();
    /// The tool bar is hidden and the live page shows again.
    void menuHidden();

protected:
    explicit AWebViewPopUp(QQuickItem* parent = nullptr);

    /// The page; by default black, with zoom, bounce and long press.
    virtual WebView* createWebView();
    virtual WebViewPopUpHeader* createHeader();
    /// A page call, its name lower-cased; "null" stands for no parameter. Subclasses call the base first.
    virtual void handleCallback(const QString& function, const QString& parameter);
    /// A key typed in the page; Escape toggles the tool bar.
    virtual void onDelegatedKeyboardKey(int keyCode);
    /// The page finished loading, also after a reload.
    virtual void onWebViewComplete() {}
    /// The page's process died. Nothing the page was to report comes any more: the loading indicator goes,
    /// and where the page does not come back by itself, the tool bar shows, with its close button.
    virtual void onWebViewCrash(bool reloading);
    virtual void onWebViewTouch(double y);
    virtual void onWebViewSnapshotTouch();
    /// The tool bar has slid away: the live page returns.
    virtual void onHideMenuComplete();
    /// An event of the tool bar; subclasses call the base for the ones they leave.
    virtual void onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value);
    virtual void onOrientationChanging() {}
    virtual void onOrientationChange() {}
    /// Places the page and the tool bar for the viewer's size.
    virtual void layout();
    /// The viewer's data changed: the page to show, the tool bar's texts.
    virtual void commitData() {}
    /// Runs once, when the viewer first reaches the stage: the page and the tool bar are made.
    virtual void initialize();
    void invalidateData();

    void showMenu();
    void hideMenu();
    /// The loading indicator, which the viewer's close takes down if it is still up.
    void showLoadingIndicator();
    void hideLoadingIndicator();
    /// Hides the loading indicator, closes the viewer and tells the user that the content is not there.
    void endWithContentError();
    /// Closes the viewer for a page template that is not downloaded; while downloads run, says so.
    void endForMissingTemplate();
    /// Gives the tool bar the content's title, the content and whether it may be shared.
    void describeContent(const ContentPtr& content, bool shareable);
    /// The frame rate that the app had before the viewer.
    double savedFramerate() const { return _savedFramerate; }
    /// Whether the tool bar slides in and out; a bar that stands still ignores every show and hide.
    virtual bool menuMoves() const { return true; }

    void onClose() override;
    void onReachedStage() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    void onKeyDown(KeyEvent& event);
    void toggleMenu();
    /// Moves the tool bar to `headerY` and the page to `pageOpacity` after `delay`, over `duration`.
    void animate(Clock::Duration delay, Clock::Duration duration, double headerY, double pageOpacity,
                 std::function<void()> done);
    void stopAnimation();
    void setFramerate(double perSecond);
    void onHover(QPointF position);

    QPointer<WebView> _webView;
    QPointer<WebViewPopUpHeader> _header;
    double _savedFramerate = 60;
    QColor _savedStageColor;
    bool _menuVisible = false;
    bool _pageShown = false;
    bool _showsLoadingIndicator = false;
    bool _dataInvalid = false;
    bool _sizeInvalid = true;
    std::optional<KeyDispatcher::ListenerId> _keyListener;
    Timer _hideMenuOnFullScreenToggleTimeout;
    Timer _animationDelay;
    Tween _animation;
};
