/*
 * Starts the built program as separate processes and judges it from outside, by its output, its
 * exit code and whether it still runs. A start on a data folder that a running app already uses
 * hands its invocation over to that app and ends with 0. The fixture gathers each process's output
 * as it arrives, so tests wait for a line to appear before they take the next step. Processes
 * still running at the end of a test are killed by the fixture.
 */
#include "support/Test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <list>

namespace {

/// Runs the program itself, as a person would start it.
class Programs : public testing::Test
{
protected:
    // Ends the processes while `_output` still exists, since output that arrives during the wait
    // is added to it. As the later member, it is destroyed before the processes are.
    ~Programs() override
    {
        for (QProcess& process : _processes) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess& start(const QStringList& arguments)
    {
        QProcess& process = _processes.emplace_back();
        // Errors and normal output go into one text, so a test need not know which channel a line
        // takes.
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyRead, &process,
                         [this, &process] { _output[&process] += QString::fromUtf8(process.readAll()); });
        // The program is expected in the same folder as the test program.
        process.start(QDir(QCoreApplication::applicationDirPath()).filePath("kestrova"), arguments);
        return process;
    }

    QString output(QProcess& process) { return _output[&process]; }

    /// Until the process ends; its exit code.
    int finish(QProcess& process)
    {
        EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }))
            << output(process).toStdString();
        // A crash gives -1, so an expected 0 also means that the process ended by itself.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // A list, because QProcess cannot be moved, and because the references handed out and the
    // addresses used as keys in `_output` have to stay valid as more processes start.
    std::list<QProcess> _processes;
    QHash<QProcess*, QString> _output;
};

} // namespace

TEST_F(Programs, ASecondStartHandsItsInvocationToTheAppThatRunsForTheFolder)
{
    const QString folder = scratchPath("storage");
    QProcess& running = start({"--data-dir", folder, "kestrova://open?content=1"});
    // The first app has to be up before the second starts, or the two could race for the folder.
    ASSERT_SOON(output(running).contains("Invocation: kestrova://open?content=1"));

    // The other device asked for does not make it an app of its own: the folder decides.
    QProcess& second = start({"--data-dir", folder, "--device", "ios-phone", "kestrova://open?content=42"});
    EXPECT_EQ(finish(second), 0);
    ASSERT_SOON(output(running).contains("Invocation: kestrova://open?content=42"));
    // A start without an invocation is handed over as well, as an empty one.
    QProcess& third = start({"--data-dir", folder});
    EXPECT_EQ(finish(third), 0);
    ASSERT_SOON(output(running).contains("Invocation without arguments"));

    // Another folder, another app.
    QProcess& other = start({"--data-dir", scratchPath("other"), "kestrova://open?content=7"});
    ASSERT_SOON(output(other).contains("Invocation: kestrova://open?content=7"));
    EXPECT_EQ(running.state(), QProcess::Running);
}

TEST_F(Programs, AStartAfterACrashRunsInPlaceOfTheCrashedApp)
{
    const QString folder = scratchPath("storage");
    QProcess& crashing = start({"--data-dir", folder});
    ASSERT_SOON(output(crashing).contains("Invocation without arguments"));
    // Killed outright, the app cannot tidy up, so whatever it leaves in the folder must not keep
    // the next one from starting.
    crashing.kill();
    // Waits until it is really gone, so that the next start cannot still reach it.
    finish(crashing);

    QProcess& next = start({"--data-dir", folder, "kestrova://open?content=2"});
    ASSERT_SOON(output(next).contains("Invocation: kestrova://open?content=2"));
    // The successor also has to take over the receiving of invocations.
    QProcess& handing = start({"--data-dir", folder, "kestrova://open?content=3"});
    EXPECT_EQ(finish(handing), 0);
    ASSERT_SOON(output(next).contains("Invocation: kestrova://open?content=3"));

    // Asked to end, it ends as the app would.
    next.terminate();
    EXPECT_EQ(finish(next), 0);
    EXPECT_TRUE(output(next).endsWith("Exiting\n")) << output(next).toStdString();
}

TEST_F(Programs, ABadStartEndsWithOneLineAndAnErrorCode)
{
    writeFile(scratchPath("broken/descriptor.json"), "{");
    const QByteArray descriptor = R"({"id": "com.kestrova", "version": "1.0.0"})";
    // Each folder gets one step further than the one before: a descriptor that cannot be parsed, a
    // good one without assets, and assets with a broken configuration.
    writeFile(scratchPath("bare/descriptor.json"), descriptor);
    writeFile(scratchPath("unconfigured/descriptor.json"), descriptor);
    writeFile(scratchPath("unconfigured/assets/kestrova/config.json"), "{ not json");
    const QList<std::pair<QStringList, QString>> cases{
        {{"--app-dir", scratchPath("bare"), "--data-dir", scratchPath("storage")},
         "kestrova: Asset path not found!"},
        {{"--app-dir", scratchPath("unconfigured"), "--data-dir", scratchPath("storage")},
         "kestrova: Config file not found or could not be parsed!"},
        {{"--device", "pear"}, "kestrova: Unknown device \"pear\""},
        {{"--app-dir", scratchPath("broken"), "--data-dir", scratchPath("storage")},
         "kestrova: The application descriptor"},
    };
    for (const auto& [arguments, line] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess& process = start(arguments);
        EXPECT_NE(finish(process), 0);
        // Compares the beginning alone, as the message about the descriptor goes on after the
        // expected text.
        EXPECT_TRUE(output(process).startsWith(line)) << output(process).toStdString();
        EXPECT_EQ(output(process).count('\n'), 1) << output(process).toStdString();
    }
}

TEST_F(Programs, StartWithoutTheWebEngineProcessesUntilAViewerNeedsOne)
{
    QProcess& app = start({"--data-dir", scratchPath("storage")});
    // By then the app has finished starting, so a web engine process that belongs to the start
    // would be there to find.
    ASSERT_SOON(output(app).contains("The first dialog is drawn"));
    // Empty if the file cannot be read, as when a process ends between the listing and the
    // reading.
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    };
    std::vector<std::string> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        // "pid (name) state ppid ...", where the name may hold spaces.
        const QByteArray stat = contents("/proc/" + entry + "/stat");
        // Cuts after the last parenthesis, as the name may hold some too: "812 (a b) S 640 1"
        // leaves "S 640 1", so the parent's id is field 1. An empty text gives a single empty
        // field, which the size check below passes over, along with folders that belong to no
        // process.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == app.processId())
            children.push_back(contents("/proc/" + entry + "/cmdline").toStdString());
    }
    EXPECT_THAT(children, testing::Not(testing::Contains(testing::HasSubstr("QtWebEngineProcess"))));
}
