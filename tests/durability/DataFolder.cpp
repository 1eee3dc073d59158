/*
 * Inspects what a run of the app left on disk, without going through the app's own cache. The
 * lookups of the file map, the save title and the delay decode one AMF3 store file through
 * stored(), and treat a missing file like a damaged one. ServedFiles takes the list from
 * cachedFiles() and holds each file against the server's bytes. DataFolder keeps only two paths,
 * so each call sees the disk as it is at that moment.
 */
#include "DataFolder.h"

#include "DeviceRun.h"
#include "core/Cache.h"
#include "core/ResourceMap.h"
#include "net/ResourceLoader.h"
#include "platform/amf/Amf3.h"
#include "platform/net/NetworkAccessManager.h"
#include "support/Test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

// The user's folder is named by the MD5 of the user name in hex. Only the path is built here; the
// folder need not exist yet.
DataFolder::DataFolder(const QString& storage)
    : storage(storage)
    , userFolder(QDir(storage).filePath(
          QString::fromLatin1(QCryptographicHash::hash(ANNA, QCryptographicHash::Md5).toHex())))
{}

QStringList DataFolder::unreadableStores() const
{
    QStringList unreadable;
    for (const QString& folder : {storage, userFolder}) {
        // A folder that does not exist lists nothing and so adds no entry. Hidden files are not
        // listed here; leftovers() looks for those.
        for (const QFileInfo& file :
             QDir(folder).entryInfoList({QString("*") + Cache::STORE_EXTENSION}, QDir::Files)) {
            const QByteArray bytes = readFile(file.filePath());
            const Amf3::ReadResult read = Amf3::read(bytes);
            // A file of zero bytes counts as unreadable whatever the decoder makes of it.
            if (bytes.isEmpty() || !read.ok())
                unreadable.append(
                    QString("%1 (%2 bytes: %3)").arg(file.filePath()).arg(bytes.size()).arg(read.error));
        }
    }
    return unreadable;
}

std::optional<QVariant> DataFolder::stored(const QString& key, bool inRoot) const
{
    QFile file(QDir(inRoot ? storage : userFolder).filePath(key + Cache::STORE_EXTENSION));
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    const Amf3::ReadResult read = Amf3::read(file.readAll());
    return read.ok() ? std::optional(read.value) : std::nullopt;
}

QList<FileRecord> DataFolder::cachedFiles() const
{
    QList<FileRecord> cached;
    const ResourceMap map = ResourceMap::fromStored(stored(Cache::KEY_RESOURCES).value_or(QVariant()));
    for (const FileRecord& record : map.records()) {
        const auto name = record.fileName();
        // A record counts only when it has a file name and that file exists. differing() relies on
        // this when it dereferences fileName() unchecked.
        if (name && QFileInfo(QDir(userFolder).filePath(*name)).isFile())
            cached.append(record);
    }
    return cached;
}

QStringList DataFolder::leftovers() const
{
    // Without the Hidden flag the listing would leave out dot names on Unix. The filter then drops
    // the ordinary files: ".a.dat" stays, "a.dat" goes.
    return QDir(userFolder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
}

std::optional<QString> DataFolder::storedSaveTitle() const
{
    // An absent store gives an invalid QVariant, which converts to an empty map and list, so the
    // loop does not run and the result is none.
    for (const QVariant& item :
         stored(Cache::KEY_CONTENT).value_or(QVariant()).toMap().value("contents").toList()) {
        if (item.toMap().value("id").toString() == DURABLE_PRESENTATION_ID)
            return item.toMap().value("title").toString();
    }
    return std::nullopt;
}

std::optional<int> DataFolder::storedDelay() const
{
    // The users' records lie in the root folder, hence the true. A record without a numeric delay
    // gives 0, not none.
    for (const QVariant& record : stored(Cache::KEY_USERS, true).value_or(QVariant()).toList()) {
        if (record.toMap().value("username").toString() == ANNA)
            return record.toMap().value("autoPlayDelay").toInt();
    }
    return std::nullopt;
}

QByteArray ServedFiles::bytes(const FileRecord& record)
{
    const QUrl address = ResourceLoader::addressOf(record);
    const QString key = address.toString();
    if (const auto fetched = _fetched.constFind(key); fetched != _fetched.cend())
        return *fetched;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = NetworkAccessManager::instance()->get(request);
    // The local event loop turns the asynchronous reply into a blocking call. The body is read
    // before the reply is handed to deleteLater.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    EXPECT_FALSE(body.isEmpty()) << "The server serves no " << key.toStdString();
    reply->deleteLater();
    _fetched.insert(key, body);
    return body;
}

QStringList ServedFiles::differing(const DataFolder& folder)
{
    QStringList differ;
    for (const FileRecord& record : folder.cachedFiles()) {
        const QString path = QDir(folder.userFolder).filePath(*record.fileName());
        if (readFile(path) != bytes(record))
            differ.append(*record.fileName() + " (" + record.key + ")");
    }
    return differ;
}
