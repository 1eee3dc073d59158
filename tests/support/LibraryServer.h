#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

/// The local library server, started for one test: the program beside the test programs, on a free port,
/// with a state folder of its own in the test's scratch folder. Its destructor stops it.
class LibraryServer
{
public:
    enum class Fault {
        Refuse,      // the connection closes without an answer
        NotFound,    // 404
        ServerError, // 500
        NotJson,     // 200 with a body that is not JSON
        CutShort,    // fewer bytes than the Content-Length promises
        Stall,       // nothing until the client gives up, or the stall ends
        Slow         // handled as usual once the stall ends, even when the client has gone
    };

    struct Options
    {
        QString stateFolder;       // empty: a new folder in the scratch folder
        int generatedContents = 0; // more than 0: a generated library of that many contents
        QStringList arguments;     // further options of the program
    };

    LibraryServer();
    explicit LibraryServer(Options options);
    ~LibraryServer();
    LibraryServer(const LibraryServer&) = delete;
    LibraryServer& operator=(const LibraryServer&) = delete;

    /// Starts the program and waits until it listens. False when it does not; what it printed is traced.
    [[nodiscard]] bool start();
    /// Stops it as the system would; true when it ended cleanly.
    bool stop();
    bool isRunning() const;

    int port() const { return _port; }
    /// What the app's configuration names as its domain: "localhost:PORT".
    QString baseDomain() const;
    QString stateFolder() const { return _options.stateFolder; }
    /// The folder of the sample library that the program serves.
    static QString libraryFolder();

    /// Every line that the server logged so far.
    QStringList logLines() const;
    /// The value of `key=` in a line of the log, read back from its quoting; "(missing)" where it has none.
    static QString loggedField(const QString& line, const QString& key);

    /// Spoils the next `times` answers to `path` ("api/structure", "sample/avatar.png", or "*" for all);
    /// `times` 0 spoils every one until `clearFaults`. A stall ends after `stall` at the latest.
    bool setFault(const QString& path, Fault fault, int times = 1,
                  std::chrono::seconds stall = std::chrono::seconds(30));
    /// Answers the next `times` requests of `path` with `body` and status 200 instead of the real answer.
    bool serveAnswer(const QString& path, const QByteArray& body, int times = 1);
    bool clearFaults();
    /// Serves a generated library of `contents` contents from now on; 0 brings the sample library back.
    bool generateLibrary(int contents);

private:
    bool control(const std::string& path, const QList<std::pair<std::string, std::string>>& fields);

    Options _options;
    QString _logPath;
    QStringList _logFiles;
    std::unique_ptr<QProcess> _process;
    int _port = 0;
};
