// Content::view of a presentation of 300 slides, from the call to the load of its page, against a new
// bare web view that loads the page the viewer built.

#include "controllers/ContentController.h"
#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/net/NetworkAccessManager.h"
#include "platform/runtime/AppDescriptor.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/SecretStore.h"
#include "support/AppStart.h"
#include "support/Measure.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"
#include "ui/popups/AWebViewPopUp.h"
#include "ui/popups/Viewers.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"
#include "ui/webview/WebView.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr int SLIDES = 300;

/// The services' way to the viewers, as the shell gives it.
class BenchUserInterface : public DialogUserInterface
{
public:
    // The three overrides pass straight on to Viewers, so that the benchmark opens and closes the
    // viewer the services ask for.
    void openViewer(const ViewerRequest& request) override { Viewers::open(request); }
    bool isViewerOpen() const override { return Viewers::isOpen(); }
    void closeViewer() override { Viewers::close(); }
};

/// The local library server on a free port; its domain.
QString startServer(QProcess& server)
{
    server.start(KESTROVA_BIN_FOLDER "/library-server",
                 {"--port", "0", "--defaults", KESTROVA_APP_FOLDER "/assets/kestrova/default_data.json"});
    waitFor([&] { return server.canReadLine(); }, "the library server");
    // Takes what stands between `baseDomain=` and the next space: `ready baseDomain=host:5000
    // more` gives `host:5000`. The trim drops the line's end when the domain comes last.
    const QString line = QString::fromUtf8(server.readLine());
    return line.section("baseDomain=", 1).section(' ', 0, 0).trimmed();
}

// Copies the assets and fonts to a folder of the run's own and changes the configuration in that
// copy, so that the source tree keeps its `baseDomain`. Files directly in the two folders are
// copied, subfolders are not. Answers `root`, ready for the Runtime.
QString appFolderFor(const QString& root, const QString& baseDomain)
{
    for (const QString& part : {QString("assets/kestrova"), QString("fonts")}) {
        QDir().mkpath(root + "/" + part);
        const QString source = QString(KESTROVA_APP_FOLDER) + "/" + part;
        for (const QString& name : QDir(source).entryList(QDir::Files))
            QFile::copy(source + "/" + name, root + "/" + part + "/" + name);
    }
    QFile file(root + "/assets/kestrova/config.json");
    file.open(QIODevice::ReadOnly);
    QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    config["baseDomain"] = baseDomain;
    // Truncate empties the file, so it has to be read whole before this; the other settings go
    // back as they were read.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QJsonDocument(config).toJson());
    return root;
}

// The deck is made here instead of being taken from the library, so that SLIDES alone sets its
// length. Its slides repeat four samples: indexes 0 to 3 give slide_breeze_1 to slide_breeze_4,
// and index 4 starts again at 1.
ContentPtr longPresentation()
{
    QVariantList slides;
    for (int i = 0; i < SLIDES; ++i) {
        const int sample = i % 4 + 1;
        slides.append(QVariantMap{{"html", QString("slide_breeze_%1").arg(sample)},
                                  {"thumb", QString("thumb_slide_breeze_%1").arg(sample)}});
    }
    return Content::create(QVariantMap{{"id", "bench_deck"},
                                       {"pId", "sales"},
                                       {"type", "presentation"},
                                       {"title", "title_breeze"},
                                       {"share", 1},
                                       {"data", QVariantMap{{"slides", slides}}}});
}

} // namespace

int main(int argc, char** argv)
{
    quietTraces();
    // The environment variables are set before the engine and the application start, as they are
    // read from then on.
    qputenv("QT_QUICK_BACKEND", "software");
    if (qgetenv("USER") == "root" || geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    WebView::initializeEngine();
    const QGuiApplication application(argc, argv);
    const QTemporaryDir folder;

    QProcess server;
    const QString domain = startServer(server);
    // The server has to run first: the domain it printed must be in the copied configuration
    // before the environment starts.
    Runtime runtime(AppDescriptor{"com.kestrova", "2.4.1"}, appFolderFor(folder.filePath("app"), domain),
                    SimulatedDevice::create("desktop", folder.filePath("storage")));
    startEnvironment();
    Theme::build();
    BenchUserInterface ui;
    UserInterface::install(&ui);

    QQuickWindow window;
    window.resize(runtime.device().facts().stageSize);
    window.show();
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    ThemeImages::install(engine);
    QQmlComponent component(&engine);
    component.setData("import Kestrova.Kit\nStage {}\n", QUrl());
    std::unique_ptr<QObject> stage(component.create());
    // A created item has no place in a scene until it has a visual parent; the unique_ptr goes on
    // owning it.
    qobject_cast<QQuickItem*>(stage.get())->setParentItem(window.contentItem());

    bool signedIn = false;
    bool downloaded = false;
    // Both signals are connected before the login, so that neither can come unheard; the wait
    // below needs both, in whichever order they arrive.
    QObject::connect(ContentController::instance(), &ContentController::complete, [&] { signedIn = true; });
    QObject::connect(DownloadQueue::instance(), &DownloadQueue::loadComplete, [&] { downloaded = true; });
    ContentController::instance()->login("anna.lind", "harbour-light");
    waitFor([&] { return signedIn && downloaded; }, "the library");
    NetworkAccessManager::instance()->clearConnectionCache();
    // The server is stopped before the measuring, so that it takes no processor time from the runs
    // and neither side is timed while loading from it.
    server.terminate();
    server.waitForFinished();

    const ContentPtr deck = longPresentation();
    // Lists the folder anew at each call, which lets closeDeck wait for it to become empty.
    const auto pages = [] { return QDir(Cache::userPath()).entryList({"tmp*.html"}, QDir::Files); };
    // The copy's name does not match `tmp*.html`, so pages() leaves it out; it lies in the same
    // folder as the original, so that relative addresses in the page still lead to the same files.
    const QString finished = QDir(Cache::userPath()).filePath("finished.html");
    // The measured work: from the call to the page's completion signal. The viewer must exist by
    // the time Content::view returns, or the benchmark ends with code 1.
    const auto openDeck = [&] {
        bool loaded = false;
        Content::view(deck);
        auto* viewer = qobject_cast<AWebViewPopUp*>(AFullScreenPopUp::currentInstance());
        if (!viewer || !viewer->webView())
            std::exit(1);
        QObject::connect(viewer->webView(), &WebView::webviewComplete, viewer, [&] { loaded = true; });
        waitFor([&] { return loaded; }, "the presentation's page");
    };
    const auto closeDeck = [&] {
        // The page is gone once the viewer has closed, so the first close keeps a copy for the
        // floor. Later closes find the copy and leave it as it is.
        if (!QFile::exists(finished) && !pages().isEmpty())
            QFile::copy(QDir(Cache::userPath()).filePath(pages().first()), finished);
        Viewers::close();
        // Without this wait a late deletion could fall into the next measured run.
        waitFor([&] { return pages().isEmpty(); }, "the page's deletion");
    };
    // Once before measuring: the engine's first page costs more than any later one.
    openDeck();
    closeDeck();

    constexpr int runs = 9;
    // Closing is passed as `between` and so stays outside the measured time.
    const double ours = medianMilliseconds(runs, openDeck, closeDeck);
    const double floor = medianMilliseconds(runs, [&] {
        auto* view = new WebView;
        view->setParentItem(qobject_cast<QQuickItem*>(stage.get()));
        view->setSize(window.size());
        bool loaded = false;
        // Connected before the address is set, so that the completion cannot be missed.
        QObject::connect(view, &WebView::webviewComplete, view, [&] { loaded = true; });
        view->setUrl(QUrl::fromLocalFile(finished));
        waitFor([&] { return loaded; }, "the bare page");
        delete view;
    });
    report("open-presentation", ours, floor, QString("slides=%1").arg(SLIDES));
    // `ui` is a local of main, so the pointer to it is withdrawn before it goes out of scope.
    UserInterface::install(nullptr);
    return 0;
}
