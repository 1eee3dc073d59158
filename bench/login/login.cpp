// A login from the stored copy of a large library whose files are all cached, from the call to
// "complete", against the time of parsing the library's structure answer into plain values.

#include "LoginBench.h"
#include "support/Measure.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    quietTraces();
    const QGuiApplication application(argc, argv);
    const QTemporaryDir folder;
    StoredLibrary library(folder.path(), true);
    const QByteArray answer = library.answer();

    constexpr int runs = 7;
    const double floor = medianMilliseconds(runs, [&] {
        const QVariant parsed = QJsonDocument::fromJson(answer).toVariant();
        if (!parsed.isValid())
            std::abort();
    });
    const double ours = medianMilliseconds(
        runs, [&] { library.login(); }, [&] { library.reset(); });
    report("login", ours, floor);
    return 0;
}
