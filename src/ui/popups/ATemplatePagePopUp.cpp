/*
 * Carries a viewer from building its page to loading it. A finished build sets the written flag
 * and invalidates the data; the commit that follows in a subclass can then call loadBuiltPage to
 * give the web view the page's address. A failed build ends in the content error.
 */
#include "ui/popups/ATemplatePagePopUp.h"

#include "core/Tracker.h"

ATemplatePagePopUp::ATemplatePagePopUp(QQuickItem* parent)
    : AWebViewPopUp(parent)
    , _page(new TemplatePage(this))
{
    connect(_page, &TemplatePage::finished, this, [this] {
        _written = true;
        hideLoadingIndicator();
        invalidateData();
    });
    connect(_page, &TemplatePage::failed, this, [this] { endWithContentError(); });
}

std::optional<QString> ATemplatePagePopUp::getRestoredContentId()
{
    const QString id = contentId();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

void ATemplatePagePopUp::resetPage()
{
    // Both flags fall together with the page, so the next commit neither loads the old page nor
    // takes the new one for loaded.
    _page->clear();
    _loaded = false;
    _written = false;
}

void ATemplatePagePopUp::load(const QUrl& address)
{
    _loaded = true;
    webView()->setUrl(address);
}

bool ATemplatePagePopUp::loadBuiltPage()
{
    if (!_written)
        return false;
    const std::optional<QUrl> built = _page->pageUrl();
    if (!built) {
        // Not built again, which could go on without end: the viewer ends as when a page cannot be written.
        endWithContentError();
        return true;
    }
    load(*built);
    return true;
}

void ATemplatePagePopUp::onClose()
{
    _page->clear();
    const QString id = contentId();
    if (!id.isEmpty())
        Tracker::track(Tracker::Event::ViewEnd, id);
    AWebViewPopUp::onClose();
}
