/*
 * Ties a page builder to the web view: a finished build invalidates the viewer's data, a failed
 * one ends it with the content error, and loadPage() hands over the built page.
 */
#include "ui/popups/APresentationPagePopUp.h"

APresentationPagePopUp::APresentationPagePopUp(QQuickItem* parent)
    : AWebViewPopUp(parent)
    , _builder(new PresentationPageBuilder(this))
{
    // The flag is cleared as it is read, so only the first finished build hides the indicator that
    // initialize() showed.
    connect(_builder, &PresentationPageBuilder::finished, this, [this] {
        // Later pages replace a page that shows, under no indicator.
        if (std::exchange(_firstPagePending, false))
            hideLoadingIndicator();
        invalidateData();
    });
    connect(_builder, &PresentationPageBuilder::failed, this, [this] { endWithContentError(); });
}

void APresentationPagePopUp::buildPage(PresentationPageBuilder::Request request)
{
    // From here the former page no longer counts as loaded; loadPage() sets the flag again.
    _pageLoaded = false;
    _builder->start(std::move(request));
}

void APresentationPagePopUp::dropPage()
{
    _builder->cancel();
    _pageLoaded = false;
}

bool APresentationPagePopUp::loadPage()
{
    const std::optional<QUrl> page = _builder->pageUrl();
    if (!page) {
        endWithContentError();
        return false;
    }
    _pageLoaded = true;
    if (WebView* view = webView())
        view->setUrl(*page);
    return true;
}

WebView* APresentationPagePopUp::createWebView()
{
    return new WebView(WebView::Options{Qt::black, true, false, false});
}

void APresentationPagePopUp::initialize()
{
    showLoadingIndicator();
    AWebViewPopUp::initialize();
}
