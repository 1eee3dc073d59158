#pragma once

#include "models/SourceModel.h"
#include "ui/popups/AWebViewPopUp.h"
#include "ui/webview/TemplatePage.h"

#include <variant>

/// Plays a downloaded movie or sound in the player of the server's movie page: the page is built from
/// that template with the file's local address, and goes when the viewer closes.
class MoviePopUp : public AWebViewPopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use MoviePopUp::show")

public:
    static constexpr auto WRAPPER_KEY = "MOVIEWRAPPER";

    using Media = std::variant<MovieModel, SoundModel>;

    static MoviePopUp* show(const Media& movie);

    /// The built page, while it is there.
    std::optional<QUrl> pageUrl() const { return _page->pageUrl(); }

    std::optional<QString> getRestoredContentId() override;

protected:
    explicit MoviePopUp(QQuickItem* parent = nullptr);

    WebView* createWebView() override;
    void commitData() override;
    void onClose() override;

private:
    void setMovie(const Media& movie);
    QString contentId() const;
    std::optional<QString> resource() const;

    std::optional<Media> _movie;
    TemplatePage* _page;
    bool _loaded = false;
};
