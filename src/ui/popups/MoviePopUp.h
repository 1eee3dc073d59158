#pragma once

#include "models/SourceModel.h"
#include "ui/popups/ATemplatePagePopUp.h"

#include <variant>

/// Plays a downloaded movie or sound in the player of the server's movie page: the page is built from
/// that template with the file's local address, and goes when the viewer closes.
class MoviePopUp : public ATemplatePagePopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use MoviePopUp::show")

public:
    static constexpr auto WRAPPER_KEY = "MOVIEWRAPPER";

    using Media = std::variant<MovieModel, SoundModel>;

    static MoviePopUp* show(const Media& movie);

protected:
    explicit MoviePopUp(QQuickItem* parent = nullptr);

    WebView* createWebView() override;
    void commitData() override;
    QString contentId() const override;

private:
    void setMovie(const Media& movie);
    std::optional<QString> resource() const;

    std::optional<Media> _movie;
};
