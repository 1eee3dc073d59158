#include "app/Main.h"

#include "app/BackgroundWorker.h"
#include "app/LaunchImage.h"
#include "app/StageWindow.h"
#include "core/Assets.h"
#include "core/Environment.h"
#include "core/Tracker.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/Trace.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/Preferences.h"
#include "ui/kit/EngineNetwork.h"
#include "ui/popups/PdfClient.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/WelcomeDialog.h"
#include "ui/theme/ATheme.h"
#include "ui/theme/Pictures.h"
#include "ui/theme/ThemeImages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace {

Main* current = nullptr;

/// The stage that the app fills, with the application root in it.
const QByteArray STAGE_QML =
    "import QtQuick\nimport Kestrova.Kit\nimport Kestrova.Shell\nStage { KRV { anchors.fill: parent } }\n";

Runtime& runtime()
{
    Runtime* runtime = Runtime::instance();
    if (!runtime)
        throw std::logic_error("The entry needs the runtime");
    return *runtime;
}

/// The value of an activation's or deactivation's entry: the milliseconds since the process started.
void trackWithUptime(Tracker::Event event)
{
    if (User::activeUser())
        Tracker::track(event, QString::number(Clock::instance()->sinceStart().count()));
}

} // namespace

Main::Main()
    : _runtime(runtime())
{
    if (current)
        throw std::logic_error("Singleton!");
    current = this;
    try {
        BackgroundWorker::install();
        Environment::preInit();
        // The atlas decodes meanwhile, for the root's first dialog.
        Assets::instance()->prefetchAtlas(Environment::assetFolder());
    } catch (...) {
        current = nullptr;
        throw;
    }

    // Ahead of every other listener of the runtime's events.
    connect(&_runtime, &Runtime::invoked, this, &Main::onInvoked);
    AppLifecycle& lifecycle = _runtime.lifecycle();
    connect(&lifecycle, &AppLifecycle::deactivated, this, &Main::onDeactivated);
    connect(&lifecycle, &AppLifecycle::activated, this, &Main::onActivated);
    connect(&lifecycle, &AppLifecycle::suspended, this, &Main::onSuspended);
    connect(&lifecycle, &AppLifecycle::exiting, this, [] { trace("Exiting"); });
    connect(&lifecycle, &AppLifecycle::idleModeChanged, this, [](IdleMode mode) {
        trace(mode == IdleMode::KeepAwake ? "Keeping the device awake" : "Letting the device sleep");
    });

    _window = std::make_unique<StageWindow>(_runtime);
    sizeWindow();
    showLaunchImage();
    startStage();
    // The fonts load while the atlas decodes.
    ATheme::loadFonts();
    onResize();
    connect(_window.get(), &QWindow::widthChanged, this, &Main::onResize);
    connect(_window.get(), &QWindow::heightChanged, this, &Main::onResize);
}

Main::~Main()
{
    // An open viewer's web page goes first, while the engines that it calls into are still there.
    UserInterface::instance().closeViewer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _stage.reset();
    _engine.reset();
    _window.reset();
    if (current == this)
        current = nullptr;
}

Main* Main::instance()
{
    return current;
}

const std::optional<InvokeArgs>& Main::invokeArgs()
{
    return PendingInvocation::get();
}

KRV* Main::root() const
{
    return KRV::instance();
}

void Main::sizeWindow()
{
    if (!Environment::isDesktop())
        return;
    // A desktop window opens at the size it had when it was last resized.
    _prefs = Preferences::open(_runtime.device().facts().storageFolder, PREFS_KEY);
    const auto width = _prefs->number(PREF_WIDTH);
    const auto height = _prefs->number(PREF_HEIGHT);
    const bool stored = width && height && *width >= 1 && *height >= 1;
    _window->resize(stored ? QSize(int(*width), int(*height)) : DEFAULT_WINDOW_SIZE);
}

void Main::showLaunchImage()
{
    ScreenOrientation* orientation = _runtime.device().orientation();
    const auto choice = LaunchImage::choose(_runtime.device().facts(),
                                            orientation ? orientation->orientation() : Orientation::Upright);
    if (!choice)
        return;
    _launchImage = LaunchImage::load(QDir(_runtime.appFolder()).filePath(choice->fileName), _window.get());
    if (_launchImage && orientation)
        orientation->setAspectRatio(choice->aspectRatio);
}

void Main::startStage()
{
    _engine = std::make_unique<QQmlEngine>();
    _engine->addImportPath("qrc:/qt/qml");
    EngineNetwork::install(*_engine);
    ThemeImages::install(*_engine);
    Pictures::install(*_engine);
    QQmlComponent component(_engine.get());
    component.setData(STAGE_QML, QUrl());
    // The root is complete, and starts, only once its "ready" is heard.
    QObject* stage = component.beginCreate(_engine->rootContext());
    _stage.reset(qobject_cast<QQuickItem*>(stage));
    if (!_stage || !KRV::instance()) {
        delete stage;
        throw std::runtime_error("Cannot make the stage: " + component.errorString().toStdString());
    }
    connect(KRV::instance(), &KRV::ready, this, &Main::onReady, Qt::SingleShotConnection);
    _stage->setParentItem(_window->contentItem());
    component.completeCreate();
    _window->show();
    // The first dialog's views load on the engine's loading thread, with the modules that they import,
    // while the fonts load and the theme's atlas decodes.
    for (const QUrl& view : {ADialog::frameFile(), LoginDialog::contentFile(), WelcomeDialog::contentFile()})
        new QQmlComponent(_engine.get(), view, QQmlComponent::Asynchronous, _engine.get());
}

void Main::onResize()
{
    // The stage follows its window by itself; a desktop keeps the size for the next start.
    if (!_prefs)
        return;
    _prefs->setValue(PREF_WIDTH, _window->width());
    _prefs->setValue(PREF_HEIGHT, _window->height());
    _prefs->flush();
}

void Main::onReady()
{
    delete _launchImage;
    if (ScreenOrientation* orientation = _runtime.device().orientation())
        orientation->setAspectRatio(Environment::isPhone() ? AspectRatio::Portrait : AspectRatio::Any);
    trace("Ready");
    // The frame that shows the first dialog.
    connect(
        _window.get(), &QQuickWindow::frameSwapped, this, [] { trace("The first dialog is drawn"); },
        Qt::SingleShotConnection);
    _window->update();
    emit ready();
}

void Main::onInvoked(const QStringList& arguments)
{
    trace(arguments.isEmpty() ? "Invocation without arguments" : "Invocation: " + arguments.join(' '));
    PendingInvocation::set(InvokeArgs::fromArguments(arguments));
    const auto& args = PendingInvocation::get();
    // Before the content is ready the root leaves them waiting, and takes them once its layout stands.
    if (args && root() && root()->handleInvokeArgs(*args))
        PendingInvocation::set(std::nullopt);
}

void Main::onDeactivated()
{
    trace("Deactivated");
    _awaitingActivation = true;
    _deactivatedOn = Clock::instance()->now();
    if (!Environment::isDesktop()) {
        if (LocalNotifications* notifications = _runtime.device().notifications())
            notifications->cancelAll();
        _runtime.frames().setSuspended(true);
    }
    trackWithUptime(Tracker::Event::AppDeactivate);
    Tracker::save();
}

void Main::onActivated()
{
    if (!std::exchange(_awaitingActivation, false))
        return;
    trace("Activated");
    if (!Environment::isDesktop()) {
        if (LocalNotifications* notifications = _runtime.device().notifications())
            notifications->cancelAll();
        _runtime.frames().setSuspended(false);
    }
    // The download queue pauses at a suspension and goes on here by itself, unless the device is offline.
    if (Environment::isAndroid())
        disposePdfClient();
    if (_deactivatedOn && Clock::instance()->now() - *_deactivatedOn > ACTIVATION_ABSENCE.count())
        trackWithUptime(Tracker::Event::AppActivate);
}

void Main::onSuspended()
{
    trace("Suspended");
}

void Main::disposePdfClient()
{
    PdfClient::dispose();
}
