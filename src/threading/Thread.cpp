/*
 * Runs a registered program on a thread of its own and routes its replies to the callbacks of the
 * call they belong to. `create` looks the program up by path in a later event, `onLoaded` builds
 * the worker and its channels, and `run` can be used from the moment `onReady` is called. Each
 * `run` takes a new id, which the replies carry back. After `terminate`, `create` does nothing and
 * `run` throws.
 */
#include "threading/Thread.h"

#include "platform/Clock.h"
#include "platform/Trace.h"

#include <QDebug>

#include <stdexcept>

namespace {

QHash<QString, Thread::Program>& programs()
{
    static QHash<QString, Thread::Program> known;
    return known;
}

} // namespace

Thread::Thread(QObject* parent)
    : QObject(parent)
{}

Thread::~Thread()
{
    terminate();
}

void Thread::addProgram(const QString& path, Program program)
{
    // A second program under the same path replaces the first.
    programs().emplace(path, std::move(program));
}

void Thread::setSharedClasses(const QList<QMetaType>& classes)
{
    for (const QMetaType& type : classes)
        QMetaType(type).id(); // registers the type under its class name
}

void Thread::create(const QString& path, std::function<void()> onReady)
{
    if (_isTerminated)
        return;
    _isLoading = true;
    _onReady = std::move(onReady);
    // The program loads as a later event, as a file would.
    Clock::instance()->callLater(0ms, this, [this, path] {
        // `terminate` clears the flag, so a load that was still due comes to nothing.
        if (!_isLoading)
            return;
        const auto found = programs().constFind(path);
        if (found == programs().cend()) {
            // For an unknown path `onReady` is not called, and a later `run` throws.
            trace("Thread program not found: " + path);
            _isLoading = false;
            _isTerminated = true;
            return;
        }
        onLoaded(*found);
    });
}

void Thread::onLoaded(const Program& program)
{
    _root = program();
    _thread = std::make_unique<QThread>();
    for (const char* name : {Runnable::COMMAND_CHANNEL, Runnable::PROGRESS_CHANNEL, Runnable::RESULT_CHANNEL,
                             Runnable::ERROR_CHANNEL}) {
        auto* channel = new MessageChannel;
        channel->moveToThread(_thread.get());
        _channels.insert(name, channel);
    }
    // Replies are emitted on the worker's thread while `this` lives on another, so Qt queues them
    // and the callbacks run on the thread of `this`.
    connect(_channels[Runnable::PROGRESS_CHANNEL], &MessageChannel::received, this,
            [this](const QVariantMap& message) { onMessage("progress", message); });
    connect(_channels[Runnable::RESULT_CHANNEL], &MessageChannel::received, this,
            [this](const QVariantMap& message) { onMessage("result", message); });
    connect(_channels[Runnable::ERROR_CHANNEL], &MessageChannel::received, this,
            [this](const QVariantMap& message) { onMessage("error", message); });

    _root->moveToThread(_thread.get());
    Runnable* root = _root.get();
    const Runnable::Channels channels = _channels;
    // With `root` as context, this runs on the worker's thread. The ready call is posted only
    // after `start` has connected the command channel, since a command sent earlier would reach
    // nobody.
    connect(_thread.get(), &QThread::started, root, [this, root, channels] {
        root->start(channels);
        QMetaObject::invokeMethod(this, [this] {
            if (!_isLoading)
                return;
            _isLoading = false;
            // Taken out of the member first, so it runs once and stays whole even if it calls
            // `terminate`, which empties `_onReady`.
            if (const auto ready = std::exchange(_onReady, {}))
                ready();
        });
    });
    connect(_thread.get(), &QThread::finished, this, [this] {
        _isLoading = false;
        _isTerminated = true;
    });
    _thread->start();
}

ThreadCallbacks& Thread::run(const QString& method, const QVariantList& params)
{
    if (_isTerminated)
        throw std::logic_error("Thread has been terminated");
    if (_isLoading)
        throw std::logic_error("Thread has not finished creation yet");
    ++_runnableId;
    if (MessageChannel* commands = _channels.value(Runnable::COMMAND_CHANNEL))
        commands->send({{"id", _runnableId}, {"method", method}, {"params", params}});
    // Stored after the command is sent, yet in time: replies arrive as later events, so the caller
    // can first set its callbacks on the returned object.
    auto& callbacks = _callbacks[_runnableId];
    callbacks = std::make_shared<ThreadCallbacks>();
    return *callbacks;
}

void Thread::onMessage(const char* kind, const QVariantMap& message)
{
    trace(QString("Thread %1 %2").arg(kind, QDebug::toString(message)));
    const auto found = _callbacks.constFind(message.value("id").toUInt());
    // Also the case for a message still queued when `terminate` emptied the hash.
    if (found == _callbacks.cend())
        return;
    const ThreadCallbacks& callbacks = **found;
    if (qstrcmp(kind, "progress") == 0 && callbacks.progress())
        callbacks.progress()(message.value("progress").toDouble(), message.value("total").toDouble());
    else if (qstrcmp(kind, "result") == 0 && callbacks.result())
        callbacks.result()(message.value("result"));
    else if (qstrcmp(kind, "error") == 0 && callbacks.error())
        callbacks.error()(message.value("error").toString());
}

void Thread::terminate()
{
    _isTerminated = true;
    _isLoading = false;
    for (MessageChannel* channel : std::as_const(_channels))
        disconnect(channel, nullptr, this, nullptr);
    if (_thread) {
        disconnect(_thread.get(), nullptr, this, nullptr);
        _thread->quit();
        // Blocks until an operation under way has returned; only then may the worker's objects be
        // deleted from this thread.
        _thread->wait();
    }
    // The worker's thread has ended, so its objects go from here.
    _root.reset();
    qDeleteAll(_channels);
    _channels.clear();
    _thread.reset();
    for (const auto& callbacks : std::as_const(_callbacks))
        callbacks->clear();
    _callbacks.clear();
    _runnableId = 0;
    _onReady = {};
}
