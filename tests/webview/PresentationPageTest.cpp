#include "EngineStart.h"
#include "core/Cache.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "net/Downloads.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/webview/PresentationPageBuilder.h"
#include "ui/webview/WebView.h"

#include <QDir>

namespace {

using Builder = PresentationPageBuilder;

/// The sample library fetched into anna's folder, as a login leaves it.
struct SampleLibrary
{
    SampleLibrary()
    {
        downloads.loadLibrary();
        const QueueEvents events;
        DownloadQueue::instance()->loadResources(Resource::resources());
        EXPECT_TRUE(waitUntil([&] { return events.ended(); }));
    }

    Downloads downloads;
};

SlideModel slide(const QString& html, const std::optional<QString>& asset = std::nullopt)
{
    SlideModel model;
    model.html = html;
    model.asset = asset;
    return model;
}

/// The Breeze presentation of the sample library, with its movie slide, and the customer's slide.
Builder::Request breezePresentation()
{
    ReplacementModel customer;
    customer.placeholder = "PLACEHOLDER_CUSTOMER";
    customer.value = "Müller $1 \\1";
    return {{slide("slide_breeze_1"), slide("slide_breeze_2"), slide("slide_breeze_3", "file_turbine_movie"),
             slide("slide_breeze_4"), slide("slide_pitch_1")},
            {customer},
            std::nullopt,
            false};
}

QStringList pagesInUserFolder()
{
    return QDir(Cache::userPath()).entryList({"tmp*.html"}, QDir::Files);
}

struct Outcome
{
    explicit Outcome(Builder& builder)
    {
        QObject::connect(&builder, &Builder::finished, &_context, [this](const QUrl& url) { page = url; });
        QObject::connect(&builder, &Builder::failed, &_context,
                         [this](Builder::Failure reason) { failure = reason; });
    }
    bool ended() const { return page || failure; }

    std::optional<QUrl> page;
    std::optional<Builder::Failure> failure;

private:
    // Last, so that it ends first: a builder that outlives the outcome reaches it no more.
    QObject _context;
};

} // namespace

TEST(PresentationPage, ABuiltPageOfTheSampleSlidesShowsThemAndReportsThemThroughTheBridge)
{
    allowSoftwareDrawing();
    const SampleLibrary library;
    auto builder = std::make_unique<Builder>();
    const Outcome outcome(*builder);
    builder->start(breezePresentation());
    ASSERT_SOON(outcome.ended());
    ASSERT_TRUE(outcome.page) << "Failed: " << int(outcome.failure.value());
    const QString path = outcome.page->toLocalFile();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(Cache::userPath()).absoluteFilePath());
    EXPECT_THAT(QFileInfo(path).fileName().toStdString(), testing::MatchesRegex("tmp[0-9]+\\.html"));
    const QString text = QString::fromUtf8(readFile(path));
    EXPECT_FALSE(text.contains("@img_"));
    EXPECT_FALSE(text.contains("__ASSETPATH__"));
    EXPECT_TRUE(text.contains("Clean power for Müller $1 \\1"));
    EXPECT_TRUE(text.contains("var qyvPlatform = \"win/mac\";"));
    EXPECT_TRUE(text.contains("jsSetPageQyvExtURL = 1;"));

    QuickScene scene({960, 540});
    scene.load("import Kestrova.WebView\nWebView {}");
    auto* view = qobject_cast<WebView*>(scene.root());
    QStringList calls;
    QObject::connect(view, &WebView::jsCallback, view,
                     [&](const QString& method, const std::optional<QString>& parameter) {
                         calls.append(method + ' ' + parameter.value_or("none"));
                     });
    bool loaded = false;
    QObject::connect(view, &WebView::webviewComplete, view, [&] { loaded = true; });
    view->setUrl(*outcome.page);
    ASSERT_SOON(loaded);

    // The page tells what it shows: how many slides, and that the pictures and the movie came from the
    // user folder.
    view->callJs("(function () { var picture = document.querySelector('.slide-picture');"
                 " var movie = document.querySelector('video');"
                 " location.href = 'zhk:probe:' + qyv.slideCount() + ',' + picture.naturalWidth + ','"
                 " + (movie.src.indexOf('file://') === 0) + ',' + qyv.currentIndex(); })");
    ASSERT_SOON(calls.filter("probe ").size() == 1);
    EXPECT_EQ(calls.filter("probe ").first(), "probe 5,800,true,0");

    // The script runs apart from the keys: the arrow waits until the page stands on the second slide.
    view->callJs("qyv.setJsPageIndex", 1);
    view->callJs("(function () { location.href = 'zhk:probe:at' + qyv.currentIndex(); })");
    ASSERT_SOON(calls.contains("probe at1"));
    view->assignFocus();
    scene.key(Qt::Key_Right);
    ASSERT_SOON(calls.contains("setPageIndex 2"));
    EXPECT_TRUE(calls.contains("setKeyCode 39"));
    // A click on the left third goes back, a swipe to the left forward, a tap at the top asks for the
    // tool bar.
    double touchedAt = -1;
    QObject::connect(view, &WebView::webviewTouch, view, [&](double y) { touchedAt = y; });
    scene.click(QPoint(100, 400));
    ASSERT_SOON(calls.endsWith("setPageIndex 1"));
    scene.swipe(QPoint(800, 300), QPoint(300, 300));
    ASSERT_SOON(calls.endsWith("setPageIndex 2"));
    scene.click(QPoint(480, 60));
    ASSERT_SOON(touchedAt == 60);
    view->callJs("qyv.setJsPageIndex", 4);
    // The slide's transition takes 0.6 s.
    runEventsFor(800ms);
    scene.keepScreenshot("presentation-page");
    const QImage shown = scene.grab();
    EXPECT_NE(shown.pixelColor(200, 200), shown.pixelColor(900, 500)) << "The page shows nothing";

    builder.reset();
    ASSERT_SOON(!QFileInfo::exists(path));
    EXPECT_TRUE(pagesInUserFolder().isEmpty());
}

TEST(PresentationPage, LeavesNoPageWhenAFileOrAReferenceIsMissingOrTheBuildIsDropped)
{
    const SampleLibrary library;
    Builder builder;
    {
        const Outcome outcome(builder);
        Builder::Request request = breezePresentation();
        request.slides.insert(2, slide("slide_nowhere"));
        builder.start(request);
        ASSERT_SOON(outcome.ended());
        EXPECT_EQ(outcome.failure, Builder::Failure::MissingFile);
    }
    {
        const Outcome outcome(builder);
        builder.start({{slide("slide_breeze_1", "file_nowhere")}, {}, std::nullopt, false});
        ASSERT_SOON(outcome.ended());
        EXPECT_EQ(outcome.failure, Builder::Failure::MissingFile);
    }
    {
        // A picture whose file went: the page would show a hole.
        ASSERT_TRUE(QFile::remove(*Cache::getFileUrlByResKey("img_breeze_hero", {.nativePath = true})));
        const Outcome outcome(builder);
        builder.start(breezePresentation());
        ASSERT_SOON(outcome.ended());
        EXPECT_EQ(outcome.failure, Builder::Failure::MissingReference);
    }
    {
        // Dropped while it reads, and again while it writes: neither leaves a page.
        const Outcome outcome(builder);
        builder.start({{slide("slide_breeze_2")}, {}, std::nullopt, false});
        builder.cancel();
        builder.start({{slide("slide_breeze_2")}, {}, std::nullopt, false});
        ASSERT_SOON(outcome.ended());
        ASSERT_TRUE(outcome.page);
        builder.start({{slide("slide_breeze_2")}, {}, std::nullopt, false});
        runEventsFor(20ms);
    }
    builder.cancel();
    ASSERT_SOON(pagesInUserFolder().isEmpty());
}
