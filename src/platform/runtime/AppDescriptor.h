#pragma once

#include "platform/runtime/LaunchError.h"

#include <QString>

#include <variant>

/// The app's descriptor.json in the application folder: who the app is.
struct AppDescriptor
{
    static constexpr auto FILE_NAME = "descriptor.json";

    QString id;
    QString version;

    static std::variant<AppDescriptor, LaunchError> read(const QString& appFolder);
};
