#include "support/LibraryServer.h"

#include "support/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <httplib.h>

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
    : m_options(std::move(options))
{
    static int servers = 0;
    const int number = ++servers;
    if (m_options.stateFolder.isEmpty())
        m_options.stateFolder = scratchPath(QString("library-server-%1/state").arg(number));
    m_logPath = scratchPath(QString("library-server-%1/log-%2.txt").arg(number));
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
    return QString("localhost:%1").arg(m_port);
}

bool LibraryServer::start()
{
    stop();
    // Each start writes a log of its own, so that a restart keeps what the one before it wrote.
    static int starts = 0;
    const QString log = m_logPath.arg(++starts);
    QDir().mkpath(QFileInfo(log).path());
    m_process = std::make_unique<QProcess>();
    m_process->setStandardOutputFile(log);
    m_process->setStandardErrorFile(log + ".err");
    QStringList arguments{"--port", "0", "--state", m_options.stateFolder};
    if (m_options.generatedContents > 0)
        arguments << "--generate" << QString::number(m_options.generatedContents);
    m_process->start(programPath(), arguments + m_options.arguments);
    m_logFiles.append(log);

    static const QRegularExpression listening("listening on http://127\\.0\\.0\\.1:(\\d+) ");
    QRegularExpressionMatch match;
    const bool listens = waitUntil(
        [&] {
            QFile file(log);
            match =
                listening.match(file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
            return match.hasMatch() || m_process->state() == QProcess::NotRunning;
        },
        20s);
    if (!listens || !match.hasMatch()) {
        QFile errors(log + ".err");
        errors.open(QFile::ReadOnly);
        qInfo().noquote() << "The library server did not start:" << errors.readAll();
        stop();
        return false;
    }
    m_port = match.captured(1).toInt();
    return true;
}

bool LibraryServer::stop()
{
    if (!m_process)
        return false;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    const bool clean = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    m_process.reset();
    return clean;
}

bool LibraryServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QStringList LibraryServer::logLines() const
{
    QStringList lines;
    for (const QString& log : m_logFiles) {
        QFile file(log);
        if (file.open(QFile::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

bool LibraryServer::control(const std::string& path, const QList<std::pair<std::string, std::string>>& fields)
{
    if (!isRunning())
        return false;
    httplib::Client client("127.0.0.1", m_port);
    client.set_read_timeout(10, 0);
    httplib::Params params;
    for (const auto& [name, value] : fields)
        params.emplace(name, value);
    const httplib::Result result = client.Post(path.c_str(), params);
    return result && result->status == 200;
}

bool LibraryServer::setFault(const QString& path, Fault fault, int times, std::chrono::seconds stall)
{
    static const char* kinds[] = {"refuse", "404", "500", "notjson", "cutshort", "stall"};
    return control("/control/fault", {{"path", path.toStdString()},
                                      {"kind", kinds[int(fault)]},
                                      {"times", std::to_string(times)},
                                      {"seconds", std::to_string(stall.count())}});
}

bool LibraryServer::clearFaults()
{
    return control("/control/reset", {});
}

bool LibraryServer::generateLibrary(int contents)
{
    return control("/control/generate", {{"contents", std::to_string(contents)}});
}
