#pragma once

#include "ui/kit/ViewItem.h"
#include "ui/webview/PageBridge.h"

#include <QColor>
#include <QPointer>

#include <optional>

class WebViewSnapshot;

/// Shows an HTML page in the app and carries the page bridge: a page calls the app by navigating to a
/// page-call address (see PageBridge), which is cancelled and becomes `jsCallback` or `webviewTouch`;
/// the app calls page functions with `callJs`. While the app draws over the page (a viewer's tool bar),
/// the page can be frozen: a still picture of it stands in for the live page. Its view holds the web
/// engine's page; every page it shows reads local files of the active user's folder only.
class WebView : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    Q_PROPERTY(bool isFreezed READ isFreezed WRITE setFreezed NOTIFY freezedChanged)
    Q_PROPERTY(QString placeholderTexture READ placeholderTexture WRITE setPlaceholderTexture NOTIFY
                   placeholderTextureChanged)
    Q_PROPERTY(QColor background READ background CONSTANT)
    /// The still picture is showing in place of the page.
    Q_PROPERTY(bool showsSnapshot READ showsSnapshot NOTIFY showsSnapshotChanged)

public:
    static constexpr auto KIND = "WebView";
    /// The rectangle at which the print dialog stands.
    static constexpr double PRINT_ANCHOR_WIDTH = 320;
    static constexpr double PRINT_ANCHOR_HEIGHT = 240;

    /// Fixed for the life of the view. Zoom, bounce and long press concern the mobile engine only.
    struct Options
    {
        QColor background = Qt::black;
        bool zoomEnabled = true;
        bool bounceEnabled = true;
        bool longPressEnabled = true;
    };

    explicit WebView(QQuickItem* parent = nullptr);
    explicit WebView(const Options& options, QQuickItem* parent = nullptr);
    ~WebView() override;

    /// The engine must be set up before the application object exists; the program and the tests call
    /// this first thing in `main`.
    static void initializeEngine();

    const QUrl& url() const { return _url; }
    /// Setting another page loads it at the next drawing pass, in place of `html`.
    void setUrl(const QUrl& url);
    const QString& html() const { return _html; }
    void setHtml(const QString& html);
    bool isFreezed() const { return _freezed; }
    void setFreezed(bool freezed);
    const QString& placeholderTexture() const { return _placeholderTexture; }
    /// An atlas texture that stands in for the page while it is frozen, in place of its picture.
    void setPlaceholderTexture(const QString& name);
    QColor background() const { return _options.background; }
    const Options& options() const { return _options; }
    bool showsSnapshot() const { return _showsSnapshot; }

    /// Runs the page function `method` with `parameter` in the form of this platform (see
    /// PageBridge::script); `stringify` sends a record or list as its JSON text.
    void callJs(const QString& method, const std::optional<QVariant>& parameter = std::nullopt,
                bool stringify = false);
    /// The form of `callJs`'s parameter on this platform.
    static PageBridge::ParameterForm parameterForm();

    void reload();
    void historyBack();
    void historyForward();
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;
    /// Opens the device's print dialog for the page's document, placed at the anchor's top-left corner;
    /// false, and nothing happens, where the device's engine cannot print (everywhere but iOS).
    bool print(QQuickItem* anchor);
    /// Gives the keyboard to the page, also to a document loaded since the page last took it.
    void assignFocus();

    // The view's handlers.
    Q_INVOKABLE void handleNavigation(QObject* object);
    Q_INVOKABLE void handleLoading(const QUrl& url, int status);
    Q_INVOKABLE void handleSnapshotTap();
    /// The engine's process that draws the page ended; 0 is a normal end.
    Q_INVOKABLE void handleProcessEnd(int status);

signals:
    void urlChanged();
    void htmlChanged();
    void freezedChanged();
    void placeholderTextureChanged();
    void showsSnapshotChanged();

    /// A page called `method` (its case as sent) with `parameter`, undecoded; on Android decoded, as that
    /// device's web view hands over the address.
    void jsCallback(const QString& method, const std::optional<QString>& parameter);
    /// The page called "touch"; `y` is not a number when the page sent none.
    void webviewTouch(double y);
    /// The still picture was tapped.
    void snapshotTouch();
    /// A page finished loading.
    void webviewComplete();
    /// The engine's process that drew the page died, and the page with it. It loads again by itself
    /// (`reloading`) once; should it die again before a page completes, it stays gone.
    void pageCrashed(bool reloading);

protected:
    void onReachedStage() override;
    void updatePolish() override;

private:
    QObject* page() const;
    WebViewSnapshot* snapshotItem() const;
    void takeSnapshot();
    void setShowsSnapshot(bool shows);

    Options _options;
    QUrl _url;
    QString _html;
    bool _freezed = false;
    bool _showsSnapshot = false;
    QString _placeholderTexture;
    bool _pageInvalid = false;
    bool _snapshotInvalid = false;
    int _snapshotRound = 0;
    bool _reloadedAfterCrash = false;
};
