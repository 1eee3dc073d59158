#pragma once

// What every test includes. Each test runs in a process and a home folder of its own, so the app's
// singletons start fresh; any warning of Qt or QML fails it.

#include "support/Wait.h"

#include <QDebug>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <gmock/gmock.h>

/// Has `step` run in `main` before the application object is made, for what must be set up before it
/// (the web engine); call it from the initialiser of a static value in the test program.
bool runBeforeApplication(void (*step)());

/// A path inside the test's own folder, which is deleted when the test ends.
QString scratchPath(const QString& name = {});

/// Every line that was traced so far.
QStringList tracedLines();

/// Lets warnings that contain `text` pass for the rest of the test.
void allowWarning(const QString& text);

/// The fault tests' length and seed. CI runs `ciRounds` rounds from the fixed seed; with
/// KESTROVA_LONG_FAULTS=1 in the environment they run `longRounds`, and KESTROVA_FAULT_SEED=N starts
/// them from another seed, to follow up a finding. A failing round names its seed.
struct FaultRun
{
    int rounds;
    quint32 seed;
};
FaultRun faultRun(int ciRounds, int longRounds, quint32 fixedSeed = 20261229);

QByteArray readFile(const QString& path);
/// Makes the folders on the way, too.
void writeFile(const QString& path, const QByteArray& bytes);

template <typename T>
requires std::is_same_v<T, QString> || std::is_same_v<T, QByteArray> || std::is_same_v<
    T, QUrl> || std::is_same_v<T, QVariant>
void PrintTo(const T& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}
