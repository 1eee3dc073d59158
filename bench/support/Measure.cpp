#include "support/Measure.h"

#include <QElapsedTimer>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

void quietTraces()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

double medianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& between)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(double(timer.nsecsElapsed()) / 1e6);
        if (between)
            between();
    }
    std::ranges::sort(times);
    const qsizetype middle = times.size() / 2;
    return times.size() % 2 ? times.at(middle) : (times.at(middle - 1) + times.at(middle)) / 2;
}

void report(const QString& name, double ours, double floor)
{
    std::printf("%s ours=%.3f floor=%.3f ratio=%.4f\n", qPrintable(name), ours, floor,
                floor > 0 ? ours / floor : 0);
    std::fflush(stdout);
}
