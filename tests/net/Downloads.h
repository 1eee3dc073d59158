#pragma once

#include "core/Edition.h"
#include "core/ProgressState.h"
#include "support/LibraryServer.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

/// A signed-in user of an edition that the local library server serves, and the file records of that
/// user's library, as a login gives them.
struct Downloads
{
    explicit Downloads(const std::optional<DeviceFacts>& facts = {}, DeviceServices services = {});
    /// Closes the connections that the server would otherwise keep open until it is killed.
    ~Downloads();

    /// Asks the server for the user's library and makes its resources the registry's.
    QVariantList loadLibrary();
    /// The file records among them.
    QVariantList fileRecords() const;
    /// The bytes that the server holds for a file record's relative url.
    static QByteArray servedBytes(const QVariantMap& record);
    /// How often the server spoiled an answer to `path`.
    int faultsServed(const QString& path) const;

    LibraryServer server;
    Edition edition;
    QVariantList resources;
};

/// The queue's events as lines, in their order: "loadStart", "progress 3/10", "loadComplete 10/10"...
struct QueueEvents
{
    QueueEvents();

    bool ended() const
    {
        return std::ranges::any_of(lines,
                                   [](const QString& line) { return line.startsWith("loadComplete"); });
    }

    QStringList lines;
    std::optional<qint64> missingBytes;
    int byteReports = 0;
    ProgressState lastBytes;
};
