/*
 * Checks delayed calls and timers, either on a frozen clock that advance() moves by hand, which
 * makes the times exact, or on the running clock, where the test has to wait.
 */
#include "platform/Timer.h"
#include "support/Test.h"

using testing::ElementsAre;

TEST(Clock, AdvancingMakesDueCallsInOrderEachAtItsOwnTime)
{
    Clock* clock = Clock::instance();
    clock->freeze();
    const qint64 start = clock->now();
    QObject owner;
    QList<qint64> times;
    const auto record = [&] { times.append(clock->now() - start); };

    clock->callLater(300ms, &owner, record);
    // Runs at 100 and asks for another call 50 ms later. That one is due at 150, still inside the
    // 300 ms step, so the same advance makes it; the call at 301 stays out.
    clock->callLater(100ms, &owner, [&] {
        record();
        clock->callLater(50ms, &owner, record);
    });
    clock->callLater(301ms, &owner, record);
    clock->advance(300ms);

    EXPECT_THAT(times, ElementsAre(100, 150, 300));
}

TEST(Clock, CallsComeByThemselvesButNotAfterTheirOwnerHasEnded)
{
    bool called = false;
    QObject owner;
    {
        // Both owners end before their 1 ms is handled, and the 20 ms call below leaves time for a
        // stray call to show.
        QObject shortLived;
        Timer timer;
        Clock::instance()->callLater(1ms, &shortLived, [] { FAIL(); });
        timer.start(1ms, [] { FAIL(); });
    }
    Clock::instance()->callLater(20ms, &owner, [&] { called = true; });

    ASSERT_SOON(called);
}

TEST(Timer, RestartsRepeatsAndStopsFromInsideItsCall)
{
    Clock::instance()->freeze();
    Timer timer;
    int calls = 0;

    timer.start(10ms, [] { FAIL(); });
    // Replaces the pending start. One second has room for ten calls, but the stop in the third
    // ends them.
    timer.repeat(100ms, [&] {
        if (++calls == 3)
            timer.stop();
    });
    Clock::instance()->advance(1s);

    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(timer.isActive());
}
