// The resident memory that a login from the stored copy of a large library adds, against what parsing
// the library's structure answer into plain values adds. The device is laid out by one process, and
// each of the two is measured in a process of its own that starts from it.

#include "LoginBench.h"
#include "support/Measure.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>

namespace {

/// The resident set of this process, in bytes.
double residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QFile::ReadOnly))
        std::abort();
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE));
}

/// Runs this program in the mode on the folder and reads the bytes that it printed.
double run(const QString& mode, const QString& folder)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {mode, folder});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        std::abort();
    return process.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    quietTraces();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3) {
        const QString& mode = arguments.at(1);
        StoredLibrary library(arguments.at(2), mode == "--prepare");
        double added = 0;
        if (mode == "--floor") {
            const QByteArray answer = library.answer();
            const double before = residentBytes();
            const QVariant parsed = QJsonDocument::fromJson(answer).toVariant();
            added = residentBytes() - before;
            if (!parsed.isValid())
                std::abort();
        } else if (mode == "--ours") {
            const double before = residentBytes();
            library.login();
            added = residentBytes() - before;
        }
        std::printf("%.0f\n", added);
        return 0;
    }
    const QTemporaryDir folder;
    run("--prepare", folder.path());
    const double megabyte = 1000000;
    const double ours = run("--ours", folder.path()) / megabyte;
    const double floor = run("--floor", folder.path()) / megabyte;
    report("memory", ours, floor);
    return 0;
}
