#pragma once

#include "threading/Runnable.h"

/// The root of the background worker's program. It has no operations of its own; it registers on its
/// side the record classes that pass typed between the app and the worker.
class BackgroundWorker : public Runnable
{
    Q_OBJECT

public:
    /// Where `Thread::create` finds the program.
    static constexpr auto PROGRAM = "backgroundWorker";

    /// The record classes shared with the worker, in the order that both sides register them.
    static QList<QMetaType> sharedClasses();
    /// Registers the shared classes on the app's side and makes the program known to `Thread`.
    static void install();

    QList<QMetaType> getSharedClasses() const override { return sharedClasses(); }
};
