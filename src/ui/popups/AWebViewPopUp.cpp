/*
 * Runs a full-screen web page under a sliding tool bar. Reaching the stage creates page and bar;
 * from then on, changes of size or data set a flag and request a polish, and updatePolish does the
 * layout before the data. Touch, hover, keys, page calls and the menu command lead to showMenu or
 * hideMenu, which move the bar and the page's opacity together through one delay and one tween.
 * The page stays frozen from showMenu until onHideMenuComplete. Closing gives back the frame rate
 * and the window's colour and deletes the page later.
 */
#include "ui/popups/AWebViewPopUp.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/UserInterface.h"
#include "net/DownloadQueue.h"
#include "platform/Trace.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/runtime/Runtime.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/kit/Stage.h"
#include "ui/theme/ThemeImages.h"

#include <QQuickWindow>

AWebViewPopUp::AWebViewPopUp(QQuickItem* parent)
    : AFullScreenPopUp(moduleFile("Kestrova.Popups", "WebViewPopUpView.qml"), parent)
{
    // After the displaced viewer's close, which gave back the rate it had found.
    if (Runtime* runtime = Runtime::instance()) {
        // Must be read before the next line lowers the rate: showMenu, hideMenu and onClose all go
        // back to this value.
        _savedFramerate = runtime->frames().frameRate();
        setFramerate(REDUCED_FRAMERATE);
        if (ScreenOrientation* orientation = runtime->device().orientation()) {
            connect(orientation, &ScreenOrientation::changing, this, [this] { onOrientationChanging(); });
            connect(orientation, &ScreenOrientation::changed, this, [this] { onOrientationChange(); });
        }
    }
    setAcceptHoverEvents(Environment::isDesktop());
}

AWebViewPopUp::~AWebViewPopUp()
{
    // onClose resets the id, so this matters for a viewer that is destroyed without having been
    // closed.
    if (_keyListener && Runtime::instance())
        Runtime::instance()->keys().stopListening(*_keyListener);
}

void AWebViewPopUp::onDialogShow()
{
    // Over the frozen page, so that the dialog is not hidden behind the page's layer. Until a page has
    // loaded there is nothing to freeze: the loading indicator of the viewer's own build would otherwise
    // leave the tool bar over a black picture, with the page playing unseen behind it.
    if (_webView && _pageShown)
        showMenu();
}

void AWebViewPopUp::onNativeMenuBarEvent(const QString& command)
{
    if (command == COMMAND_TOGGLE_PRESENTATION_MENU)
        toggleMenu();
    else
        AFullScreenPopUp::onNativeMenuBarEvent(command);
}

WebView* AWebViewPopUp::createWebView()
{
    return new WebView(WebView::Options{});
}

WebViewPopUpHeader* AWebViewPopUp::createHeader()
{
    return new WebViewPopUpHeader;
}

void AWebViewPopUp::handleCallback(const QString& function, const QString& parameter)
{
    if (function == "showmenu") {
        showMenu();
    } else if (function == "hidemenu") {
        hideMenu();
    } else if (function == "setkeycode") {
        bool number = false;
        // A parameter that is not a number, such as the "null" of a call without one, becomes key
        // 0, which the base ignores; "27" toggles the tool bar.
        const int key = parameter.toInt(&number);
        onDelegatedKeyboardKey(number ? key : 0);
    }
}

void AWebViewPopUp::onDelegatedKeyboardKey(int keyCode)
{
    if (keyCode == 27)
        toggleMenu();
}

void AWebViewPopUp::onWebViewTouch(double y)
{
    Q_UNUSED(y)
    showMenu();
}

void AWebViewPopUp::onWebViewSnapshotTouch()
{
    hideMenu();
}

void AWebViewPopUp::onWebViewCrash(bool reloading)
{
    if (_showsLoadingIndicator)
        hideLoadingIndicator();
    if (!reloading)
        showMenu();
}

void AWebViewPopUp::onHideMenuComplete()
{
    if (_webView) {
        _webView->setFreezed(false);
        _webView->setOpacity(1);
        _webView->callJs("qyv.onMenuHide");
    }
    // The slow rate returns here and not in hideMenu, so that the slide itself still runs at the
    // saved rate.
    setFramerate(REDUCED_FRAMERATE);
    emit menuHidden();
}

void AWebViewPopUp::onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value)
{
    Q_UNUSED(value)
    _hideMenuOnFullScreenToggleTimeout.stop();
    // Whatever the event, a pending reload has just been cancelled: two full-screen toggles within
    // 250 ms reload the page once, 250 ms after the second.
    switch (event) {
    case WebViewPopUpHeader::Event::Close:
        close();
        return;
    case WebViewPopUpHeader::Event::FullScreenOn:
    case WebViewPopUpHeader::Event::FullScreenOff:
        // The window has its new size by then: the page lays itself out afresh.
        _hideMenuOnFullScreenToggleTimeout.start(FULL_SCREEN_RELOAD_DELAY, [this] {
            hideMenu();
            if (_webView)
                _webView->reload();
        });
        return;
    default:
        return;
    }
}

void AWebViewPopUp::layout()
{
    if (_header) {
        _header->setWidth(width());
        // While a slide is waiting or running, the tween owns the bar's position; a layout in
        // between changes just its width. At rest, a hidden bar 80 high lies at y -80, its lower
        // edge on the viewer's top edge.
        if (!_animation.isRunning() && !_animationDelay.isActive()) {
            _header->setY(_menuVisible ? 0 : -_header->height());
            // Above the viewer's top edge the bar's shadow would still lie over the page.
            _header->setVisible(_menuVisible || !menuMoves());
        }
    }
    if (_webView) {
        _webView->setWidth(width());
        // On desktops the pointer reaches the viewer in the strip above the page, to call the tool bar.
        const double strip = Environment::isDesktop() ? dip(TOP_STRIP) : 0;
        // The page starts below the strip and is shorter by the same amount, so its lower edge
        // stays on the viewer's.
        _webView->setY(strip);
        _webView->setHeight(height() - strip);
    }
}

void AWebViewPopUp::initialize()
{
    _webView = createWebView();
    _webView->setParentItem(this);
    connect(_webView, &WebView::jsCallback, this,
            [this](const QString& method, const std::optional<QString>& parameter) {
                handleCallback(method.toLower(), parameter.value_or("null"));
            });
    connect(_webView, &WebView::snapshotTouch, this, [this] { onWebViewSnapshotTouch(); });
    connect(_webView, &WebView::webviewTouch, this, [this](double y) { onWebViewTouch(y); });
    connect(_webView, &WebView::webviewComplete, this, [this] {
        // Set before the subclass hears of it. From here on onDialogShow may freeze the page, and
        // the flag stays set through later reloads.
        _pageShown = true;
        onWebViewComplete();
    });
    connect(_webView, &WebView::pageCrashed, this, [this](bool reloading) { onWebViewCrash(reloading); });

    if (Runtime* runtime = Runtime::instance())
        _keyListener =
            runtime->keys().listen(KeyPriorities::POPUP, this, [this](KeyEvent& event) { onKeyDown(event); });

    _header = createHeader();
    _header->setParentItem(this);
    _header->setZ(1);
    connect(_header, &WebViewPopUpHeader::reported, this,
            [this](WebViewPopUpHeader::Event event, int value) { onWebViewPopUpHeaderEvent(event, value); });
    // The resting place of a hidden bar is minus its height, so a new height calls for a new
    // layout.
    connect(_header, &QQuickItem::heightChanged, this, [this] {
        _sizeInvalid = true;
        polish();
    });
}

void AWebViewPopUp::invalidateData()
{
    // Several calls before the next polish end in a single commitData.
    _dataInvalid = true;
    polish();
}

void AWebViewPopUp::showMenu()
{
    // Comes before the early return, so that even a call that finds the bar already up cancels the
    // reload waiting after a full-screen toggle.
    _hideMenuOnFullScreenToggleTimeout.stop();
    if (_menuVisible || !_webView || !menuMoves())
        return;
    setFramerate(_savedFramerate);
    // The flag changes when the slide is ordered, not when it ends; a toggle in the middle of a
    // slide therefore turns it round.
    _menuVisible = true;
    emit menuVisibleChanged();
    stopAnimation();
    if (_header)
        _header->setVisible(true);
    // The page is told while it is still live. onHideMenuComplete keeps the mirrored order and
    // unfreezes the page before calling it.
    _webView->callJs("qyv.onMenuShow");
    _webView->setFreezed(true);
    // The dimming starts from this value: after the delay, animate reads 1 and goes down to 0.5,
    // even if a hide was cut off at 0.7.
    _webView->setOpacity(1);
    animate(SHOW_DELAY, SHOW_DURATION, 0, DIMMED, {});
}

void AWebViewPopUp::hideMenu()
{
    if (!_menuVisible || !menuMoves())
        return;
    setFramerate(_savedFramerate);
    _menuVisible = false;
    emit menuVisibleChanged();
    stopAnimation();
    const double hidden = _header ? -_header->height() : 0;
    // The page stays a frozen picture for the whole slide; the callback at its end hides the bar
    // and brings the live page back.
    animate(HIDE_DELAY, HIDE_DURATION, hidden, 1, [this] {
        if (_header)
            _header->setVisible(false);
        onHideMenuComplete();
    });
}

void AWebViewPopUp::describeContent(const ContentPtr& content, bool shareable)
{
    if (!_header)
        return;
    if (content)
        _header->setTitle(Resource::string(content->title.value_or(QString())));
    _header->setContent(content);
    _header->setShareable(shareable);
}

void AWebViewPopUp::showLoadingIndicator()
{
    _showsLoadingIndicator = true;
    Environment::showLoadingIndicator();
}

void AWebViewPopUp::hideLoadingIndicator()
{
    _showsLoadingIndicator = false;
    Environment::hideLoadingIndicator();
}

void AWebViewPopUp::endWithContentError()
{
    // Hiding the indicator first also clears its flag, so onClose does not take it down a second
    // time.
    hideLoadingIndicator();
    close();
    UserInterface::instance().showAlert(
        {"dialog_title_pending_content", "dialog_description_pending_content", {}, false});
}

void AWebViewPopUp::endForMissingTemplate()
{
    hideLoadingIndicator();
    close();
    if (DownloadQueue::instance()->isRunning())
        UserInterface::instance().showAlert(
            {"dialog_title_update_running", "dialog_description_update_running", {}, false});
}

void AWebViewPopUp::onClose()
{
    // Closed in the middle of its work.
    if (_showsLoadingIndicator)
        hideLoadingIndicator();
    _hideMenuOnFullScreenToggleTimeout.stop();
    if (_keyListener && Runtime::instance())
        Runtime::instance()->keys().stopListening(*_keyListener);
    // Without the reset the destructor would stop the same listener again.
    _keyListener.reset();
    setFramerate(_savedFramerate);
    // The saved colour is invalid if the viewer never reached a window; there is nothing to give
    // back then.
    if (QQuickWindow* shown = window(); shown && _savedStageColor.isValid())
        shown->setColor(_savedStageColor);
    stopAnimation();
    if (_webView) {
        // Later: the page may be in the middle of telling us something.
        _webView->setVisible(false);
        _webView->deleteLater();
        // From now on webView() gives null although the object lives on until the event loop
        // deletes it, so the null checks elsewhere keep late calls away from the page.
        _webView = nullptr;
    }
    AFullScreenPopUp::onClose();
}

void AWebViewPopUp::onReachedStage()
{
    if (QQuickWindow* shown = window()) {
        // The whole window turns black, not just the viewer, so its own colour is kept for
        // onClose.
        _savedStageColor = shown->color();
        shown->setColor(Qt::black);
    }
    ThemeImages::installFor(this);
    initialize();
    _sizeInvalid = true;
    polish();
}

void AWebViewPopUp::updatePolish()
{
    AFullScreenPopUp::updatePolish();
    if (_sizeInvalid) {
        // Cleared before the call: setting the bar's width in layout may change its height, which
        // marks the size invalid again, and that mark must not be wiped out afterwards.
        _sizeInvalid = false;
        layout();
    }
    if (_dataInvalid) {
        _dataInvalid = false;
        commitData();
    }
}

void AWebViewPopUp::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AFullScreenPopUp::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no layout, since page and bar are placed relative to the viewer.
    if (newGeometry.size() != oldGeometry.size()) {
        _sizeInvalid = true;
        polish();
    }
}

void AWebViewPopUp::hoverEnterEvent(QHoverEvent* event)
{
    onHover(event->position());
}

void AWebViewPopUp::hoverMoveEvent(QHoverEvent* event)
{
    onHover(event->position());
}

void AWebViewPopUp::onKeyDown(KeyEvent& event)
{
    if (event.isHandled())
        return;
    trace(QString("Viewer key %1").arg(event.key()));
    const int key = event.key();
    // A page that has the keyboard hears the arrows itself. The keyboard lies with the engine's own item
    // inside the web view, as after a click in the page.
    const QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    const bool pageHasKeys = _webView && focused && (focused == _webView || _webView->isAncestorOf(focused));
    if (Environment::isDesktop() && _webView && !pageHasKeys) {
        if (key == Qt::Key_Left)
            _webView->callJs("qyv.onLeftKey");
        else if (key == Qt::Key_Right)
            _webView->callJs("qyv.onRightKey");
    }
    // The arrows above are passed to the page without being marked as handled; these keys are used
    // up here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Menu
        || key == Qt::Key_Back) {
        event.markHandled();
        event.stop();
        toggleMenu();
    }
}

void AWebViewPopUp::toggleMenu()
{
    if (_menuVisible)
        hideMenu();
    else
        showMenu();
}

void AWebViewPopUp::animate(Clock::Duration delay, Clock::Duration duration, double headerY,
                            double pageOpacity, std::function<void()> done)
{
    // The starting values are read when the delay ends, not when animate is called, so the slide
    // begins wherever bar and page are by then. Hiding a bar 80 high from y 0 and opacity 0.5,
    // progress 0.5 gives y -40 and opacity 0.75.
    _animationDelay.start(delay, [this, duration, headerY, pageOpacity, done = std::move(done)] {
        const double headerFrom = _header ? _header->y() : 0;
        const double pageFrom = _webView ? _webView->opacity() : 1;
        _animation.start(
            duration, QEasingCurve::OutCubic,
            [this, headerFrom, headerY, pageFrom, pageOpacity](double progress) {
                if (_header)
                    _header->setY(headerFrom + (headerY - headerFrom) * progress);
                if (_webView)
                    _webView->setOpacity(pageFrom + (pageOpacity - pageFrom) * progress);
            },
            done);
    });
}

void AWebViewPopUp::stopAnimation()
{
    // Both have to stop: a delay left running would start the tween again.
    _animationDelay.stop();
    _animation.stop();
}

void AWebViewPopUp::setFramerate(double perSecond)
{
    if (Runtime* runtime = Runtime::instance())
        runtime->frames().setFrameRate(perSecond);
}

void AWebViewPopUp::onHover(QPointF position)
{
    // On the stage, which on desktops lies below the window's menu bar.
    const Stage* stage = Stage::current();
    const QPointF onStage = stage ? stage->mapFromItem(this, position) : position;
    // The limit itself counts, so a pointer at exactly the strip's height still calls the tool
    // bar.
    if (onStage.y() <= dip(TOP_STRIP))
        showMenu();
}
