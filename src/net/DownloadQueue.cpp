#include "net/DownloadQueue.h"

#include "core/AsyncIterator.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/ProgressWatcher.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "models/PlainValue.h"
#include "net/MultiResourceLoader.h"
#include "platform/Trace.h"
#include "platform/device/NetworkReachability.h"
#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

QString pathOf(const QString& name)
{
    return QDir(Cache::userPath()).filePath(name);
}

} // namespace

DownloadQueue* DownloadQueue::instance()
{
    static auto* queue = new DownloadQueue;
    return queue;
}

DownloadQueue::DownloadQueue()
{
    MultiResourceLoader* loader = MultiResourceLoader::instance();
    connect(loader, &MultiResourceLoader::progress, this, &DownloadQueue::onFileFinished);
    connect(loader, &MultiResourceLoader::progressBytes, this, [this, loader] {
        _bytes = {double(loader->bytesLoaded()), double(loader->bytesTotal())};
        emit bytesProgress(_bytes);
    });
    connect(loader, &MultiResourceLoader::preloadComplete, this, &DownloadQueue::preloadComplete);
    connect(loader, &MultiResourceLoader::complete, this, [this, loader] {
        // Given-up files are no longer counted.
        _files = {double(loader->resourcesLoaded()), double(loader->resourcesTotal())};
        storeMap();
        emit loadComplete(_files, false);
    });
    connect(ResetController::instance(), &ResetController::stopping, this, &DownloadQueue::cancel);
    connect(Cache::instance(), &Cache::activeUserFilesDeleting, this, &DownloadQueue::cancel);
    followDevice();
}

void DownloadQueue::followDevice()
{
    Runtime* runtime = Runtime::instance();
    if (!runtime || runtime == _followed)
        return;
    _followed = runtime;
    AppLifecycle& lifecycle = runtime->lifecycle();
    connect(&lifecycle, &AppLifecycle::suspended, this, &DownloadQueue::pause);
    connect(&lifecycle, &AppLifecycle::activated, this, [this] {
        if (Environment::networkState() != Environment::NETWORK_STATE_OFFLINE)
            unpause();
    });
    if (NetworkReachability* reachability = runtime->device().reachability()) {
        connect(reachability, &NetworkReachability::changed, this, [this, runtime](NetworkKind kind) {
            if (kind == NetworkKind::Offline)
                pause();
            else if (runtime->lifecycle().state() != AppState::Suspended)
                unpause();
        });
    }
}

void DownloadQueue::loadResources(const QList<Resource>& resources, const QSet<QString>& imageKeys)
{
    cancel();
    followDevice();
    _imageKeys = imageKeys;
    _estimatedBytes = 0;
    _finishedBytes = 0;
    _refetchesListedFile = false;
    _iterator = AsyncIterator::create(
        resources, [this](const Resource& resource) { queue(resource); }, [this] { startDownloads(); },
        [](qsizetype done, qsizetype count) {
            ProgressWatcher::setProgress(ProgressWatcher::Phase::QueueResources, double(done), double(count));
        });
    _iterator->run();
}

void DownloadQueue::queue(const Resource& resource)
{
    std::optional<FileRecord> record = FileRecord::from(resource);
    if (!record)
        return;
    ResourceMap& map = Cache::editResourceMap();
    if (const FileRecord* entry = map.find(record->lang, record->key)) {
        const auto name = record->fileName();
        if (name && QFileInfo::exists(pathOf(*name))) {
            if (entry->hash() == record->hash())
                return;
            // A file of this name that the map does not list is a leftover; it is fetched anew.
            QFile::remove(pathOf(*name));
        } else if (name && entry->fileName() == name) {
            _refetchesListedFile = true;
        }
        map.remove(record->lang, record->key);
    }

    const double size = plain::toNumber(record->value.value("size"));
    record->value.insert("size", std::isnan(size) ? 0.0 : size);
    _estimatedBytes += record->size();
    record->downloadPriorityRating = (record->key == AVATAR_KEY ? PRIORITY_AVATAR : 0)
                                     + (_imageKeys.contains(record->key) ? PRIORITY_CONTENT_IMAGE : 0);
    _queue.append(std::move(*record));
}

void DownloadQueue::startDownloads()
{
    if (Environment::networkState() == Environment::NETWORK_STATE_OFFLINE) {
        trace("Offline: no files are downloaded");
        emit loadStart();
        emit preloadComplete();
        emit loadComplete(_files, true);
        return;
    }

    const qint64 space = Cache::spaceAvailable();
    if (_estimatedBytes > space) {
        QPointer<AsyncIterator> iterator(_iterator.get());
        emit insufficientSpace(_estimatedBytes - space);
        // A listener may have ended the run.
        if (!iterator || _iterator.get() != iterator)
            return;
    }

    // The most urgent first, and among equally urgent files the smaller.
    std::stable_sort(_queue.begin(), _queue.end(), [](const FileRecord& a, const FileRecord& b) {
        if (a.downloadPriorityRating != b.downloadPriorityRating)
            return a.downloadPriorityRating > b.downloadPriorityRating;
        return a.size() < b.size();
    });
    _files = {0, double(_queue.size())};
    const quint64 run = _run;
    emit loadStart();
    if (run != _run)
        return;
    // Downloads are not synced one by one, so the stored map must not list a file while it is written:
    // after a crash it would count as cached with what it held then.
    if (_refetchesListedFile && Cache::storeResourceMap(this, [this, run](bool) {
            if (run == _run)
                MultiResourceLoader::instance()->load(_queue);
        }))
        return;
    MultiResourceLoader::instance()->load(_queue);
}

void DownloadQueue::onFileFinished(const FileRecord& resource)
{
    ResourceMap& map = Cache::editResourceMap();
    if (const FileRecord* entry = map.find(resource.lang, resource.key);
        entry && entry->hash() != resource.hash()) {
        if (const auto old = entry->fileName(); old && old != resource.fileName())
            QFile::remove(pathOf(*old));
    }
    map.insert(resource);
    const Clock::Duration now = Clock::instance()->sinceStart();
    if (now - _lastStore > RESOURCE_MAP_SAVE_INTERVAL) {
        storeMap();
        _lastStore = now;
    }

    _finishedBytes += resource.size();
    ProgressWatcher::setProgress(ProgressWatcher::Phase::DownloadResources, double(_finishedBytes),
                                 double(MultiResourceLoader::PRELOADED_BYTES_SIZE));
    const MultiResourceLoader* loader = MultiResourceLoader::instance();
    _files = {double(loader->resourcesLoaded()), double(loader->resourcesTotal())};
    emit progress(_files);
}

void DownloadQueue::storeMap()
{
    if (!Cache::storeResourceMap())
        trace("Cannot store the map of downloaded files");
}

void DownloadQueue::pause()
{
    if (!MultiResourceLoader::instance()->pause())
        return;
    storeMap();
    emit paused();
}

void DownloadQueue::unpause()
{
    if (MultiResourceLoader::instance()->unpause())
        emit unpaused();
}

void DownloadQueue::cancel()
{
    ++_run;
    AsyncIterator::dispose(_iterator);
    MultiResourceLoader::instance()->close();
    _queue.clear();
    _files.reset();
    _bytes.reset();
    _lastStore = {};
}

bool DownloadQueue::isRunning() const
{
    return MultiResourceLoader::instance()->isLoading();
}

bool DownloadQueue::isPaused() const
{
    return MultiResourceLoader::instance()->isPaused();
}
