/*
 * Sets up what a viewer needs to run in a test: a local library server, a runtime on a simulated
 * device, the app's environment, resources and theme, and a QML scene, in an order where later
 * steps use the results of earlier ones. By default it then signs in, waits for the downloads and
 * stops the server, so that viewers work from local files. The user interface and the shell root
 * record what viewers ask of them while still opening real viewers and callouts. PageWatch follows
 * one page through the signals of its WebView.
 */
#include "ViewerStage.h"

#include "controllers/ContentController.h"
#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Tracker.h"
#include "net/DownloadQueue.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/net/NetworkAccessManager.h"
#include "platform/runtime/AppDescriptor.h"
#include "platform/store/SecretStore.h"
#include "support/AppFolder.h"
#include "support/Test.h"
#include "ui/kit/Callout.h"
#include "ui/popups/AWebViewPopUp.h"
#include "ui/popups/FxListScreen.h"
#include "ui/popups/Viewers.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/ScreenCatalogue.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"
#include "ui/webview/WebView.h"
#include "webview/EngineStart.h"

#include <QDir>

ViewerUserInterface::ViewerUserInterface()
{
    UserInterface::install(this);
}

ViewerUserInterface::~ViewerUserInterface()
{
    // Uninstalls only itself: if another user interface has been installed since, that one stays.
    if (&UserInterface::instance() == this)
        UserInterface::install(nullptr);
}

void ViewerUserInterface::openViewer(const ViewerRequest& request)
{
    Viewers::open(request);
}

bool ViewerUserInterface::isViewerOpen() const
{
    return Viewers::isOpen();
}

void ViewerUserInterface::closeViewer()
{
    Viewers::close();
}

void ViewerUserInterface::runAction(const QString& actionText)
{
    // The text of every action is kept, but only "url" is carried out; "close", for example, just
    // adds to the list.
    actions.append(actionText);
    // The viewers run "url" as the app does.
    if (Action::nameOf(actionText) == Action::URL)
        Action::handleAction(actionText);
}

void ViewerUserInterface::showAlert(const UserMessage& message, std::function<void()> ok)
{
    // The key is kept rather than the shown title, so a test's comparison does not depend on the
    // loaded texts.
    alerts.append(message.titleKey);
    DialogUserInterface::showAlert(message, std::move(ok));
}

Callout* CalloutShellRoot::delegateContent(const ContentPtr& content, const Delegation& how)
{
    RecordingShellRoot::delegateContent(content, how);
    // Any earlier callout goes first, whatever the content, because `callout` holds just one and
    // is overwritten below.
    closeCallout();
    const bool fx = content && content->actionName() == "fxSelection";
    if (!fx)
        return nullptr;
    // As the root does: the effects list in a callout navigator, found in the catalogue by its action.
    ScreenCatalogue::add(Action::FX_LIST_SCREEN, [] { return new FxListScreen; });
    auto* holder = new CalloutNavigator;
    holder->setContent(content);
    callout = Callout::show(holder, how.calloutTarget);
    // The navigator can learn its callout only now, since Callout::show needs the navigator first.
    holder->setCallout(callout);
    return callout;
}

bool CalloutShellRoot::closeCallout()
{
    RecordingShellRoot::closeCallout();
    // The QPointer turns null once the callout is deleted, so a callout that is already gone gives
    // false.
    if (!callout)
        return false;
    callout->close();
    return true;
}

// All members are constructed before the body runs, so `_ui` is already the installed user
// interface when the services below start.
ViewerStage::ViewerStage(const QString& device, bool signIn, bool staysOnline)
    // As an edition's server does, it sends the edition's own texts, colours and formats first.
    : _server(LibraryServer::Options{
        {}, 0, {"--defaults", QString(KESTROVA_APP_FOLDER) + "/assets/kestrova/default_data.json"}})
{
    allowSoftwareDrawing();
    // The engine's word on its own error page, for a web page that cannot load offline.
    allowWarning("crbug/1173575");
    // Must come before the runtime is made, as the edition is laid out for this server's base
    // domain.
    EXPECT_TRUE(_server.start());
    const QString storage = scratchPath("storage");
    QDir().mkpath(storage);
    _runtime =
        std::make_unique<Runtime>(AppDescriptor{"com.kestrova", "2.4.1"}, layOutEdition(_server.baseDomain()),
                                  SimulatedDevice::create(device, storage));
    Environment::preInit();
    Environment::init();
    EXPECT_TRUE(waitUntil([] { return Environment::secrets()->state() == SecretStore::State::Ready; }));
    bool loaded = false;
    Assets::instance()->load(Environment::assetFolder(), [&](double progress) { loaded = progress >= 1; });
    EXPECT_TRUE(waitUntil([&] { return loaded; }, 10s));
    // Reads from the default data, so the assets must have finished loading.
    Resource::init(
        Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap().value("resources").toList());
    Theme::build();

    // The window takes the device's stage size, which needs the runtime.
    _scene = std::make_unique<QuickScene>(_runtime->device().facts().stageSize);
    ThemeImages::install(_scene->engine());
    _runtime->keys().setAliases(_runtime->device().facts().keyAliases);
    _runtime->keys().watch(&_scene->window());
    _scene->load("import Kestrova.Kit\nStage {}\n");
    if (!signIn)
        return;

    bool done = false;
    bool ended = false;
    ContentController* login = ContentController::instance();
    // Connected before login() is called, so that no signal is missed. `login` is also the context
    // object, by which the connections are removed below.
    QObject::connect(login, &ContentController::complete, login, [&] { done = true; });
    QObject::connect(login, &ContentController::error, login, [&] {
        ADD_FAILURE() << "The login failed";
        done = true;
    });
    QObject::connect(DownloadQueue::instance(), &DownloadQueue::loadComplete, login, [&] { ended = true; });
    login->login("anna.lind", "harbour-light");
    // Waits for both flags, whichever signal comes first.
    EXPECT_TRUE(waitUntil([&] { return done && ended; }, 60s)) << "The library never came";
    // The lambdas refer to `done` and `ended`, which end with this constructor. A later download
    // would otherwise write to dead variables.
    QObject::disconnect(login, nullptr, login, nullptr);
    QObject::disconnect(DownloadQueue::instance(), nullptr, login, nullptr);
    if (staysOnline)
        return;
    // From here on the user is offline with her library, as before a customer.
    NetworkAccessManager::instance()->clearConnectionCache();
    _server.stop();
}

ViewerStage::~ViewerStage()
{
    // The viewer closes while its scene still exists. The events left over then run before any
    // member but the scene is destroyed, so handlers still find the runtime, `_ui` and `_root`.
    if (AFullScreenPopUp* viewer = AFullScreenPopUp::currentInstance())
        viewer->close();
    _scene.reset();
    runPendingEvents();
}

PageWatch::PageWatch(AWebViewPopUp* viewer)
    : viewer(viewer)
{
    // A null viewer, such as current() gives for another type, fails the test here and connects
    // nothing; `loads` then stays 0 and waitForLoad() runs into its time limit.
    if (!viewer || !viewer->webView()) {
        ADD_FAILURE() << "No page to watch";
        return;
    }
    WebView* page = viewer->webView();
    // With `_context` as the receiver, the connections end with the watch, whose `this` the
    // lambdas hold.
    QObject::connect(page, &WebView::webviewComplete, &_context, [this] { ++loads; });
    QObject::connect(page, &WebView::jsCallback, &_context,
                     [this](const QString& method, const std::optional<QString>& parameter) {
                         // A call of "probe" with "3" is kept as "probe 3", one without a
                         // parameter as "probe" alone.
                         calls.append(method + (parameter ? ' ' + *parameter : QString()));
                     });
}

// With the default 0 an earlier load counts at once. To wait for a reload, pass the count so far:
// after one load, waitForLoad(1) returns at the second.
bool PageWatch::waitForLoad(int before)
{
    return waitUntil([&] { return loads > before; }, 30s);
}

std::optional<QString> ViewerStage::probe(AWebViewPopUp* viewer, const QString& expression)
{
    return viewer ? evaluateInPage(viewer->webView(), expression) : std::nullopt;
}

QStringList ViewerStage::temporaryPages()
{
    return QDir(Cache::userPath()).entryList({"tmp*.html"}, QDir::Files);
}

QStringList ViewerStage::tracked()
{
    QStringList lines;
    // No tracks at all count as an empty list and give no lines.
    for (const Tracker::Entry& entry : Tracker::tracks().value_or(QList<Tracker::Entry>()))
        lines.append(QString("%1 %2").arg(entry.code).arg(entry.value));
    return lines;
}
