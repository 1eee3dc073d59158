#pragma once

#include "ui/popups/AWebViewPopUp.h"
#include "ui/webview/TemplatePage.h"

/// The base of the viewers that show a page built from one of the server's page templates: it owns the
/// page, takes the loading indicator down when the page is written and ends with the content error when
/// it cannot be, loads the page once, and deletes it and tracks the end of the viewing on close.
class ATemplatePagePopUp : public AWebViewPopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ATemplatePagePopUp is a base class")

public:
    /// The built page, while it is there.
    std::optional<QUrl> pageUrl() const { return _page->pageUrl(); }

    std::optional<QString> getRestoredContentId() override;

protected:
    explicit ATemplatePagePopUp(QQuickItem* parent = nullptr);

    /// The content shown, by which the viewer is tracked and reopened; empty for none.
    virtual QString contentId() const = 0;
    TemplatePage* page() const { return _page; }
    /// Drops the page built so far, for another content.
    void resetPage();
    /// Whether the web view was given its address; nothing is loaded twice.
    bool loaded() const { return _loaded; }
    void load(const QUrl& address);
    /// Loads the page once it is written, or ends with the content error when the written page has gone
    /// since; false while no page has been written.
    bool loadBuiltPage();

    void onClose() override;

private:
    TemplatePage* _page;
    bool _loaded = false;
    bool _written = false;
};
