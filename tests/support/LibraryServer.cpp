/*
 * Runs the library server as a child process and steers it over HTTP. Starting it launches the
 * program on a port the system picks and reads that port from its log, so the base domain holds
 * good only after a successful start. Faults, canned answers and generated contents all go through
 * one control request, which needs the running process. Logs are kept per start and read back
 * together, oldest first.
 */
#include "support/LibraryServer.h"

#include "support/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <httplib.h>
#include <sys/prctl.h>

#include <csignal>

namespace {

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("library-server");
}

} // namespace

LibraryServer::LibraryServer()
    : LibraryServer(Options())
{}

LibraryServer::LibraryServer(Options options)
    : _options(std::move(options))
{
    static int servers = 0;
    const int number = ++servers;
    // The folder is settled once, here, so a stop and a new start of the same object work on the
    // same state.
    if (_options.stateFolder.isEmpty())
        _options.stateFolder = scratchPath(QString("library-server-%1/state").arg(number));
    // Only the first placeholder is filled here; the second waits for the number of the start.
    _logPath = scratchPath(QString("library-server-%1/log-%2.txt").arg(number));
}

LibraryServer::~LibraryServer()
{
    stop();
}

QString LibraryServer::libraryFolder()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath("../library"));
}

QString LibraryServer::baseDomain() const
{
    return QString("localhost:%1").arg(_port);
}

bool LibraryServer::start()
{
    stop();
    // Each start writes a log of its own, so that a restart keeps what the one before it wrote.
    static int starts = 0;
    // The count runs across all servers: if the first one starts twice, the second one's first log
    // is number 3.
    const QString log = _logPath.arg(++starts);
    QDir().mkpath(QFileInfo(log).path());
    _process = std::make_unique<QProcess>();
    _process->setStandardOutputFile(log);
    _process->setStandardErrorFile(log + ".err");
    // Port 0 lets the system choose a free port, so that servers of tests running side by side
    // don't collide.
    QStringList arguments{"--port", "0", "--state", _options.stateFolder};
    if (_options.generatedContents > 0)
        arguments << "--generate" << QString::number(_options.generatedContents);
    // A test that crashes takes its server with it.
    _process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    _process->start(programPath(), arguments + _options.arguments);
    _logFiles.append(log);

    // The space after the digits matters: the log may be read while it is being written, and
    // without it a half-written port would match.
    static const QRegularExpression listening("listening on http://127\\.0\\.0\\.1:(\\d+) ");
    QRegularExpressionMatch match;
    const bool listens = waitUntil(
        [&] {
            QFile file(log);
            match =
                listening.match(file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
            // A process that has ended stops the wait early instead of using up the 20 seconds;
            // the match is checked again below to tell the two apart.
            return match.hasMatch() || _process->state() == QProcess::NotRunning;
        },
        20s);
    if (!listens || !match.hasMatch()) {
        QFile errors(log + ".err");
        errors.open(QFile::ReadOnly);
        qInfo().noquote() << "The library server did not start:" << errors.readAll();
        stop();
        return false;
    }
    _port = match.captured(1).toInt();
    return true;
}

bool LibraryServer::stop()
{
    if (!_process)
        return false;
    if (_process->state() != QProcess::NotRunning) {
        // Asks first and kills only after ten seconds, which gives the server the chance to end
        // with exit code 0. A killed one counts as not clean.
        _process->terminate();
        if (!_process->waitForFinished(10000)) {
            _process->kill();
            _process->waitForFinished(5000);
        }
    }
    const bool clean = _process->exitStatus() == QProcess::NormalExit && _process->exitCode() == 0;
    _process.reset();
    return clean;
}

bool LibraryServer::isRunning() const
{
    return _process && _process->state() == QProcess::Running;
}

QStringList LibraryServer::logLines() const
{
    QStringList lines;
    for (const QString& log : _logFiles) {
        QFile file(log);
        if (file.open(QFile::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

QString LibraryServer::loggedField(const QString& line, const QString& key)
{
    // The leading space keeps a key from matching the end of a longer one: "id" isn't found in "
    // uid=5". A field at the very start of the line isn't found either.
    const qsizetype start = line.indexOf(' ' + key + '=');
    if (start < 0)
        return "(missing)";
    qsizetype at = start + key.size() + 2;
    // An unquoted value runs to the next space or the end of the line: "status" in "GET status=200
    // ms=3" gives "200".
    if (at >= line.size() || line[at] != '"')
        return line.mid(at, line.indexOf(' ', at) < 0 ? -1 : line.indexOf(' ', at) - at);
    QString value;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        // A backslash that ends the line has nothing to escape and is kept as it stands.
        if (line[at] != '\\' || at + 1 >= line.size()) {
            value += line[at];
            continue;
        }
        // Steps over the escaped character, so an escaped quote joins the value instead of ending
        // it.
        const QChar escaped = line[++at];
        value += escaped == 'n'   ? QChar('\n')
                 : escaped == 'r' ? QChar('\r')
                 : escaped == 't' ? QChar('\t')
                                  : escaped;
    }
    return value;
}

bool LibraryServer::control(const std::string& path, const QList<std::pair<std::string, std::string>>& fields)
{
    if (!isRunning())
        return false;
    httplib::Client client("127.0.0.1", _port);
    client.set_read_timeout(10, 0);
    httplib::Params params;
    for (const auto& [name, value] : fields)
        params.emplace(name, value);
    const httplib::Result result = client.Post(path.c_str(), params);
    // No connection, a timeout and any status but 200 all come back as false.
    return result && result->status == 200;
}

bool LibraryServer::setFault(const QString& path, Fault fault, int times, std::chrono::seconds stall)
{
    // Indexed by the enum's value, so the order must follow the declaration of Fault.
    static const char* kinds[] = {"refuse", "404", "500", "notjson", "cutshort", "stall", "slow"};
    return control("/control/fault", {{"path", path.toStdString()},
                                      {"kind", kinds[int(fault)]},
                                      {"times", std::to_string(times)},
                                      {"seconds", std::to_string(stall.count())}});
}

bool LibraryServer::serveAnswer(const QString& path, const QByteArray& body, int times)
{
    // Base64 carries the body through the form field whatever bytes it holds.
    return control("/control/fault", {{"path", path.toStdString()},
                                      {"kind", "answer"},
                                      {"times", std::to_string(times)},
                                      {"body", body.toBase64().toStdString()}});
}

bool LibraryServer::clearFaults()
{
    return control("/control/reset", {});
}

bool LibraryServer::generateLibrary(int contents)
{
    return control("/control/generate", {{"contents", std::to_string(contents)}});
}
