#pragma once

#include "models/SourceModel.h"
#include "ui/popups/AWebViewPopUp.h"

/// Shows a web address inside the app, with back and forward through the page's history. Macs frame the
/// address in a page of their own at the window's size.
class UrlPopUp : public AWebViewPopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use UrlPopUp::show")

public:
    /// Only web addresses and the user's own files open; anything else opens nothing, leaves the viewer
    /// open now in place and answers null.
    static UrlPopUp* show(const UrlModel& url);

    /// The inline page that frames the address on Macs.
    static QString framePage(const QString& address);

    const std::optional<UrlModel>& url() const { return _url; }

    std::optional<QString> getRestoredContentId() override;

protected:
    explicit UrlPopUp(QQuickItem* parent = nullptr);

    void commitData() override;
    void onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value) override;

private:
    void setUrl(const UrlModel& url);

    std::optional<UrlModel> _url;
    bool _loaded = false;
};
