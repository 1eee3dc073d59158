#pragma once

#include "threading/MessageChannel.h"

#include <QList>
#include <QMetaType>
#include <QObject>

/// The root of a background worker's program. It runs on the worker's own thread and talks to the app
/// only through the four channels it is given. Its operations are its invokable methods: each takes the
/// call id first, then the call's params, all as QVariant, and returns its result as a QVariant.
class Runnable : public QObject
{
    Q_OBJECT

public:
    static constexpr auto COMMAND_CHANNEL = "commandChannel";
    static constexpr auto PROGRESS_CHANNEL = "progressChannel";
    static constexpr auto RESULT_CHANNEL = "resultChannel";
    static constexpr auto ERROR_CHANNEL = "errorChannel";

    /// The channels, by their names above. The command channel is the one the app sends on.
    using Channels = QHash<QString, MessageChannel*>;

    /// Registers the shared classes and listens to the command channel.
    void start(const Channels& channels);

    /// The classes to register on the worker side; none by default.
    virtual QList<QMetaType> getSharedClasses() const { return {}; }

protected:
    Runnable() = default;

    /// Reports the progress of the call `id`.
    void postProgress(quint32 id, double progress, double total);

private:
    void onCommand(const QVariantMap& message);
    QVariant call(const QString& method, quint32 id, const QVariantList& params);

    Channels _channels;
};
