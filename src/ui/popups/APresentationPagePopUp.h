#pragma once

#include "ui/popups/AWebViewPopUp.h"
#include "ui/webview/PresentationPageBuilder.h"

/// The base of the viewers that show slides in a page that the presentation page builder makes: the
/// presentation viewer and the editor's slide preview. It shows the loading indicator until the first
/// page is built, ends with the content error when a build fails, and loads each built page once into a
/// web view that does not zoom.
class APresentationPagePopUp : public AWebViewPopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("APresentationPagePopUp is a base class")

public:
    /// The page that was built, while it is there.
    std::optional<QUrl> pageUrl() const { return _builder->pageUrl(); }

protected:
    explicit APresentationPagePopUp(QQuickItem* parent = nullptr);

    /// Starts a build in place of the page there or under way.
    void buildPage(PresentationPageBuilder::Request request);
    /// Drops the page and a build under way.
    void dropPage();
    bool pageBuilt() const { return _builder->pagePath().has_value(); }
    bool isBuilding() const { return _builder->isRunning(); }
    bool pageLoaded() const { return _pageLoaded; }
    /// Gives the web view the built page; closes the viewer with the content error, and gives false,
    /// where there is none.
    bool loadPage();

    WebView* createWebView() override;
    void initialize() override;

private:
    PresentationPageBuilder* _builder;
    bool _pageLoaded = false;
    bool _firstPagePending = true;
};
