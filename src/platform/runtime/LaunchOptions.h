#pragma once

#include "platform/runtime/LaunchError.h"

#include <QStringList>

#include <optional>
#include <variant>

/// What the program was started with: the facts that a device's runtime would give the app.
struct LaunchOptions
{
    /// Absolute paths; none when not given.
    std::optional<QString> appFolder;
    std::optional<QString> appId;
    std::optional<QString> storageFolder;
    /// One of the names that `parse` was given; the first of them by default.
    QString device;
    /// The plain arguments; the first is the invocation URL.
    QStringList invocation;

    /// `arguments` without the program's own path.
    static std::variant<LaunchOptions, LaunchError> parse(const QStringList& arguments,
                                                          const QStringList& deviceNames);
    /// Where the application folder lies for a program installed in `programFolder`.
    static QString defaultAppFolder(const QString& programFolder);
    /// The platform's standard place of an app's storage; each device shown here has its own.
    static QString defaultStorageFolder(const QString& appId, const QString& device, bool isDefaultDevice);
    /// Dot-separated names of letters, digits, "-" and "_": an id that can name a folder.
    static bool isValidAppId(const QString& id);
};
