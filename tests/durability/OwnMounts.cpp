#include "OwnMounts.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr auto MAPPED = "KESTROVA_DURABILITY_MAPPED";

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

bool OwnMounts::setReadOnly(const QString& folder, bool readOnly)
{
    const QByteArray path = QFile::encodeName(folder);
    if (!readOnly)
        return umount(path.constData()) == 0;
    // A bind of the folder over itself, made read-only: root's own writes are refused too.
    return mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
           && mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool OwnMounts::runMapped(const QString& test, bool* passed, QString* why)
{
    if (geteuid() == 0 || qEnvironmentVariableIsSet(MAPPED))
        return false;
    const QStringList namespaces{"--user", "--map-root-user", "--mount"};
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
    return true;
}
