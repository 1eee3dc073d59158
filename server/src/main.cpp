// The local library server: it stands in for an edition's server, on loopback only.
//
//     library-server [--port N] [--state DIR] [--log FILE] [--library DIR] [--defaults FILE] [--generate N]
//     library-server --sign-in

#include "Api.h"
#include "HttpServer.h"
#include "Log.h"
#include "Tool.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>
#include <thread>

using tool::fail;
using tool::readObject;

namespace {

// Text that is no number, an empty value and a number out of range all end in fail(); the return
// after it relies on fail() not coming back.
int number(const QCommandLineParser& parser, const QString& option, int maximum)
{
    bool isNumber = false;
    const int value = parser.value(option).toInt(&isNumber);
    if (!isNumber || value < 0 || value > maximum)
        fail("--" + option + " needs a number from 0 to " + QString::number(maximum));
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    // The signals are taken by a thread of their own, so that they never interrupt a worker.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it has to be set before any thread starts. Otherwise a
    // thread with the signals unblocked could receive one, and its default action would end the
    // process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that the other side has closed then gives an error at the call and
    // does not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // The application object has to exist before the options are set up, because the default
    // library folder is found from the program's own folder.
    const QCoreApplication application(argc, argv);
    tool::setProgram("library-server", 2);
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves a content library on 127.0.0.1, as login and CDN host.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port; 0 picks a free one.", "N", "0"},
        {"state", "The folder for accounts and users' changes; a temporary one by default.", "DIR"},
        {"log", "Also writes the log to this file.", "FILE"},
        {"library", "The library folder, as the generator made it.", "DIR",
         QDir(application.applicationDirPath()).filePath("../library")},
        {"defaults", "An edition's default data, whose resources lead every structure answer.", "FILE"},
        {"generate", "Serves a generated library of N contents instead of the sample.", "N", "0"},
        {"sign-in", "Prints the sample accounts' user names and passwords, and ends."},
    });
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        fail("unknown argument " + parser.positionalArguments().first());

    const QString libraryFolder = parser.value("library");
    const QJsonArray sampleAccounts =
        readObject(QDir(libraryFolder).filePath("accounts.json"))["accounts"].toArray();
    // This ends before the log, the state folder and the port are touched, so it can be used while
    // a server is running.
    if (parser.isSet("sign-in")) {
        for (const QJsonValue account : sampleAccounts)
            std::cout << account["username"].toString().toStdString() << ' '
                      << account["password"].toString().toStdString() << '\n';
        return 0;
    }

    const int port = number(parser, "port", 65535);
    const int generate = number(parser, "generate", 1000000);
    if (parser.isSet("log") && !Log::openFile(parser.value("log")))
        fail("cannot write " + parser.value("log"));

    // Declared here so that it outlives the Api and the server, which are made later and destroyed
    // first; its destructor then removes the folder.
    std::optional<QTemporaryDir> temporaryState;
    QString stateFolder = parser.value("state");
    if (stateFolder.isEmpty()) {
        temporaryState.emplace();
        stateFolder = temporaryState->path();
    }
    if (!QDir().mkpath(stateFolder))
        fail("cannot make " + stateFolder);

    QString error;
    // The sample is loaded even with --generate, because the server below is given it in either
    // case. With --generate 500 only the Api works on the 500 generated contents.
    const std::shared_ptr<const Library> sample = Library::load(libraryFolder, &error);
    if (!sample)
        fail(error);

    Api::Setup setup;
    setup.stateFolder = stateFolder;
    setup.sampleAccounts = sampleAccounts;
    setup.languages = readObject(QDir(libraryFolder).filePath("library.json"))["languages"].toArray();
    if (parser.isSet("defaults"))
        setup.defaultResources = readObject(parser.value("defaults"))["resources"].toArray();

    Api api(setup, generate > 0 ? Library::generate(generate) : sample);
    HttpServer server(api, sample);
    // With port 0 the system picks the port, so from here on the bound number counts and not the
    // one asked for.
    const int bound = server.bind(port);
    if (bound < 0)
        fail(QString("cannot listen on 127.0.0.1:%1").arg(port));

    // A signal that arrived during start-up has stayed pending since it was blocked, and sigwait
    // takes it at once.
    std::thread([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        Log::line("stopping");
        server.stop();
    }).detach();

    // The marker %1 stands twice in the text and the first arg fills both; the folder is quoted by
    // field() if it holds blanks.
    Log::line(QString("listening on http://127.0.0.1:%1 baseDomain=localhost:%1 state=%2")
                  .arg(bound)
                  .arg(Log::field(QDir(stateFolder).absolutePath())));
    if (!server.run())
        fail("the server stopped with an error");
    Log::line("stopped");
    return 0;
}
