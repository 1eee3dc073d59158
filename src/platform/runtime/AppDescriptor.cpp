#include "platform/runtime/AppDescriptor.h"

#include "platform/runtime/LaunchOptions.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

std::variant<AppDescriptor, LaunchError> AppDescriptor::read(const QString& appFolder)
{
    const QString path = QDir(appFolder).filePath(FILE_NAME);
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return LaunchError{
            QString("Cannot read the application descriptor %1: %2").arg(path, file.errorString())};

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        const QString why = error.error == QJsonParseError::NoError ? "no object" : error.errorString();
        return LaunchError{QString("The application descriptor %1 is broken: %2").arg(path, why)};
    }

    AppDescriptor descriptor;
    descriptor.id = document["id"].toString();
    descriptor.version = document["version"].toString();
    if (!LaunchOptions::isValidAppId(descriptor.id))
        return LaunchError{QString("The application descriptor %1 has no valid \"id\"").arg(path)};
    if (descriptor.version.isEmpty())
        return LaunchError{QString("The application descriptor %1 has no \"version\" text").arg(path)};
    return descriptor;
}
