// Downloads made-up files of the local server with the download queue, and the same files with curl
// (three at a time), taking turns; prints the medians. The large benchmark also follows the resident
// memory of this process while the queue downloads.

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "platform/device/DeviceProfile.h"
#include "platform/net/NetworkAccessManager.h"
#include "platform/runtime/Runtime.h"
#include "support/Measure.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

#if defined(BENCH_LARGE)
constexpr auto NAME = "download-large";
constexpr int FILES = 1;
constexpr qint64 FILE_SIZE = 1'000'000'000;
constexpr int RUNS = 3;
#else
constexpr auto NAME = "download-small";
constexpr int FILES = 2000;
constexpr qint64 FILE_SIZE = 20'000;
constexpr int RUNS = 5;
#endif

// Writes with fprintf and not through Qt, because main installs a message handler that drops every
// Qt message.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", NAME, qPrintable(message));
    std::exit(1);
}

// Both sides build their addresses from this path, so they ask for the same files. File 7 of the
// small benchmark is "generated/blob-20000-7.bin".
QString blobPath(int number)
{
    return QString("generated/blob-%1-%2.bin").arg(FILE_SIZE).arg(number);
}

// Returns 0 when the status file cannot be opened or has no VmRSS line.
qint64 residentBytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QFile::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives this figure in kB: "VmRSS:  5120 kB" loses its six-character label, is
        // trimmed and cut at the space to 5120, and becomes 5,242,880 bytes.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

/// Checks a downloaded file against the rule of the server's made-up files, at its start and its end.
void check(const QString& path, int number)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly) || file.size() != FILE_SIZE)
        fail("wrong file " + path);
    // At most 65,536 bytes are read at each end. For the large file the second start is
    // 999,934,464; a small file of 20,000 bytes is read whole, and both starts are 0.
    const qint64 length = std::min<qint64>(FILE_SIZE, 1 << 16);
    for (const qint64 start : {qint64(0), FILE_SIZE - length}) {
        file.seek(start);
        const QByteArray bytes = file.read(length);
        for (qint64 i = 0; i < bytes.size(); ++i) {
            // The byte at offset o of file n is (o + n) % 251, so file 1999 starts with 242. The
            // cast to uchar matters where char is signed: values above 127 would otherwise compare
            // as negative.
            if (uchar(bytes[i]) != (start + i + number) % 251)
                fail("wrong bytes in " + path);
        }
    }
}

// Ties the server process to a scope: the constructor returns once the port is known, and the
// destructor ends the process.
struct Server
{
    QProcess process;
    int port = 0;

    explicit Server(const QString& state)
    {
        process.start(QDir(QCoreApplication::applicationDirPath()).filePath("library-server"),
                      {"--port", "0", "--state", state});
        if (!process.waitForStarted() || !process.waitForReadyRead(10000))
            fail("the library server does not start");
        const QString line = QString::fromUtf8(process.readLine());
        port = line.section("127.0.0.1:", 1).section(' ', 0, 0).toInt();
        if (port == 0)
            fail("the library server said " + line);
    }
    ~Server()
    {
        process.terminate();
        // The server gets ten seconds to end by itself before it is killed.
        if (!process.waitForFinished(10000))
            process.kill();
    }
};

/// Milliseconds of one run of the queue over every file, and the most resident memory that it added.
std::pair<double, qint64> runQueue(const QString& userFolder)
{
    // The files and the resource map of the turn before must both go, or the queue could find its
    // work already done.
    QDir(userFolder).removeRecursively();
    Cache::init("bench");
    Cache::setResourceMap(ResourceMap());
    QEventLoop loop;
    const qint64 before = residentBytes();
    qint64 highest = before;
    QTimer sampler;
    // The timer fires only while the loop below runs, so memory is sampled every 20 ms during the
    // download and a shorter peak can be missed.
    QObject::connect(&sampler, &QTimer::timeout, [&] { highest = std::max(highest, residentBytes()); });
    sampler.start(20);
    ProgressState files;
    // Connected before the loading starts, so that the signal is not missed. The lambda holds
    // references to locals of this function, which is why the connection is cut before returning.
    const auto ended = QObject::connect(DownloadQueue::instance(), &DownloadQueue::loadComplete,
                                        [&](const ProgressState& done, bool) {
                                            files = done;
                                            loop.quit();
                                        });
    QElapsedTimer time;
    time.start();
    DownloadQueue::instance()->loadResources(Resource::resources());
    loop.exec();
    // The clock is read before the checks, so reading the files back is not part of the time.
    const double elapsed = double(time.nsecsElapsed()) / 1e6;
    QObject::disconnect(ended);
    highest = std::max(highest, residentBytes());
    if (files.loaded != FILES || files.total != FILES)
        fail(QString("the queue fetched %1 of %2 files").arg(files.loaded).arg(files.total));
    // The first and last file stand for all of them; with a single file, both numbers are 0.
    for (const int number : {0, FILES - 1})
        check(*Cache::getFileByResKey(QString("blob_%1").arg(number)), number);
    // The highest value starts at the one taken before the run, so the difference is never
    // negative.
    return {elapsed, highest - before};
}

// One curl process fetches all files from a config file, so its start is paid once per run and is
// part of the time.
double runCurl(const QString& folder, int port)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QString config;
    // Each file adds a pair of lines, its address and its output file, named by number so that the
    // check below finds it.
    for (int i = 0; i < FILES; ++i)
        config += QString("url = \"http://cdn.localhost:%1/%2\"\noutput = \"%3/%4.bin\"\n")
                      .arg(port)
                      .arg(blobPath(i), folder)
                      .arg(i);
    const QString configPath = folder + ".curl";
    QFile file(configPath);
    if (!file.open(QFile::WriteOnly) || file.write(config.toUtf8()) != config.toUtf8().size())
        fail("cannot write " + configPath);
    // Closing writes out the buffered text, which curl needs complete when it starts.
    file.close();
    QElapsedTimer time;
    time.start();
    // Blocks until curl ends; a curl that cannot be started also gives a code other than 0. The
    // --resolve option maps the host name to the loopback address without a name lookup, and
    // --fail makes an HTTP error count as a failure.
    const int code = QProcess::execute(
        "curl", {"--silent", "--no-progress-meter", "--fail", "--parallel", "--parallel-max", "3",
                 "--resolve", QString("cdn.localhost:%1:127.0.0.1").arg(port), "--config", configPath});
    const double elapsed = double(time.nsecsElapsed()) / 1e6;
    if (code != 0)
        fail(QString("curl ended with %1").arg(code));
    for (const int number : {0, FILES - 1})
        check(QString("%1/%2.bin").arg(folder).arg(number), number);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir scratch(QDir::temp().filePath("kestrova-bench-XXXXXX"));
    // Set before the application object exists, so that Qt and the child processes see folders
    // inside the scratch folder, such as ".xdg_data_home", and not those of the real user.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(scratch.filePath(QString(".%1").arg(name).toLower())));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    // Started before the configuration is written, because that needs the port. Locals are
    // destroyed in reverse order, so the server ends after the runtime and before the scratch
    // folder is removed.
    Server server(scratch.filePath("server"));
    const QString appFolder = scratch.filePath("app");
    QDir().mkpath(appFolder + "/assets/kestrova");
    QFile config(appFolder + "/assets/kestrova/config.json");
    if (!config.open(QFile::WriteOnly))
        fail("cannot write the configuration");
    config.write(QJsonDocument(QJsonObject{{"baseDomain", QString("localhost:%1").arg(server.port)},
                                           {"defaultLang", "en"}})
                     .toJson());
    // Closed here so that the text is on disk before the services start with this folder.
    config.close();

    DeviceFacts facts;
    facts.desktopOs = true;
    facts.os = "Linux";
    facts.manufacturer = "Linux";
    facts.screenResolution = {1920, 1080};
    facts.stageSize = {1024, 768};
    facts.storageFolder = scratch.filePath("storage");
    facts.documentsFolder = scratch.filePath("documents");
    Runtime runtime(AppDescriptor{"com.kestrova", "1.0.0"}, appFolder,
                    std::make_unique<DeviceProfile>(facts, DeviceServices()));
    Environment::preInit();
    Environment::init();
    // The user must be set before the path is asked for: this is the folder that each run of the
    // queue empties.
    Cache::init("bench");
    const QString userFolder = Cache::userPath();

    // The keys "blob_0", "blob_1" and so on are the ones by which runQueue looks up the downloaded
    // files.
    QVariantList records;
    for (int i = 0; i < FILES; ++i)
        records.append(QVariantMap{{"key", QString("blob_%1").arg(i)},
                                   {"lang", "x"},
                                   {"type", "file"},
                                   {"value", QVariantMap{{"hash", QString("blob%1").arg(i)},
                                                         {"extension", "bin"},
                                                         {"size", double(FILE_SIZE)},
                                                         {"url", "filestorage/" + blobPath(i)}}}});
    Resource::init(records);

    QList<double> ours;
    QList<double> floor;
    qint64 memory = 0;
    // A first turn of each warms the connections, the disk and the server.
    runQueue(userFolder);
    runCurl(scratch.filePath("curl"), server.port);
    for (int run = 0; run < RUNS; ++run) {
        const auto [elapsed, added] = runQueue(userFolder);
        ours.push_back(elapsed);
        // Keeps the largest growth of the measured runs, not their median; the warming turn does
        // not count.
        memory = std::max(memory, added);
        floor.push_back(runCurl(scratch.filePath("curl"), server.port));
    }
    QDir(userFolder).removeRecursively();
    QDir(scratch.filePath("curl")).removeRecursively();
    // Drops the connections kept open to the server before the server is ended on return.
    NetworkAccessManager::instance()->clearConnectionCache();

#if defined(BENCH_LARGE)
    // Bytes become megabytes of 1,000,000 with one decimal, so 52,400,000 prints as 52.4.
    const QString more = QString("memory_growth_mb=%1").arg(double(memory) / 1e6, 0, 'f', 1);
#else
    const QString more;
#endif
    report(NAME, median(ours), median(floor), more);
    return 0;
}
