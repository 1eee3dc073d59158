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
    return median(times);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::ranges::sort(values);
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

void report(const QString& name, double ours, double floor, const QString& more)
{
    std::printf("%s ours=%.3f floor=%.3f ratio=%.4f%s\n", qPrintable(name), ours, floor,
                floor > 0 ? ours / floor : 0, more.isEmpty() ? "" : qPrintable(" " + more));
    std::fflush(stdout);
}
