#pragma once

#include "core/AsyncIterator.h"
#include "core/FileRecord.h"
#include "core/ProgressState.h"
#include "platform/Clock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>

class Resource;
class Runtime;

/// Brings the user folder up to date with the file resources of a login: queues the files that are not
/// cached yet, avatar and content pictures first and small files before large ones, checks the free
/// space, downloads them a few at a time and enters each finished file in the map of downloaded files.
/// It tells when enough is there for the app to go on, and pauses while the app is suspended or the
/// device has lost its network.
class DownloadQueue : public QObject
{
    Q_OBJECT

public:
    /// The map is stored at most this often while files arrive, and at a pause and at the end.
    static constexpr Clock::Duration RESOURCE_MAP_SAVE_INTERVAL = 10000ms;
    static constexpr auto AVATAR_KEY = "AVATAR";
    static constexpr int PRIORITY_AVATAR = 99;
    static constexpr int PRIORITY_CONTENT_IMAGE = 10;

    static DownloadQueue* instance();

    /// Starts a new run over the file records among `resources`, in place of the one before.
    /// `imageKeys` are the keys of the contents' pictures, which come early.
    void loadResources(const QList<Resource>& resources, const QSet<QString>& imageKeys = {});
    /// Stops the run without a word; the map is not stored. A reset and the deletion of the active
    /// user's folder do it too.
    void cancel();
    /// Each announces itself only when it took effect. A pause drops the files being fetched, and the
    /// resume fetches them again from their start.
    void pause();
    void unpause();

    /// A run is at work and not paused.
    bool isRunning() const;
    bool isPaused() const;
    /// The files of the run, in the order of their download.
    const QList<FileRecord>& queued() const { return _queue; }
    /// Files finished of those in the run, and bytes received of those declared; 0 of 0 after a cancel.
    const ProgressState& resourcesProgress() const { return _files; }
    const ProgressState& resourceProgress() const { return _bytes; }

signals:
    /// The queued files declare more bytes than are free; the run goes on.
    void insufficientSpace(qint64 missingBytes);
    /// Also when the run ends at once because the device is offline.
    void loadStart();
    /// A file is in place and in the map.
    void progress(const ProgressState& files);
    /// Bytes have arrived.
    void bytesProgress(const ProgressState& bytes);
    /// Once a run: enough has been fetched to go on, or the run has ended, or the device is offline.
    void preloadComplete();
    /// The run has ended; `offline` when nothing could be fetched.
    void loadComplete(const ProgressState& files, bool offline);
    void paused();
    void unpaused();

private:
    DownloadQueue();

    void followDevice();
    void queue(const Resource& resource);
    void startDownloads();
    void onFileFinished(const FileRecord& resource);
    void storeMap();

    std::unique_ptr<AsyncIterator> _iterator;
    QList<FileRecord> _queue;
    QSet<QString> _imageKeys;
    qint64 _estimatedBytes = 0;
    qint64 _finishedBytes = 0;
    Clock::Duration _lastStore{};
    /// The stored map names a file that this run fetches again under the same name.
    bool _refetchesListedFile = false;
    /// Counts the runs, so that a late answer can tell whether its run was cancelled.
    quint64 _run = 0;
    ProgressState _files;
    ProgressState _bytes;
    QPointer<Runtime> _followed;
};
