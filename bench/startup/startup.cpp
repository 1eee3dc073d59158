// The start of the program, from the process's start to its first frame with the login dialog, against
// a bare Qt Quick window linked with the same libraries. Each run starts on a fresh storage folder that
// holds an empty users store, so that the login dialog is the first, and shows the sign-in form. The web
// engine's processes must not have started by then: they start with the first page that a viewer shows.

#include "platform/amf/Amf3.h"
#include "support/Measure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>

namespace {

const QString BIN = KESTROVA_BIN_FOLDER;

/// The app's own line once it has drawn the first dialog, and the floor's once it has drawn a frame.
const QByteArray APP_DRAWN = "The first dialog is drawn";
const QByteArray FLOOR_DRAWN = "The first frame is drawn";

/// Both programs run away from the user's display, keychain and data.
QProcessEnvironment environment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return env;
}

/// The processes whose parent is `pid` and whose command names the web engine.
int webEngineChildren(qint64 pid)
{
    int count = 0;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read from its closing bracket.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields[1].toLongLong() != pid)
            continue;
        QFile command("/proc/" + entry + "/cmdline");
        if (command.open(QIODevice::ReadOnly) && command.readAll().contains("QtWebEngineProcess"))
            ++count;
    }
    return count;
}

struct Run
{
    double milliseconds = 0;
    int webEngineProcesses = 0;
};

/// Starts the program and waits for `line`; then ends it.
Run start(const QString& program, const QStringList& arguments, const QString& home, const QByteArray& line)
{
    QProcess process;
    process.setProcessEnvironment(environment(home));
    process.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    while (!output.contains(line)) {
        if (!process.waitForReadyRead(60000)) {
            std::fprintf(stderr, "%s did not draw:\n%s\n", qPrintable(program), output.constData());
            std::exit(1);
        }
        output += process.readAll();
    }
    Run run{double(timer.nsecsElapsed()) / 1e6, webEngineChildren(process.processId())};
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    quietTraces();
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QByteArray emptyUsers = Amf3::write(QVariantList{}).bytes;

    constexpr int runs = 7;
    QList<double> ours;
    QList<double> floor;
    int webEngineProcesses = 0;
    for (int i = 0; i < runs; ++i) {
        const QString home = folder.filePath(QString("home%1").arg(i));
        const QString storage = folder.filePath(QString("storage%1").arg(i));
        QDir().mkpath(home);
        QDir().mkpath(storage);
        QFile users(storage + "/users.dat");
        if (!users.open(QIODevice::WriteOnly) || users.write(emptyUsers) != emptyUsers.size())
            return 1;
        users.close();

        floor.append(start(BIN + "/startup-floor", {}, home, FLOOR_DRAWN).milliseconds);
        const Run run = start(BIN + "/kestrova", {"--data-dir", storage}, home, APP_DRAWN);
        ours.append(run.milliseconds);
        webEngineProcesses = std::max(webEngineProcesses, run.webEngineProcesses);
    }
    report("startup", median(ours), median(floor), QString("webEngineProcesses=%1").arg(webEngineProcesses));
    return webEngineProcesses == 0 ? 0 : 1;
}
