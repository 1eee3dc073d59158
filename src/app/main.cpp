// The program: takes what a device's runtime would give the app from the command line, runs once per
// storage folder, and shows the device's stage.

#include "app/StageWindow.h"
#include "platform/Trace.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/runtime/TerminationSignals.h"
#include "ui/webview/WebView.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int EXIT_USAGE = 2;

int fail(const QString& message, int code = EXIT_FAILURE)
{
    std::fprintf(stderr, "kestrova: %s\n", qPrintable(message));
    return code;
}

QString describeInvocation(const QStringList& arguments)
{
    return arguments.isEmpty() ? "Invocation without arguments" : "Invocation: " + arguments.join(' ');
}

void traceLifecycle(AppLifecycle& lifecycle)
{
    QObject::connect(&lifecycle, &AppLifecycle::activated, &lifecycle, [] { trace("Activated"); });
    QObject::connect(&lifecycle, &AppLifecycle::deactivated, &lifecycle, [] { trace("Deactivated"); });
    QObject::connect(&lifecycle, &AppLifecycle::suspended, &lifecycle, [] { trace("Suspended"); });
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
    const QGuiApplication application(argc, argv);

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
    traceLifecycle(runtime.lifecycle());
    runtime.lifecycle().followWindowSystem();
    const TerminationSignals termination(runtime.lifecycle());

    StageWindow window(runtime);
    window.show();
    trace(QString("Kestrova %1 (%2) as %3, storage in %4")
              .arg(descriptor.version, descriptor.id, options.device, storageFolder));
    runtime.invoke(options.invocation);
    return QGuiApplication::exec();
}
