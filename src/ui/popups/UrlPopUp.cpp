/*
 * Opens a web address full screen with back and forward buttons. show() checks the address before
 * it makes a viewer and returns null for an empty or refused one, which callers must expect.
 * commitData() sets up the bar on each pass but hands over the address once per setUrl(), on the
 * Mac inside a frame page and elsewhere directly.
 */
#include "ui/popups/UrlPopUp.h"

#include "core/Environment.h"
#include "platform/Trace.h"
#include "ui/webview/LocalFileGuard.h"

UrlPopUp* UrlPopUp::show(const UrlModel& url)
{
    // Before the viewer exists, whose making would close the viewer open now.
    const QString address = url.url().value_or(QString());
    if (address.isEmpty() || !LocalFileGuard::mayOpen(QUrl(address))) {
        trace("Refused to open the address " + address);
        return nullptr;
    }
    auto* viewer = new UrlPopUp;
    viewer->setUrl(url);
    viewer->AFullScreenPopUp::show();
    return viewer;
}

QString UrlPopUp::framePage(const QString& address)
{
    QString attribute = address;
    // The ampersand goes first, or it would escape the entities made by the other steps. The text
    // a"b&c becomes a&quot;b&amp;c; with the ampersand last, the quote would end as &amp;quot; and
    // change the address.
    attribute.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
    // The frame stays hidden until resize() has given it the window's size. The script after the
    // frame does so at once, and the load and resize events repeat it.
    return "<!DOCTYPE html><html><head><meta charset=\"UTF-8\"><title></title><script>"
           "function resize() { var frame = document.getElementById(\"iFrame\"); if (frame) {"
           " frame.setAttribute(\"width\", window.innerWidth); frame.setAttribute(\"height\", "
           "window.innerHeight);"
           " frame.style.visibility = \"visible\"; } }</script></head>"
           "<body onload=\"resize()\" onresize=\"resize()\""
           " style=\"-webkit-transform:translate3d(0, 0, 0);margin:0;padding:0;\">"
           "<iframe id=\"iFrame\" style=\"border:none;visibility:hidden;\" seamless src=\""
           + attribute + "\"></iframe><script>resize();</script></body></html>";
}

UrlPopUp::UrlPopUp(QQuickItem* parent)
    : AWebViewPopUp(parent)
{}

std::optional<QString> UrlPopUp::getRestoredContentId()
{
    if (!_url || _url->contentId.isEmpty())
        return std::nullopt;
    return _url->contentId;
}

void UrlPopUp::setUrl(const UrlModel& url)
{
    _url = url;
    _loaded = false;
    invalidateData();
}

void UrlPopUp::commitData()
{
    if (!_url) {
        close();
        return;
    }
    const ContentPtr content = _url->contentId.isEmpty() ? nullptr : Content::withId(_url->contentId);
    describeContent(content, content && content->share);
    if (!content)
        header()->setTitle(_url->title.value_or(QString()));
    header()->setPrintable(false);
    header()->setNavigatable(true);
    // Both buttons stay enabled whatever the history holds; the event handler checks the history
    // before it moves.
    header()->setCanGoBack(true);
    header()->setCanGoForward(true);
    if (_loaded)
        return;
    // Set before loading, so a later pass does not throw the user back from a page reached by
    // links to the first address.
    _loaded = true;
    const QString address = _url->url().value_or(QString());
    if (Environment::isMac())
        webView()->setHtml(framePage(address));
    else
        webView()->setUrl(QUrl(address));
}

void UrlPopUp::onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value)
{
    using Event = WebViewPopUpHeader::Event;
    if (event == Event::Back || event == Event::Forward) {
        if (WebView* page = webView()) {
            if (event == Event::Back && page->isHistoryBackEnabled())
                page->historyBack();
            else if (event == Event::Forward && page->isHistoryForwardEnabled())
                page->historyForward();
        }
        // The menu closes even when the history has nowhere to go, and the event is not passed to
        // the base class.
        hideMenu();
        return;
    }
    AWebViewPopUp::onWebViewPopUpHeaderEvent(event, value);
}
