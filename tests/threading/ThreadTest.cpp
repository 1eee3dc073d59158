/*
 * Takes a `Thread` through its life with a small worker program: created by name, called by
 * operation name, terminated. Results, progress and errors come back through callbacks while the
 * event loop runs, so each test waits with ASSERT_SOON before it checks them. Every test also
 * waits for the ready callback before its real calls, because `run` throws until then.
 */
#include "threading/Thread.h"

#include "models/PresentationModel.h"
#include "support/Test.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

/// A worker program with an operation of each kind.
class Arithmetic : public Runnable
{
    Q_OBJECT

public:
    // The first parameter is the call's id, which callers do not pass: `run("add", {20, 22})`
    // arrives as the id, 20 and 22.
    Q_INVOKABLE QVariant add(quint32, const QVariant& a, const QVariant& b) { return a.toInt() + b.toInt(); }

    Q_INVOKABLE QVariant countTo(quint32 id, const QVariant& total)
    {
        // A total of 3 posts progress 1, 2 and 3 before the result; a total of 0 would post none.
        for (int done = 1; done <= total.toInt(); ++done)
            postProgress(id, done, total.toInt());
        // True when the operation runs away from the application's thread, which a test checks
        // through the result.
        return QThread::currentThread() != qApp->thread();
    }

    // The exception's text is what the caller's error callback must receive.
    Q_INVOKABLE QVariant fail(quint32) { throw std::runtime_error("no can do"); }

    QList<QMetaType> getSharedClasses() const override { return {QMetaType::fromType<PresentationModel>()}; }
};

void addArithmetic()
{
    Thread::addProgram("arithmetic", [] { return std::make_unique<Arithmetic>(); });
}

} // namespace

TEST(Thread, CallsAnswerWithTheirOwnIdsOnTheWorkersThread)
{
    addArithmetic();
    Thread thread;
    bool ready = false;
    thread.create("arithmetic", [&] { ready = true; });
    // No event loop has run since `create`, so the ready callback cannot have come yet and `run`
    // has to throw.
    EXPECT_TRUE(thread.isLoading());
    EXPECT_THAT(
        [&] {
            thread.run("add", {1, 2});
        },
        testing::ThrowsMessage<std::logic_error>(testing::StrEq("Thread has not finished creation yet")));
    ASSERT_SOON(ready);

    QVariant sum;
    QVariant onWorker;
    QList<double> progress;
    thread.run("add", {20, 22}).onResult([&](const QVariant& result) { sum = result; });
    // The handle shows the id of its latest call: 1 here, 2 after the next one, and 0 once
    // terminated.
    EXPECT_EQ(thread.runnableId(), 1u);
    thread.run("countTo", {3})
        .onProgress([&](double done, double) { progress.append(done); })
        .onResult([&](const QVariant& result) { onWorker = result; });
    EXPECT_EQ(thread.runnableId(), 2u);
    // Waits for the second answer alone; the check of `sum` below relies on the first call having
    // answered by then.
    ASSERT_SOON(onWorker.isValid());

    EXPECT_EQ(sum, QVariant(42));
    EXPECT_EQ(progress, (QList<double>{1, 2, 3}));
    EXPECT_EQ(onWorker, QVariant(true));
    // Looks the class up by name, as `getSharedClasses` lists it for the worker.
    EXPECT_EQ(QMetaType::fromName("PresentationModel"), QMetaType::fromType<PresentationModel>());
}

TEST(Thread, FailuresAndUnknownOperationsAnswerTheirCallsError)
{
    addArithmetic();
    Thread thread;
    bool ready = false;
    thread.create("arithmetic", [&] { ready = true; });
    ASSERT_SOON(ready);

    QStringList errors;
    thread.run("fail").onError([&](const QString& message) { errors.append(message); });
    // The worker has no such operation. The error must come through the callback and name it, not
    // be thrown by `run`.
    thread.run("divide", {1, 0}).onError([&](const QString& message) { errors.append(message); });
    // No progress callback: the progress is only traced.
    bool done = false;
    // A total of 1 posts one progress, hence exactly one traced line below.
    thread.run("countTo", {1}).onResult([&](const QVariant&) { done = true; });
    ASSERT_SOON(errors.size() == 2 && done);

    EXPECT_EQ(errors[0], "no can do");
    EXPECT_TRUE(errors[1].contains("divide")) << errors[1].toStdString();
    EXPECT_TRUE(tracedLines().filter("Thread progress").size() == 1);
}

TEST(Thread, ATerminatedHandleStaysTerminated)
{
    addArithmetic();
    Thread thread;
    bool ready = false;
    thread.create("arithmetic", [&] { ready = true; });
    ASSERT_SOON(ready);
    bool answered = false;
    thread.run("add", {1, 1}).onResult([&](const QVariant&) { answered = true; });
    // No events are handled between the call and this line, so its answer is still outstanding and
    // must be dropped.
    thread.terminate();

    EXPECT_EQ(thread.runnableId(), 0u);
    EXPECT_THAT(
        [&] {
            thread.run("add", {1, 2});
        },
        testing::ThrowsMessage<std::logic_error>(testing::StrEq("Thread has been terminated")));
    // Creating again must not revive the handle: its ready callback fails the test if it is ever
    // called. The pending events give it the chance.
    thread.create("arithmetic", [] { FAIL(); });
    runPendingEvents();
    EXPECT_TRUE(thread.isTerminated());
    EXPECT_FALSE(answered);

    Thread missing;
    // An unknown program does not throw; the handle stops loading and counts as terminated.
    missing.create("no such program");
    ASSERT_SOON(!missing.isLoading());
    EXPECT_TRUE(missing.isTerminated());
}

#include "ThreadTest.moc"
