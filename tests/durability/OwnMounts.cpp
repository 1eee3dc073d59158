/*
 * Gives a test process private mounts on Linux and the means to run out of space on them. The
 * constructor splits off a mount namespace and records in `_refusal` what stood in the way. The
 * methods that mount do not consult that text, so a caller reads `refusal()` before using them. A
 * process without root goes through `runMapped` instead, which starts the same program again under
 * `unshare`, where the constructor then finds itself to be root.
 */
#include "OwnMounts.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Set in the environment of the rerun, so that a program started by `runMapped` does not start
// itself once more.
constexpr auto MAPPED = "KESTROVA_DURABILITY_MAPPED";

// Reads `errno`, so it has to be called straight after the failing call, before another library
// call can overwrite it.
QString failure(const char* what)
{
    return QString("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

OwnMounts::OwnMounts()
{
    if (geteuid() != 0) {
        _refusal = "Only root may mount";
        return;
    }
    // Mounts made from here on are this process's and its children's alone.
    if (unshare(CLONE_NEWNS) != 0)
        _refusal = failure("No mount namespace of its own");
    else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        _refusal = failure("The mounts cannot be made private");
}

// Two calls are needed because Linux ignores `MS_RDONLY` while it creates a bind; the flag takes
// hold with the remount.
bool OwnMounts::setReadOnly(const QString& folder, bool readOnly)
{
    const QByteArray path = QFile::encodeName(folder);
    if (!readOnly)
        return unmount(folder);
    // A bind of the folder over itself, made read-only: root's own writes are refused too.
    return mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
           && mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool OwnMounts::mountSmall(const QString& folder, qint64 bytes)
{
    // For 65536 bytes this gives "size=65536,mode=0700"; the kernel rounds the size up to whole
    // pages.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                 options.constData())
           == 0;
}

bool OwnMounts::unmount(const QString& folder)
{
    return umount(QFile::encodeName(folder).constData()) == 0;
}

qint64 OwnMounts::fill(const QString& path)
{
    const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        return -1;
    // Smaller and smaller pieces, down to a byte, so that not even a part of a block is left.
    const QByteArray piece(1 << 16, 'f');
    qint64 written = 0;
    // The sizes run 65536, 32768 and so on to 1, where halving gives 0 and ends the loop.
    for (qsizetype size = piece.size(); size > 0; size /= 2) {
        for (;;) {
            const ssize_t taken = write(file, piece.constData(), size_t(size));
            // A refused write ends only this size; the next smaller one may still fit. A partial
            // write counts with what it took.
            if (taken <= 0)
                break;
            written += taken;
        }
    }
    close(file);
    return written;
}

bool OwnMounts::runMapped(const QString& test, bool* passed, QString* why)
{
    if (geteuid() == 0 || qEnvironmentVariableIsSet(MAPPED))
        return false;
    const QStringList namespaces{"--user", "--map-root-user", "--mount"};
    // A trial with `true` tells a system without such namespaces apart from a failing test. It is
    // also nonzero when `unshare` itself cannot be started.
    if (QProcess::execute("unshare", namespaces + QStringList{"true"}) != 0) {
        *why = "Not root, and the system gives no user namespace in which to mount";
        return false;
    }
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(MAPPED, "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start("unshare",
              namespaces + QStringList{QCoreApplication::applicationFilePath(), "--gtest_filter=" + test});
    *passed = run.waitForFinished(300000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    // Reached as well when the test failed or ran longer than five minutes: the result says that
    // it was run, `passed` how it ended.
    return true;
}
