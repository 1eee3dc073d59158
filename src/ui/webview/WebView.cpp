#include "ui/webview/WebView.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "platform/Trace.h"
#include "platform/device/PrintService.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/SystemOpener.h"
#include "ui/webview/LocalFileGuard.h"
#include "ui/webview/WebViewSnapshot.h"

#include <QJSValue>
#include <QPainter>
#include <QQuickItemGrabResult>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

#include <cmath>

namespace {

constexpr auto URI = "Kestrova.WebView";

} // namespace

WebView::WebView(QQuickItem* parent)
    : WebView(Options{}, parent)
{}

WebView::WebView(const Options& options, QQuickItem* parent)
    : ViewItem(KIND, moduleFile(URI, "WebViewView.qml"), parent)
    , _options(options)
{
    LocalFileGuard::install();
}

WebView::~WebView() = default;

void WebView::initializeEngine()
{
    // The engine's sandbox refuses to start as root; any other user keeps it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
}

void WebView::setUrl(const QUrl& url)
{
    if (_url == url)
        return;
    _url = url;
    _html.clear();
    _pageInvalid = true;
    polish();
    emit urlChanged();
}

void WebView::setHtml(const QString& html)
{
    if (_html == html)
        return;
    _html = html;
    _url.clear();
    _pageInvalid = true;
    polish();
    emit htmlChanged();
}

void WebView::setFreezed(bool freezed)
{
    if (_freezed == freezed)
        return;
    // A new freeze takes a new picture.
    if (WebViewSnapshot* snapshot = snapshotItem())
        snapshot->clear();
    ++_snapshotRound;
    _freezed = freezed;
    _snapshotInvalid = true;
    if (!freezed)
        setShowsSnapshot(false);
    polish();
    emit freezedChanged();
}

void WebView::setPlaceholderTexture(const QString& name)
{
    if (_placeholderTexture == name)
        return;
    _placeholderTexture = name;
    _snapshotInvalid = true;
    polish();
    emit placeholderTextureChanged();
}

PageBridge::ParameterForm WebView::parameterForm()
{
    return Environment::isIos() ? PageBridge::ParameterForm::ValueRecord : PageBridge::ParameterForm::Text;
}

void WebView::callJs(const QString& method, const std::optional<QVariant>& parameter, bool stringify)
{
    QObject* page = this->page();
    if (!page)
        return;
    const QString script = PageBridge::script(method, parameter, stringify, parameterForm());
    // Run as a script, not loaded as a "javascript:" address, so that the page's address stays. A page
    // of the web that lacks the function is no error of the app's.
    QMetaObject::invokeMethod(page, "runJavaScript",
                              Q_ARG(QString, "try { " + script + "; } catch (error) {}"));
}

void WebView::reload()
{
    if (QObject* page = this->page())
        QMetaObject::invokeMethod(page, "reload");
}

void WebView::historyBack()
{
    if (QObject* page = this->page())
        QMetaObject::invokeMethod(page, "goBack");
}

void WebView::historyForward()
{
    if (QObject* page = this->page())
        QMetaObject::invokeMethod(page, "goForward");
}

bool WebView::isHistoryBackEnabled() const
{
    const QObject* page = this->page();
    return page && page->property("canGoBack").toBool();
}

bool WebView::isHistoryForwardEnabled() const
{
    const QObject* page = this->page();
    return page && page->property("canGoForward").toBool();
}

bool WebView::print(QQuickItem* anchor)
{
    // Only the mobile engine prints; the device's print dialog takes the page's document.
    Runtime* runtime = Runtime::instance();
    PrintService* printer = runtime && Environment::isIos() ? runtime->device().print() : nullptr;
    if (!printer || _url.isEmpty())
        return false;
    const QPointF corner = anchor ? anchor->mapToScene({0, 0}) : QPointF();
    return printer->print(_url, QRectF(corner, QSizeF(PRINT_ANCHOR_WIDTH, PRINT_ANCHOR_HEIGHT)));
}

void WebView::assignFocus()
{
    auto* page = qobject_cast<QQuickItem*>(this->page());
    if (!page)
        return;
    // The engine hears of the keyboard only from a change of focus, and forgets it with every document
    // loaded into the page, which keeps its focus all the while: it lets go first, so that the engine is
    // told again. Asking a focus scope above it for the focus would change nothing.
    if (page->hasActiveFocus())
        page->setFocus(false);
    page->forceActiveFocus(Qt::TabFocusReason);
}

void WebView::handleNavigation(QObject* object)
{
    auto* request = qobject_cast<QWebEngineNavigationRequest*>(object);
    if (!request)
        return;
    const QString location = PageBridge::encodedLocation(request->url());
    const std::optional<PageBridge::PageCall> call = PageBridge::parse(location);
    if (!call)
        return;
    request->reject();
    switch (call->kind) {
    case PageBridge::PageCall::Kind::External:
        SystemOpener::instance()->open(location);
        return;
    case PageBridge::PageCall::Kind::Touch:
        emit webviewTouch(call->touchY.value_or(std::nan("")));
        return;
    case PageBridge::PageCall::Kind::Call: {
        std::optional<QString> parameter = call->parameter;
        // Android's web view hands the address over decoded; its pages' calls arrive so.
        if (parameter && Environment::isAndroid())
            parameter = PageBridge::decodeComponent(*parameter).value_or(*parameter);
        trace("Page call " + call->function + (parameter ? " " + *parameter : QString()));
        emit jsCallback(call->function, parameter);
        return;
    }
    }
}

void WebView::handleLoading(const QUrl& url, int status)
{
    // A rejected page call raises load signals of its own.
    if (status != QWebEngineLoadingInfo::LoadSucceededStatus
        || PageBridge::parse(PageBridge::encodedLocation(url)))
        return;
    _reloadedAfterCrash = false;
    emit webviewComplete();
}

void WebView::handleProcessEnd(int status)
{
    if (status == 0)
        return;
    trace(QString("The page's process ended with the status %1").arg(status));
    // Once: a page that kills its process at every load would otherwise never stop loading.
    const bool reloading = !_reloadedAfterCrash;
    _reloadedAfterCrash = true;
    if (reloading)
        reload();
    emit pageCrashed(reloading);
}

void WebView::handleSnapshotTap()
{
    emit snapshotTouch();
}

void WebView::onReachedStage()
{
    _pageInvalid = _pageInvalid || !_url.isEmpty() || !_html.isEmpty();
    polish();
}

void WebView::updatePolish()
{
    QObject* page = this->page();
    if (!page)
        return;
    if (_pageInvalid) {
        _pageInvalid = false;
        if (!_url.isEmpty())
            page->setProperty("url", _url);
        else if (!_html.isEmpty())
            QMetaObject::invokeMethod(page, "loadHtml", Q_ARG(QString, _html), Q_ARG(QUrl, QUrl()));
    }
    if (_snapshotInvalid && _freezed) {
        _snapshotInvalid = false;
        takeSnapshot();
    }
}

QObject* WebView::page() const
{
    return view() ? view()->findChild<QObject*>("page") : nullptr;
}

WebViewSnapshot* WebView::snapshotItem() const
{
    return view() ? view()->findChild<WebViewSnapshot*>("snapshot") : nullptr;
}

void WebView::takeSnapshot()
{
    WebViewSnapshot* snapshot = snapshotItem();
    auto* page = qobject_cast<QQuickItem*>(this->page());
    if (!snapshot || !page)
        return;
    if (!_placeholderTexture.isEmpty()) {
        if (const auto texture = Assets::instance()->getTexture(_placeholderTexture)) {
            snapshot->setImage(Assets::instance()->textureImage(*texture), WebViewSnapshot::Fit::Centre,
                               Environment::dpiScale());
            setShowsSnapshot(true);
            return;
        }
    }
    // Mobile devices keep half the size, to spare their memory.
    QSize size = page->size().toSize();
    if (!Environment::isDesktop())
        size = QSize((size.width() + 1) / 2, (size.height() + 1) / 2);
    const QSharedPointer<QQuickItemGrabResult> grab = page->grabToImage(size.expandedTo({1, 1}));
    if (!grab)
        return;
    const int round = _snapshotRound;
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, grab, round] {
        if (round != _snapshotRound || !_freezed)
            return;
        QImage picture(grab->image().size(), QImage::Format_RGB16);
        picture.fill(Qt::black);
        {
            QPainter painter(&picture);
            painter.drawImage(0, 0, grab->image());
        }
        if (WebViewSnapshot* snapshot = snapshotItem())
            snapshot->setImage(std::move(picture), WebViewSnapshot::Fit::Fill);
        setShowsSnapshot(true);
    });
}

void WebView::setShowsSnapshot(bool shows)
{
    if (_showsSnapshot == shows)
        return;
    _showsSnapshot = shows;
    emit showsSnapshotChanged();
}
