#pragma once

#include "threading/Runnable.h"
#include "threading/ThreadCallbacks.h"

#include <QHash>
#include <QThread>

#include <functional>
#include <memory>

/// The app's handle on a background worker: a program of its own that runs on a thread of its own and
/// answers calls through message channels. A handle serves one worker; once terminated it stays so.
class Thread : public QObject
{
    Q_OBJECT

public:
    /// Makes the root of a worker program.
    using Program = std::function<std::unique_ptr<Runnable>()>;

    explicit Thread(QObject* parent = nullptr);
    ~Thread() override;

    /// Makes a worker program known under `path`, where `create` finds it.
    static void addProgram(const QString& path, Program program);
    /// Registers each class for typed passage through the channels, under its class name.
    static void setSharedClasses(const QList<QMetaType>& classes);

    /// Loads the program at `path` and starts its worker; `onReady` is called once it runs.
    void create(const QString& path, std::function<void()> onReady = {});
    /// Sends one call. Throws while the worker is still being created and after it was terminated.
    ThreadCallbacks& run(const QString& method, const QVariantList& params = {});
    /// Ends the worker and drops everything of it.
    void terminate();

    bool isLoading() const { return _isLoading; }
    bool isTerminated() const { return _isTerminated; }
    /// The id of the last call; 0 before the first.
    quint32 runnableId() const { return _runnableId; }

private:
    void onLoaded(const Program& program);
    void onMessage(const char* kind, const QVariantMap& message);

    quint32 _runnableId = 0;
    QHash<quint32, std::shared_ptr<ThreadCallbacks>> _callbacks;
    std::function<void()> _onReady;
    bool _isLoading = false;
    bool _isTerminated = false;
    std::unique_ptr<QThread> _thread;
    std::unique_ptr<Runnable> _root;
    Runnable::Channels _channels;
};
