/*
 * Plays one movie or sound through a page built for it. The first commit starts the build from the
 * cached wrapper; once the page is written, the base class invalidates the data, and the next
 * commit loads it. Setting another movie drops the page and begins again.
 */
#include "ui/popups/MoviePopUp.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "ui/webview/PageFiles.h"
#include "ui/webview/PresentationPageBuilder.h"

MoviePopUp* MoviePopUp::show(const Media& movie)
{
    auto* viewer = new MoviePopUp;
    viewer->setMovie(movie);
    // The static show hides the inherited one, hence the qualified call.
    viewer->AFullScreenPopUp::show();
    return viewer;
}

MoviePopUp::MoviePopUp(QQuickItem* parent)
    : ATemplatePagePopUp(parent)
{}

WebView* MoviePopUp::createWebView()
{
    return new WebView(WebView::Options{Qt::black, false, false, true});
}

void MoviePopUp::setMovie(const Media& movie)
{
    _movie = movie;
    resetPage();
    invalidateData();
}

QString MoviePopUp::contentId() const
{
    return _movie ? std::visit([](const auto& media) { return media.contentId; }, *_movie) : QString();
}

std::optional<QString> MoviePopUp::resource() const
{
    return _movie ? std::visit([](const auto& media) { return media.resource(); }, *_movie) : std::nullopt;
}

void MoviePopUp::commitData()
{
    if (!_movie)
        return;
    const ContentPtr content = Content::withId(contentId());
    describeContent(content, content && content->share);
    header()->setPrintable(false);
    // The order counts: a loaded page needs nothing, a written one is loaded now, and a running
    // build is awaited. Past this line no build exists yet.
    if (loaded() || loadBuiltPage() || page()->isRunning())
        return;
    const std::optional<QString> wrapper = Cache::getFileByResKey(WRAPPER_KEY);
    if (!wrapper) {
        endForMissingTemplate();
        return;
    }
    showLoadingIndicator();
    // Captured by value, so the build does not depend on the viewer's current movie.
    const std::optional<QString> key = resource();
    page()->build(*wrapper, [key](const QString& text) -> std::optional<QString> {
        const std::optional<QString> media =
            key ? Cache::getFileUrlByResKey(*key, {.nativePath = true, .fallbackToUrl = false})
                : std::nullopt;
        if (!media)
            return std::nullopt;
        QString page = PageFiles::replaceFirst(text, "__QYVOS__", TemplatePage::platformToken());
        page = PageFiles::replaceFirst(page, "__APPVERSION__", TemplatePage::majorVersionToken());
        return PageFiles::replaceFirst(page, "__MOVIEPATH__", PresentationPageBuilder::fileAddress(*media));
    });
}
