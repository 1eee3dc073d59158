/*
 * Stores values and finds resource files in the folder of the current user, which is the root
 * folder until `init` gets a username. `addObject` puts a value in memory at once and queues its
 * write; `getObject` answers from memory as long as the file is the one that write left. The
 * resource map lies in the same shared state and leads from resource keys to file names for the
 * getFile methods. `init` must come first, as the store calls refuse without it.
 */
#include "core/Cache.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/User.h"
#include "models/PlainValue.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/amf/Amf3.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/SecretStore.h"
#include "platform/store/StoreWriter.h"
#include "platform/system/FileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

namespace {

/// A value stored in this run, kept so that reads and the next change need not decode the file again.
struct Kept
{
    QVariant value;
    // Tells this write from later ones of the same path, so that a late answer changes only its
    // own entry.
    quint64 number = 0;
    /// The size and time of the file that its write left; none while the write is queued.
    std::optional<std::pair<qint64, qint64>> stamp;
};

struct State
{
    QString root;
    QString userPath;
    bool initialised = false;
    std::optional<ResourceMap> resourceMap;
    QHash<QString, Kept> kept;
    quint64 keptCount = 0;
    /// By path, the number of the last write, while it is queued or after it failed.
    QHash<QString, quint64> unstored;
};

State& state()
{
    static State theState;
    return theState;
}

bool isPlainKey(const QString& key)
{
    return Cache::isSafeFileName(key);
}

std::pair<qint64, qint64> fileStamp(const QString& path)
{
    const QFileInfo file(path);
    // A missing file has the size -1, which tells it from an empty one.
    return {file.exists() ? file.size() : -1, file.lastModified().toMSecsSinceEpoch()};
}

void forgetKept(const QString& folder)
{
    // The closing slash keeps a folder such as /data/ab from taking the entries of /data/abc with
    // it.
    const QString inside = QDir::cleanPath(folder) + '/';
    state().kept.removeIf([&](const auto& entry) { return entry.key().startsWith(inside); });
}

} // namespace

Cache* Cache::instance()
{
    static auto* cache = new Cache;
    return cache;
}

void Cache::init(const QString& username)
{
    State& s = state();
    const DeviceFacts& facts = Runtime::instance()->device().facts();
    s.root = QDir::cleanPath(Environment::isIos() ? facts.documentsFolder : facts.storageFolder);
    QDir().mkpath(s.root);
    s.userPath = s.root;
    if (!username.isEmpty()) {
        // `getUserPath` builds on `root`, so that must be set by now. If the folder cannot be
        // made, the root folder stays in use.
        const QString folder = getUserPath(username);
        if (QDir().mkpath(folder))
            s.userPath = folder;
        else
            trace("Cannot make the user folder " + folder);
    }
    // Set before the read below, since `getObject` gives nothing until then.
    s.initialised = true;

    s.resourceMap = ResourceMap::fromStored(getObject(KEY_RESOURCES).value_or(QVariant()));
}

QString Cache::storePath(const QString& key, Folder folder)
{
    return QDir(folder == Folder::Root ? root() : userPath()).filePath(key + STORE_EXTENSION);
}

bool Cache::addObject(const QVariant& value, const QString& key, Folder folder, QObject* context,
                      WriteDone done)
{
    // After a refusal nothing is queued or kept, and `done` is not called.
    if (!plain::truth(value) || !isPlainKey(key) || !state().initialised)
        return false;
    const QString path = storePath(key, folder);
    const quint64 number = ++state().keptCount;
    state().kept.insert(path, {value, number, std::nullopt});
    state().unstored.insert(path, number);
    // Encoded on the writer's thread: the library's answer is large, and a change of one content rewrites
    // all of it.
    const auto encode = [value, key]() -> std::optional<QByteArray> {
        Amf3::WriteResult encoded = Amf3::write(value);
        if (!encoded.ok()) {
            trace(QString("Cannot store %1: %2").arg(key, encoded.error));
            return std::nullopt;
        }
        return std::move(encoded.bytes);
    };
    const QPointer<QObject> receiver(context);
    // A QPointer is null both for no context and for a deleted one; only the deleted one must
    // silence `done`.
    const bool hasReceiver = context != nullptr;
    StoreWriter::instance()->write(
        path, encode, StoreWriter::Access::Default, instance(),
        [path, number, receiver, hasReceiver, done = std::move(done)](bool written) {
            // With writes 7 and 8 of one path queued, the answer to 7 finds the number 8 and
            // leaves both entries alone; the answer to 8 settles them.
            const auto kept = state().kept.find(path);
            if (kept != state().kept.end() && kept->number == number) {
                // Kept only while the file is the one that this write left.
                if (written)
                    kept->stamp = fileStamp(path);
                else
                    state().kept.erase(kept);
            }
            // A failed write keeps its mark until a later write of the path succeeds or the key is
            // removed.
            if (written && state().unstored.value(path) == number)
                state().unstored.remove(path);
            // The mark goes on the file that the write left, which is a new one.
            if (written)
                FileSystem::setExcludedFromBackup(path, Environment::appId() == Environment::APP_ID_KESTROVA);
            if (done && (!hasReceiver || receiver))
                done(written);
        });
    return true;
}

std::optional<QVariant> Cache::getObject(const QString& key, Folder folder)
{
    if (!isPlainKey(key) || !state().initialised)
        return std::nullopt;
    const QString path = storePath(key, folder);
    if (const auto kept = state().kept.constFind(path); kept != state().kept.cend()) {
        // No stamp means that the write is not finished and memory is ahead of the file. Otherwise
        // size and time must still match; if something else changed the file, the kept value goes
        // and the file is decoded.
        if (!kept->stamp || *kept->stamp == fileStamp(path))
            return kept->value;
        state().kept.erase(kept);
    }
    const auto bytes = StoreWriter::instance()->read(path);
    if (!bytes)
        return std::nullopt;
    const Amf3::ReadResult read = Amf3::read(*bytes);
    if (!read.ok()) {
        trace(QString("Cannot read %1: %2").arg(path, read.error));
        return std::nullopt;
    }
    return read.value;
}

bool Cache::removeObject(const QString& key, Folder folder)
{
    if (!isPlainKey(key) || !state().initialised)
        return false;
    // Queued behind the writes of the key, so that none of them brings the file back.
    state().kept.remove(storePath(key, folder));
    state().unstored.remove(storePath(key, folder));
    StoreWriter::instance()->remove(storePath(key, folder));
    return true;
}

bool Cache::isStored(const QString& key, Folder folder)
{
    // True as well for a key with no write in this run.
    return !state().unstored.contains(storePath(key, folder));
}

void Cache::afterWrites(QObject* context, std::function<void()> done)
{
    StoreWriter::instance()->whenDone(context, std::move(done));
}

void Cache::deleteUserFiles(const User& user)
{
    const User* active = User::activeUser();
    if (!active || !state().initialised)
        return;
    const bool isActive = active->username.value_or("").toLower() == user.username.value_or("").toLower();
    if (!isActive) {
        if (!user.username || user.username->isEmpty())
            return;
        forgetKept(getUserPath(*user.username));
        // Nobody is told when another user's folder is gone; the signals are for the active user's
        // files.
        StoreWriter::instance()->removeFolder(getUserPath(*user.username), instance(), [](bool) {});
        return;
    }

    emit instance()->activeUserFilesDeleting();
    state().resourceMap.reset();
    // Without a folder of the user's own nothing is deleted, as the root also holds the other
    // users' folders and the secrets. The completion is put off, so that it does not come from
    // inside this call.
    if (state().userPath == state().root) {
        Clock::instance()->callLater(0ms, instance(), [] { instance()->finishUserFilesDeletion(); });
        return;
    }
    forgetKept(state().userPath);
    StoreWriter::instance()->removeFolder(state().userPath, instance(),
                                          [](bool) { instance()->finishUserFilesDeletion(); });
}

void Cache::finishUserFilesDeletion()
{
    // Reached even if the folder could not be removed. From here on, user paths lead to the root
    // folder until the next `init`.
    state().userPath = state().root;
    emit deleteUserFilesComplete();
}

qint64 Cache::spaceAvailable()
{
    if (!state().initialised)
        return 0;
    // 0 stands for an unknown amount as well as for a full volume.
    return FileSystem::freeSpace(state().userPath).value_or(0);
}

const QString& Cache::root()
{
    return state().root;
}

const QString& Cache::userPath()
{
    return state().userPath;
}

void Cache::listUserFolder(QObject* context, std::function<void(const QFileInfoList&)> done)
{
    // Before `init` there is no folder, and an empty path would list the working folder.
    const QString folder = userPath();
    // The queued call goes to the cache, which lives for the whole run, because `context` may be
    // deleted while the pool thread lists.
    Cache* relay = instance();
    const QPointer<QObject> receiver(context);
    QThreadPool::globalInstance()->start([folder, relay, receiver, done = std::move(done)] {
        const QFileInfoList entries =
            folder.isEmpty()
                ? QFileInfoList()
                : QDir(folder).entryInfoList(
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        QMetaObject::invokeMethod(
            relay,
            [receiver, done, entries] {
                // Checked only here, after the way back from the pool thread. A null `context`
                // looks like a deleted one, so `done` is not called for it.
                if (receiver)
                    done(entries);
            },
            Qt::QueuedConnection);
    });
}

QString Cache::getUserPath(const QString& username)
{
    // The digest gives 32 hex digits whatever characters the name has, and the lower case puts
    // Anna and anna in one folder.
    const QByteArray digest =
        QCryptographicHash::hash(username.toLower().toUtf8(), QCryptographicHash::Md5).toHex();
    return QDir(state().root).filePath(QString::fromLatin1(digest));
}

bool Cache::isSafeFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith('.') || name.contains('/') || name.contains('\\')
        || name.contains(QChar(0)) || name.contains(':'))
        return false;
    if (name.endsWith(STORE_EXTENSION, Qt::CaseInsensitive) || name.endsWith(".prefs", Qt::CaseInsensitive))
        return false;
    // The user folder is the root folder until a user signs in, and the secrets lie there.
    for (const char* secret :
         {SecretStore::FILE_NAME, SecretStore::KEY_FILE_NAME, SecretStore::DAMAGED_FILE_NAME}) {
        // Case is ignored, since some file systems treat names that differ only in case as one
        // file.
        if (name.compare(QLatin1String(secret), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

const std::optional<ResourceMap>& Cache::resourceMap()
{
    return state().resourceMap;
}

void Cache::setResourceMap(std::optional<ResourceMap> map)
{
    state().resourceMap = std::move(map);
}

ResourceMap& Cache::editResourceMap()
{
    std::optional<ResourceMap>& map = state().resourceMap;
    if (!map)
        map.emplace();
    return *map;
}

bool Cache::storeResourceMap(QObject* context, WriteDone done)
{
    const auto& map = state().resourceMap;
    if (!map)
        return false;
    // After a crash the stored map must name only whole files.
    StoreWriter::instance()->syncVolume(userPath());
    return addObject(map->toStored(), KEY_RESOURCES, Folder::User, context, std::move(done));
}

namespace {

/// The name of the file that the map lists for the key, safe in the user folder; none when it lists none.
std::optional<std::optional<QString>> listedFileName(const QString& resKey)
{
    // The outer optional is empty when the key is not listed, the inner one when its record has no
    // usable name. `getFileUrlByResKey` treats the two differently.
    const auto& map = Cache::resourceMap();
    const FileRecord* entry = map ? map->find(Resource::NO_LANG, resKey) : nullptr;
    if (!entry)
        return std::nullopt;
    // A listed name that is not safe names no file of ours: the key is listed, and has no file.
    return entry->fileName();
}

std::optional<QString> existingFile(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    const QString path = QDir(Cache::userPath()).filePath(*name);
    return QFileInfo(path).isFile() ? std::optional(path) : std::nullopt;
}

} // namespace

std::optional<QString> Cache::getFileByResKey(const QString& resKey)
{
    const auto name = listedFileName(resKey);
    return name ? existingFile(*name) : std::nullopt;
}

std::optional<QString> Cache::getFileUrlByResKey(const QString& resKey)
{
    return getFileUrlByResKey(resKey, FileUrlOptions());
}

std::optional<QString> Cache::getFileUrlByResKey(const QString& resKey, const FileUrlOptions& options)
{
    const auto fallback = [&]() -> std::optional<QString> {
        if (!options.fallbackResKey)
            return std::nullopt;
        // The copy has no further fallback, so the search ends after one more key, even if that is
        // the same key again.
        FileUrlOptions once = options;
        once.fallbackResKey.reset();
        return getFileUrlByResKey(*options.fallbackResKey, once);
    };

    const auto name = listedFileName(resKey);
    // Only an unlisted key can get the file's address from `Resource`; a listed one whose file is
    // gone goes straight to the fallback key.
    if (!name) {
        if (options.fallbackToUrl) {
            if (const auto file = Resource::file(resKey))
                return file->url();
        }
        return fallback();
    }
    const auto path = existingFile(*name);
    if (!path)
        return fallback();
    // `name` holds a name here, or `existingFile` would have given no path. This option wins over
    // `nativePath` if both are set.
    if (options.excludePath)
        return **name;
    if (options.nativePath)
        return QDir::toNativeSeparators(*path);
    return QUrl::fromLocalFile(*path).toString(QUrl::FullyEncoded);
}

std::optional<QByteArray> Cache::getFileBinaryByResKey(const QString& resKey)
{
    const auto path = getFileByResKey(resKey);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // A read that broke off returns the bytes so far, which must not pass for the whole file. An
    // empty file is no error and gives empty bytes.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> Cache::getFileDataByResKey(const QString& resKey)
{
    const auto bytes = getFileBinaryByResKey(resKey);
    if (!bytes)
        return std::nullopt;
    // Bytes that are not valid UTF-8 come out as replacement characters, not as a failure.
    return QString::fromUtf8(*bytes);
}
