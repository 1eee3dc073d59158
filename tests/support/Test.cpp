/*
 * Holds the `main` of the test programs and the helpers that tests share. `main` first redirects
 * the environment, then runs the registered steps, makes the application and starts Google Test.
 * Asked for several tests, the process runs none itself: a listener starts the program once for
 * each and exits with the sum. Messages of Qt go into one log behind a mutex, and a warning that
 * is not on its list becomes a test failure.
 */
#include "support/Test.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// The mutex guards both lists, because Qt calls the message handler on whichever thread logs.
struct Log
{
    QMutex mutex;
    QStringList lines;
    // Qt's own, printed when the web engine's module is imported.
    QStringList allowedWarnings{"is neither a QObject"};
};

std::vector<void (*)()>& stepsBeforeApplication()
{
    // Made on first use: steps are registered from static initialisers of other source files,
    // which may run before this file's own.
    static std::vector<void (*)()> steps;
    return steps;
}

Log& messageLog()
{
    // Never deleted, so that messages which arrive while static objects are destroyed at exit
    // still find it.
    static auto* log = new Log;
    return *log;
}

void handleMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The lock is held to the end of the function and is not recursive, so nothing below may log
    // through Qt.
    Log& log = messageLog();
    const QMutexLocker lock(&log.mutex);
    log.lines.append(message);
    std::cerr << message.toStdString() << '\n';

    const bool isWarning = type != QtDebugMsg && type != QtInfoMsg;
    const auto isAllowed = [&](const QString& text) { return message.contains(text); };
    if (isWarning && std::ranges::none_of(log.allowedWarnings, isAllowed))
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

/// Keeps the test away from the user's display, data and keychain.
void isolate()
{
    // "HOME" becomes the folder ".home" in the scratch folder. Access is for the owner alone,
    // which Qt expects of the runtime folder.
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = scratchPath(QString(".%1").arg(name).toLower());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, QFile::encodeName(folder));
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // Chromium does not start as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

/// When the program is asked for several tests, starts it again for each of them.
class OneProcessPerTest : public testing::EmptyTestEventListener
{
    void OnTestIterationStart(const testing::UnitTest& tests, int) override
    {
        // Ends the recursion: a process started for one test counts 1 here and goes on to run it.
        if (tests.test_to_run_count() <= 1)
            return;
        QStringList failed;
        for (int i = 0; i < tests.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *tests.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                const QString name = QString("%1.%2").arg(suite.name(), test.name());
                if (test.should_run() && !passes(name))
                    failed.append(name);
            }
        }
        for (const QString& name : failed)
            std::cout << "FAILED " << name.toStdString() << '\n';
        std::cout << tests.test_to_run_count() - failed.size() << " passed, " << failed.size() << " failed\n";
        // `exit` comes before any test has run here, and still destroys static objects, which
        // deletes the scratch folder.
        std::exit(failed.isEmpty() ? 0 : 1);
    }

    static bool passes(const QString& name)
    {
        // A crash or a failed start gives a negative code, so it counts as a failure too. The
        // filter is the one option handed on.
        return QProcess::execute(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + name}) == 0;
    }
};

} // namespace

bool runBeforeApplication(void (*step)())
{
    stepsBeforeApplication().push_back(step);
    return true;
}

QString scratchPath(const QString& name)
{
    static const QTemporaryDir folder(QDir::temp().filePath("kestrova-XXXXXX"));
    return QDir::cleanPath(folder.filePath(name));
}

QStringList tracedLines()
{
    const QMutexLocker lock(&messageLog().mutex);
    return messageLog().lines;
}

void allowWarning(const QString& text)
{
    const QMutexLocker lock(&messageLog().mutex);
    messageLog().allowedWarnings.append(text);
}

FaultRun faultRun(int ciRounds, int longRounds, quint32 fixedSeed)
{
    const bool isLong = qEnvironmentVariableIntValue("KESTROVA_LONG_FAULTS") != 0;
    bool hasSeed = false;
    const quint32 seed = qEnvironmentVariable("KESTROVA_FAULT_SEED").toUInt(&hasSeed);
    // `hasSeed` tells whether the text was a number, so a seed of 0 counts, while an unset or
    // unreadable one gives the fixed seed.
    return {isLong ? longRounds : ciRounds, hasSeed ? seed : fixedSeed};
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // Not an ASSERT, which cannot be used in a function that returns a value: the test fails but
    // goes on with empty bytes.
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << "Cannot read " << path.toStdString();
    return file.isOpen() ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    // Leaves this function alone; the caller carries on after a failure.
    ASSERT_TRUE(file.open(QFile::WriteOnly)) << "Cannot write " << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

int main(int argc, char** argv)
{
    // Takes the options of Google Test out of `argv` before the application reads it.
    testing::InitGoogleMock(&argc, argv);
    isolate();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    for (void (*step)() : stepsBeforeApplication())
        step();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(handleMessage);
    // The listener list takes ownership, so nothing deletes it here.
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    return RUN_ALL_TESTS();
}
