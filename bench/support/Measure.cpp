/*
 * Times work, reduces the times to a median and prints it beside the floor's; waits run on a local
 * event loop, and one that takes too long ends the process.
 */
#include "support/Measure.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

void quietTraces()
{
    // Qt takes a plain function pointer here, so the lambda can capture nothing.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

void waitFor(const std::function<bool()>& condition, const char* what)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(1);
    // The loop is the context object: a wait that ends in time destroys it, and this exit after
    // two minutes is cancelled with it.
    QTimer::singleShot(120000, &loop, [&] {
        std::cerr << "Never: " << what << std::endl;
        std::exit(1);
    });
    // A condition that already holds must not cost a turn of the timer.
    if (!condition())
        loop.exec();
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
    // An even count takes the mean of the middle two: 1, 2, 4 and 9 give 3.
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

void report(const QString& name, double ours, double floor, const QString& more)
{
    // A floor of zero prints the ratio 0 instead of dividing.
    std::printf("%s ours=%.3f floor=%.3f ratio=%.4f%s\n", qPrintable(name), ours, floor,
                floor > 0 ? ours / floor : 0, more.isEmpty() ? "" : qPrintable(" " + more));
    std::fflush(stdout);
}
