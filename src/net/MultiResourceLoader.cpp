/*
 * Runs a queue of file downloads over several loaders in parallel and keeps the shared sums of
 * files and bytes. `load` sets up the loaders and `feed` hands out the files; a loader's end comes
 * back through `onComplete` or `onError`, which go through `next` to `feed` again until nothing
 * waits and nothing is busy. A signal handler may call `load` or `close` in the middle of a step,
 * so code with more to do after an emit compares `_run` with its earlier value and stops when it
 * has changed.
 */
#include "net/MultiResourceLoader.h"

#include "core/UserInterface.h"
#include "platform/Trace.h"
#include "platform/net/NetworkAccessManager.h"
#include "platform/runtime/Runtime.h"

namespace {

// Failures are counted by language and key, so the same key in two languages has two separate
// counts.
QString failureKey(const FileRecord& resource)
{
    return resource.lang + '/' + resource.key;
}

} // namespace

MultiResourceLoader* MultiResourceLoader::instance()
{
    static auto* loader = new MultiResourceLoader;
    return loader;
}

void MultiResourceLoader::load(const QList<FileRecord>& resources, int count)
{
    // The old run ends first, because `close` also gives up the device settings that are claimed
    // again below.
    close();
    _resourcesLoaded = _resourcesTotal = 0;
    _bytesLoaded = _bytesTotal = 0;
    const quint64 run = _run;
    // An empty list still brings both signals in the usual order, but no run starts.
    if (resources.isEmpty()) {
        _preloadSent = true;
        emit preloadComplete();
        if (run == _run)
            emit complete();
        return;
    }

    if (Runtime* runtime = Runtime::instance()) {
        runtime->lifecycle().setIdleMode(IdleMode::KeepAwake);
        runtime->lifecycle().setRunsInBackground(true);
    }
    _running = true;
    _waiting = resources;
    _resourcesTotal = resources.size();
    for (const FileRecord& resource : resources)
        _bytesTotal += resource.size();

    // Never more loaders than files: a `count` of 3 for 2 files gives 2, and a `count` of 0 still
    // gives 1.
    const qsizetype loaders = std::clamp<qsizetype>(count, 1, resources.size());
    for (qsizetype i = 0; i < loaders; ++i) {
        if (qsizetype(_networks.size()) <= i)
            _networks.push_back(new NetworkAccessManager(this));
        auto* loader = new ResourceLoader(_networks[size_t(i)], this);
        connect(loader, &ResourceLoader::complete, this,
                [this, loader](const FileRecord& resource) { onComplete(loader, resource); });
        connect(loader, &ResourceLoader::error, this,
                [this, loader](const std::optional<FileRecord>& resource) { onError(loader, resource); });
        connect(loader, &ResourceLoader::progress, this, [this](qint64 bytes) {
            _bytesLoaded += bytes;
            emit progressBytes();
        });
        _loaders.push_back(loader);
    }
    feed();
}

bool MultiResourceLoader::close()
{
    // A step further up the stack that is still inside an emit sees the new number and stops.
    ++_run;
    const bool hadRun = _running;
    for (ResourceLoader* loader : _loaders) {
        disconnect(loader, nullptr, this, nullptr);
        loader->close();
        // Perhaps from inside one of its signals.
        loader->deleteLater();
    }
    _loaders.clear();
    _busy.clear();
    _waiting.clear();
    _failures.clear();
    _writing.clear();
    _finished.clear();
    _preloadBytes = 0;
    _preloadSent = false;
    _paused = false;
    _running = false;
    if (hadRun) {
        // Nothing more is wanted of the server until the next run.
        for (QNetworkAccessManager* network : _networks)
            network->clearConnectionCache();
        releaseDevice();
    }
    return hadRun;
}

bool MultiResourceLoader::pause()
{
    if (!_running || _paused)
        return false;
    _paused = true;
    qint64 dropped = 0;
    // A loader whose failure is still to be reported is no longer loading; `onError` takes back
    // its bytes instead.
    for (ResourceLoader* loader : _loaders) {
        // A download stopped here starts again from byte 0: what it received so far is not on disk.
        if (loader->isLoading())
            dropped += loader->bytesLoaded();
        loader->pause();
    }
    const quint64 run = _run;
    if (dropped > 0) {
        _bytesLoaded -= dropped;
        emit progressBytes();
        if (run != _run)
            return true;
    }
    emit paused();
    return true;
}

bool MultiResourceLoader::unpause()
{
    if (!_running || !_paused)
        return false;
    _paused = false;
    for (ResourceLoader* loader : _loaders)
        loader->unpause();
    const quint64 run = _run;
    emit unpaused();
    // Failures that came in the pause wait at the end of the list for a loader.
    if (run == _run)
        next();
    return true;
}

bool MultiResourceLoader::isLoading() const
{
    return _running && !_paused && !_busy.isEmpty();
}

void MultiResourceLoader::onComplete(ResourceLoader* loader, const FileRecord& resource)
{
    // Taken out first: while a loader counts as busy, `feed` passes it by and `next` cannot end
    // the run.
    _busy.remove(loader);
    if (const auto name = resource.fileName()) {
        _writing.remove(*name);
        _finished.insert(*name);
    }
    ++_resourcesLoaded;
    const quint64 run = _run;
    emit progress(resource);
    if (run == _run)
        next();
}

void MultiResourceLoader::onError(ResourceLoader* loader, const std::optional<FileRecord>& resource)
{
    _busy.remove(loader);
    // Without a record there was nothing to load: the loader just moves on.
    if (resource) {
        if (const auto name = resource->fileName())
            _writing.remove(*name);
        // The failed attempt leaves both sums. A file that is tried again gets its size back
        // below, so a retry does not change the total, while a dropped file shrinks it.
        _bytesTotal -= resource->size();
        _bytesLoaded -= loader->bytesLoaded();
        trace(resource->key + " failed to load...");
        // With `maxRetries` at 3, the first three failures put the file back and the fourth gives
        // it up.
        if (++_failures[failureKey(*resource)] <= maxRetries) {
            _bytesTotal += resource->size();
            _waiting.append(*resource);
        } else {
            --_resourcesTotal;
        }
    }
    // `feed` added this size when it handed the file out, and adds it again for a new attempt.
    _preloadBytes -= loader->size();
    next();
}

void MultiResourceLoader::next()
{
    const quint64 run = _run;
    // Checked when a file ends, against what was handed out until then: three files of 200000
    // bytes make 600000, so the first of them to finish brings the signal.
    if (!_preloadSent && _preloadBytes > PRELOADED_BYTES_SIZE) {
        _preloadSent = true;
        emit preloadComplete();
        if (run != _run)
            return;
    }
    if (_paused || !feed() || !_busy.isEmpty())
        return;

    // Nothing is left: no loader is at work, so none holds a file that waits.
    const bool preloadSent = _preloadSent;
    // `close` resets `_preloadSent`, hence the copy. It comes before the signals, so that a
    // handler can start a new run at once.
    close();
    const quint64 ended = _run;
    // A run too small for the threshold still announces the preload ahead of its end.
    if (!preloadSent) {
        emit preloadComplete();
        if (ended != _run)
            return;
    }
    emit complete();
}

bool MultiResourceLoader::feed()
{
    const quint64 run = _run;
    // A copy, since a handler of `progress` may end the run and empty `_loaders` during the loop.
    for (ResourceLoader* loader : std::vector(_loaders)) {
        if (_busy.contains(loader))
            continue;
        while (true) {
            // A file whose name is being written stays in the list. One without a usable name goes
            // out all the same, and its loader reports the failure.
            const auto waiting = std::ranges::find_if(_waiting, [this](const FileRecord& resource) {
                const auto name = resource.fileName();
                return !name || !_writing.contains(*name);
            });
            // The search does not depend on the loader, so the other idle ones would find nothing
            // either.
            if (waiting == _waiting.end())
                return true;
            const FileRecord resource = *waiting;
            _waiting.erase(waiting);
            const auto name = resource.fileName();
            if (name && _finished.contains(*name)) {
                // Another key of this run has put the very same file in place.
                ++_resourcesLoaded;
                // Its bytes will not be received, so they leave the total: two keys for one file
                // of 1000 bytes count as 2 files but 1000 bytes.
                _bytesTotal -= resource.size();
                emit progress(resource);
                if (run != _run)
                    return false;
                continue;
            }
            if (name)
                _writing.insert(*name);
            _busy.insert(loader);
            _preloadBytes += resource.size();
            loader->load(resource);
            break;
        }
    }
    return true;
}

void MultiResourceLoader::releaseDevice()
{
    Runtime* runtime = Runtime::instance();
    if (!runtime)
        return;
    // An open viewer keeps the device awake beyond the end of the run.
    runtime->lifecycle().setIdleMode(UserInterface::instance().isViewerOpen() ? IdleMode::KeepAwake
                                                                              : IdleMode::Normal);
    runtime->lifecycle().setRunsInBackground(false);
}
