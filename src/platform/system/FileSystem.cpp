/*
 * Wraps the Linux calls for extended attributes and volume syncing, and Qt's volume information,
 * in static functions that keep no state. Failures come back as values, some of them told apart by
 * errno. Folder removal is handed to the queue of `StoreWriter`.
 */
#include "platform/system/FileSystem.h"

#include "platform/store/StoreWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr const char* markName = "user.kestrova.nobackup";

bool isUnsupported(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP;
}

} // namespace

std::optional<qint64> FileSystem::freeSpace(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesAvailable();
}

FileSystem::MarkResult FileSystem::setExcludedFromBackup(const QString& path, bool excluded)
{
    const QByteArray file = QFile::encodeName(path);
    const int result =
        excluded ? setxattr(file.constData(), markName, "1", 1, 0) : removexattr(file.constData(), markName);
    // Clearing a mark that is not there fails with ENODATA, but the wanted state is already
    // reached.
    if (result == 0 || (!excluded && errno == ENODATA))
        return MarkResult::Done;
    return isUnsupported(errno) ? MarkResult::Unsupported : MarkResult::Failed;
}

std::optional<bool> FileSystem::isExcludedFromBackup(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    // With size 0 the call returns the value's length without copying it, so even an empty value
    // counts as marked.
    if (getxattr(file.constData(), markName, nullptr, 0) >= 0)
        return true;
    if (errno == ENODATA)
        return false;
    return std::nullopt;
}

bool FileSystem::syncVolume(const QString& folder)
{
    // `syncfs` takes any descriptor on the volume, so the folder itself is opened for it.
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = syncfs(fd) == 0;
    close(fd);
    return synced;
}

void FileSystem::removeFolder(const QString& folder, QObject* context, std::function<void(bool removed)> done)
{
    StoreWriter::instance()->removeFolder(folder, context, std::move(done));
}
