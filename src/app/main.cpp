// The program: takes what a device's runtime would give the app from the command line, runs once per
// storage folder, and hands the rest to the entry.

#include "app/Main.h"

#include "app/Application.h"
#include "core/Environment.h"
#include "editions/Editions.h"
#include "platform/Trace.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/runtime/TerminationSignals.h"
#include "ui/webview/WebView.h"

#include <QDir>

#include <cstdio>

namespace {

constexpr int EXIT_USAGE = 2;
/// The start ends when the edition cannot be prepared.
constexpr int EXIT_START_ERROR = 3;

int fail(const QString& message, int code = EXIT_FAILURE)
{
    std::fprintf(stderr, "kestrova: %s\n", qPrintable(message));
    return code;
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

    // The web engine sets itself up before the application object exists; its processes start only
    // with the first page.
    WebView::initializeEngine();
    // An error that escapes an event handler is traced there, and the app goes on.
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
    QObject::connect(&instance, &SingleInstance::invoked, &runtime, &Runtime::invoke);
    // An edition's own classes stand in before anything is shown.
    Editions::install();
    std::unique_ptr<Main> entry;
    try {
        entry = std::make_unique<Main>();
    } catch (const Environment::StartError& error) {
        return fail(QString::fromUtf8(error.what()), EXIT_START_ERROR);
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
    runtime.lifecycle().followWindowSystem();
    const TerminationSignals termination(runtime.lifecycle());

    trace(QString("Kestrova %1 (%2) as %3, storage in %4")
              .arg(descriptor.version, descriptor.id, options.device, storageFolder));
    runtime.invoke(options.invocation);
    const int code = QGuiApplication::exec();
    entry.reset();
    return code;
}
