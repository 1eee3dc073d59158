#pragma once

#include <QList>
#include <QString>

#include <functional>

/// Keeps the app's diagnostic lines out of the benchmark's output; warnings still reach stderr.
void quietTraces();

/// Runs `work` `runs` times, calling `between` after each run outside the measured time, and answers the
/// median of the runs in milliseconds.
double medianMilliseconds(int runs, const std::function<void()>& work,
                          const std::function<void()>& between = {});

/// The median of measurements taken elsewhere, for benchmarks whose runs take turns with the floor's.
double median(QList<double> values);

/// Runs the event loop until `condition` holds; ends the benchmark, naming `what`, when it never does.
void waitFor(const std::function<bool()>& condition, const char* what);

/// Prints the benchmark's one line: its name, our time, the floor's time and their ratio, and `more`.
void report(const QString& name, double ours, double floor, const QString& more = {});
