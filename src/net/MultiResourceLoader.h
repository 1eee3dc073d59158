#pragma once

#include "core/FileRecord.h"
#include "net/ResourceLoader.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <vector>

/// Downloads a list of files with a few loaders at once, in list order, and tries each failed file again
/// at the end of the list until it has failed `maxRetries` + 1 times. Reports each finished file, the
/// bytes as they arrive, and, once, that enough has been handed out for the app to go on while the rest
/// downloads. While it runs the device stays awake.
class MultiResourceLoader : public QObject
{
    Q_OBJECT

public:
    /// Declared bytes handed out, less those of failed attempts, after which `preloadComplete` comes.
    static constexpr qint64 PRELOADED_BYTES_SIZE = 512000;
    static constexpr int DEFAULT_LOADERS = 3;
    /// Failures of one file after which it is dropped for the run.
    static inline int maxRetries = 3;

    static MultiResourceLoader* instance();

    /// Starts a run over `resources` with up to `count` loaders, in place of the one running.
    void load(const QList<FileRecord>& resources, int count = DEFAULT_LOADERS);
    /// Ends the run without a word. A download that was running is dropped; the counters stay.
    bool close();
    /// Each false when it changed nothing: no run, or already in that state.
    bool pause();
    bool unpause();

    /// A run exists, is not paused, and a loader is at work.
    bool isLoading() const;
    bool isPaused() const { return _paused; }
    qint64 bytesLoaded() const { return _bytesLoaded; }
    qint64 bytesTotal() const { return std::max(_bytesLoaded, _bytesTotal); }
    qsizetype resourcesLoaded() const { return _resourcesLoaded; }
    qsizetype resourcesTotal() const { return std::max(_resourcesLoaded, _resourcesTotal); }

signals:
    /// A file is in place.
    void progress(const FileRecord& resource);
    void progressBytes();
    void preloadComplete();
    /// The run has ended: every file is in place or was given up.
    void complete();
    void paused();
    void unpaused();

private:
    MultiResourceLoader() = default;

    void onComplete(ResourceLoader* loader, const FileRecord& resource);
    void onError(ResourceLoader* loader, const std::optional<FileRecord>& resource);
    /// After a loader's file ended: the threshold, then more work for the idle loaders, or the end.
    void next();
    /// Hands each idle loader the first waiting file that no other loader is writing. False when a
    /// handler of a signal on the way ended the run.
    bool feed();
    void releaseDevice();

    std::vector<ResourceLoader*> _loaders;
    /// One for each loader, kept from run to run. Qt fails every request waiting for a connection when
    /// one of its connections to the host breaks; with a pool of its own, a loader's file fails only by
    /// its own request.
    std::vector<QNetworkAccessManager*> _networks;
    /// The loaders that have a file handed out and have not reported its end.
    QSet<ResourceLoader*> _busy;
    /// The files not yet handed out, failed ones again at the end.
    QList<FileRecord> _waiting;
    QHash<QString, int> _failures;
    /// Files being written now, and those in place since the start of the run, by name.
    QSet<QString> _writing;
    QSet<QString> _finished;
    bool _running = false;
    bool _paused = false;
    bool _preloadSent = false;
    qint64 _preloadBytes = 0;
    /// Counts the runs, so that a step can tell whether a handler of its signal ended or replaced it.
    quint64 _run = 0;

    qsizetype _resourcesLoaded = 0;
    qsizetype _resourcesTotal = 0;
    qint64 _bytesLoaded = 0;
    qint64 _bytesTotal = 0;
};
