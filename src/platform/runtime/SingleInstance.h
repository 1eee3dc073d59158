#pragma once

#include <QLocalServer>
#include <QObject>

/// Keeps one app running per storage folder: a second start hands its invocation arguments to the one
/// that runs, which announces them.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Start {
        /// This process is the one that runs for the folder now.
        Running,
        HandedOver,
        Failed,
    };

    explicit SingleInstance(const QString& storageFolder, QObject* parent = nullptr);

    /// Becomes the running instance, or hands `arguments` to the one that runs and waits for its answer.
    Start start(const QStringList& arguments);
    /// Why `start` failed.
    const QString& error() const { return _error; }

signals:
    /// Another start handed these over.
    void invoked(const QStringList& arguments);

private:
    bool handOver(const QStringList& arguments);
    void receive(class QLocalSocket* socket);

    const QString _name;
    QLocalServer _server;
    QString _error;
};
