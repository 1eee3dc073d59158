#include "platform/runtime/LaunchOptions.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString absolutePath(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

std::variant<LaunchOptions, LaunchError> LaunchOptions::parse(const QStringList& arguments,
                                                              const QStringList& deviceNames)
{
    LaunchOptions options;
    std::optional<QString> device;
    using Valued = std::pair<QString, std::optional<QString>*>;
    const QList<Valued> valued{
        {"--app-dir", &options.appFolder},
        {"--app-id", &options.appId},
        {"--data-dir", &options.storageFolder},
        {"--device", &device},
    };

    bool plainOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (plainOnly || !argument.startsWith('-') || argument == "-") {
            options.invocation.append(argument);
            continue;
        }
        if (argument == "--") {
            plainOnly = true;
            continue;
        }
        const QString name = argument.section('=', 0, 0);
        const auto option = std::ranges::find(valued, name, &Valued::first);
        if (option == valued.end())
            return LaunchError{QString("Unknown option %1").arg(name)};
        if (option->second->has_value())
            return LaunchError{QString("Option %1 is given twice").arg(name)};
        std::optional<QString> value;
        if (argument.contains('='))
            value = argument.section('=', 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        if (!value || value->isEmpty())
            return LaunchError{QString("Option %1 needs a value").arg(name)};
        *option->second = *value;
    }

    if (options.appFolder)
        options.appFolder = absolutePath(*options.appFolder);
    if (options.storageFolder)
        options.storageFolder = absolutePath(*options.storageFolder);
    if (options.appId && !isValidAppId(*options.appId))
        return LaunchError{QString("\"%1\" is no application id").arg(*options.appId)};
    options.device = device.value_or(deviceNames.value(0));
    if (!deviceNames.contains(options.device))
        return LaunchError{
            QString("Unknown device \"%1\"; choose one of %2").arg(options.device, deviceNames.join(", "))};
    return options;
}

QString LaunchOptions::defaultAppFolder(const QString& programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath("../share/kestrova"));
}

QString LaunchOptions::defaultStorageFolder(const QString& appId, const QString& device, bool isDefaultDevice)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(isDefaultDevice ? appId : appId + '-' + device);
}

bool LaunchOptions::isValidAppId(const QString& id)
{
    static const QRegularExpression pattern(R"(^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*$)");
    return pattern.match(id).hasMatch();
}
