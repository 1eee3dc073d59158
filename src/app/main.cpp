// The program: takes what a device's runtime would give the app from the command line, runs once per
// storage folder, and shows the device's stage.

#include "app/Application.h"
#include "app/StageWindow.h"
#include "core/Environment.h"
#include "core/Tracker.h"
#include "editions/Editions.h"
#include "net/DownloadQueue.h"
#include "platform/Trace.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/runtime/TerminationSignals.h"
#include "platform/store/Preferences.h"
#include "ui/theme/ThemeImages.h"
#include "ui/webview/WebView.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>

namespace {

constexpr int EXIT_USAGE = 2;
/// The start ends when the edition cannot be prepared.
constexpr int EXIT_START_ERROR = 3;

/// The desktop window's size, kept from one run to the next.
constexpr auto PREFS_KEY = "prefs";
constexpr auto PREF_WIDTH = "windowW";
constexpr auto PREF_HEIGHT = "windowH";
const QSize DEFAULT_WINDOW_SIZE(1024, 768);

/// The stage that the app fills, with the application root in it.
const QByteArray ROOT_QML =
    "import QtQuick\nimport Kestrova.Kit\nimport Kestrova.Shell\nStage { KRV { anchors.fill: parent } }\n";

int fail(const QString& message, int code = EXIT_FAILURE)
{
    std::fprintf(stderr, "kestrova: %s\n", qPrintable(message));
    return code;
}

QString describeInvocation(const QStringList& arguments)
{
    return arguments.isEmpty() ? "Invocation without arguments" : "Invocation: " + arguments.join(' ');
}

void listenToLifecycle(AppLifecycle& lifecycle)
{
    QObject::connect(&lifecycle, &AppLifecycle::activated, &lifecycle, [] {
        trace("Activated");
        DownloadQueue::instance()->unpause();
    });
    QObject::connect(&lifecycle, &AppLifecycle::deactivated, &lifecycle, [] {
        trace("Deactivated");
        Tracker::save();
    });
    QObject::connect(&lifecycle, &AppLifecycle::suspended, &lifecycle, [] {
        trace("Suspended");
        DownloadQueue::instance()->pause();
    });
    QObject::connect(&lifecycle, &AppLifecycle::exiting, &lifecycle, [] { trace("Exiting"); });
    QObject::connect(&lifecycle, &AppLifecycle::idleModeChanged, &lifecycle, [](IdleMode mode) {
        trace(mode == IdleMode::KeepAwake ? "Keeping the device awake" : "Letting the device sleep");
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Options come first, so that a bad one is told in one line even where no display answers.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QStringList devices = SimulatedDevice::names();
    const auto parsed = LaunchOptions::parse(arguments, devices);
    if (const auto* error = std::get_if<LaunchError>(&parsed))
        return fail(error->message, EXIT_USAGE);
    const auto& options = std::get<LaunchOptions>(parsed);

    // The web engine sets itself up before the application object exists.
    WebView::initializeEngine();
    Application application(argc, argv);

    const QString appFolder =
        options.appFolder.value_or(LaunchOptions::defaultAppFolder(QCoreApplication::applicationDirPath()));
    const auto read = AppDescriptor::read(appFolder);
    if (const auto* error = std::get_if<LaunchError>(&read))
        return fail(error->message);
    AppDescriptor descriptor = std::get<AppDescriptor>(read);
    descriptor.id = options.appId.value_or(descriptor.id);

    const QString storageFolder = options.storageFolder.value_or(LaunchOptions::defaultStorageFolder(
        descriptor.id, options.device, options.device == devices.first()));
    if (!QDir().mkpath(storageFolder))
        return fail("Cannot make the storage folder " + storageFolder);

    SingleInstance instance(storageFolder);
    switch (instance.start(options.invocation)) {
    case SingleInstance::Start::HandedOver:
        trace("Handed the invocation to the app that runs for " + storageFolder);
        return EXIT_SUCCESS;
    case SingleInstance::Start::Failed:
        return fail(instance.error());
    case SingleInstance::Start::Running:
        break;
    }

    Runtime runtime(descriptor, appFolder, SimulatedDevice::create(options.device, storageFolder));
    QObject::connect(&runtime, &Runtime::invoked, &runtime,
                     [](const QStringList& arguments) { trace(describeInvocation(arguments)); });
    QObject::connect(&instance, &SingleInstance::invoked, &runtime, &Runtime::invoke);
    try {
        Environment::preInit();
    } catch (const Environment::StartError& error) {
        return fail(QString::fromUtf8(error.what()), EXIT_START_ERROR);
    }
    Editions::install();
    listenToLifecycle(runtime.lifecycle());
    runtime.lifecycle().followWindowSystem();
    const TerminationSignals termination(runtime.lifecycle());

    StageWindow window(runtime);
    std::shared_ptr<Preferences> prefs;
    if (!runtime.device().orientation()) {
        // A desktop window opens at the size it had when it was last resized.
        prefs = Preferences::open(storageFolder, PREFS_KEY);
        const auto width = prefs->number(PREF_WIDTH);
        const auto height = prefs->number(PREF_HEIGHT);
        window.resize(width && height ? QSize(int(*width), int(*height)) : DEFAULT_WINDOW_SIZE);
        const auto keepSize = [&window, prefs] {
            prefs->setValue(PREF_WIDTH, window.width());
            prefs->setValue(PREF_HEIGHT, window.height());
            prefs->flush();
        };
        QObject::connect(&window, &QWindow::widthChanged, &window, keepSize);
        QObject::connect(&window, &QWindow::heightChanged, &window, keepSize);
    }

    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    ThemeImages::install(engine);
    QQmlComponent component(&engine);
    component.setData(ROOT_QML, QUrl());
    std::unique_ptr<QObject> stage(component.create());
    auto* stageItem = qobject_cast<QQuickItem*>(stage.get());
    if (!stageItem)
        return fail("Cannot make the stage: " + component.errorString());
    stageItem->setParentItem(window.contentItem());
    window.show();
    trace(QString("Kestrova %1 (%2) as %3, storage in %4")
              .arg(descriptor.version, descriptor.id, options.device, storageFolder));
    runtime.invoke(options.invocation);
    const int code = QGuiApplication::exec();
    stage.reset();
    return code;
}
