/*
 * Checks how long work is cut into slices that run on the event loop, and how the progress of the
 * loading phases is added up into one number. AsyncIterator sizes its next slice by the time the
 * last one took on the shared Clock, so the tests freeze that clock and move it by hand.
 * ProgressWatcher keeps its phase and progress in static state and announces each change through a
 * signal.
 */
#include "core/AsyncIterator.h"

#include "core/ProgressWatcher.h"
#include "support/Test.h"

#include <QSignalSpy>

#include <cmath>

using testing::ElementsAre;

TEST(ProgressWatcher, GivesAFifthPerPhaseAndNeverMoreThanOne)
{
    QSignalSpy announced(ProgressWatcher::instance(), &ProgressWatcher::progress);
    using Phase = ProgressWatcher::Phase;
    const struct
    {
        // Each phase adds a fifth to those before it. ParseResources has two phases ahead of it:
        // 0.4 + 5/10 * 0.2 = 0.5. A load beyond its total is capped at 1, and a zero total or a
        // NaN on either side gives 0 instead of an infinite or undefined value.
        Phase phase;
        double loaded, total, progress;
    } cases[] = {
        {Phase::ParseResources, 5, 10, 0.5}, {Phase::DownloadResources, 600000, 512000, 1},
        {Phase::QueueResources, 5, 0, 0},    {Phase::LoadJson, NAN, 10, 0},
        {Phase::ParseContent, 3, NAN, 0},    {Phase::LoadJson, 1, 4, 0.05},
    };
    for (const auto& example : cases) {
        EXPECT_DOUBLE_EQ(ProgressWatcher::setProgress(example.phase, example.loaded, example.total),
                         example.progress);
        EXPECT_DOUBLE_EQ(ProgressWatcher::currentProgress(), example.progress);
        EXPECT_EQ(ProgressWatcher::currentPhase(), example.phase);
    }
    // Every call sends one signal, also when the progress falls, as from 1 to 0 between the second
    // and third case.
    EXPECT_EQ(announced.size(), int(std::size(cases)));
}

TEST(AsyncIterator, GrowsTheSliceAfterFastTurnsAndShrinksItAfterSlowOnes)
{
    Clock::instance()->freeze();
    QStringList calls;
    bool finished = false;
    const QList<int> items{1, 2, 3};
    auto iterator = AsyncIterator::create(
        items, [&](int item) { calls.append(QString("item %1").arg(item)); }, [&] { finished = true; },
        [&](qsizetype done, qsizetype count) { calls.append(QString("watch %1/%2").arg(done).arg(count)); });
    iterator->run();
    EXPECT_TRUE(calls.isEmpty()) << "The first slice waits for the event loop";
    ASSERT_SOON(finished);
    // The first slice takes two items and the second the one that is left. The last "watch 3/3"
    // comes from finishing, in addition to the one after the slice.
    EXPECT_EQ(calls, (QStringList{"item 1", "item 2", "watch 2/3", "item 3", "watch 3/3", "watch 3/3"}));

    // A slice that takes longer than a 24th of a second makes the next one smaller.
    QList<qsizetype> slices;
    // The watcher receives running totals, so the size of a slice is the difference from the total
    // before it.
    qsizetype done = 0;
    finished = false;
    auto slow = AsyncIterator::create(
        qsizetype(40),
        [&](qsizetype index) {
            // Slices of 2, 3 and 4 use up indexes 0 to 8 in no time. The slice of 5 starts at
            // index 9 and is the first slow one, as 50 ms exceeds 1000/24, about 41.7 ms.
            if (index >= 9)
                Clock::instance()->advance(50ms);
        },
        [&] { finished = true; },
        [&](qsizetype now, qsizetype) {
            slices.append(now - done);
            done = now;
        });
    slow->run();
    ASSERT_SOON(finished);
    // One more item after each fast turn; from the tenth item on each turn is slow and takes one away,
    // down to one item.
    EXPECT_THAT(slices.mid(0, 9), ElementsAre(2, 3, 4, 5, 4, 3, 2, 1, 1));
}

TEST(AsyncIterator, RunsOnceAndStopsAtOnceWhenKilledFromItsAction)
{
    bool finished = false;
    QStringList watched;
    auto empty = AsyncIterator::create(
        QList<int>(), [](int) {}, [&] { finished = true; },
        [&](qsizetype done, qsizetype count) { watched.append(QString("%1/%2").arg(done).arg(count)); });
    empty->run();
    // Without items there is nothing to spread over turns, so run() finishes before it returns and
    // reports 1/1, which avoids a share of 0/0.
    EXPECT_TRUE(finished);
    EXPECT_EQ(watched, QStringList{"1/1"});
    EXPECT_THROW(empty->run(), std::logic_error);
    // An iterator without an action is refused at creation, not when it runs.
    EXPECT_THROW(AsyncIterator::create(3, {}), std::invalid_argument);

    int actions = 0;
    finished = false;
    watched.clear();
    // Declared before it is assigned so that the action can capture the variable by reference and
    // reach the iterator that is running it.
    std::unique_ptr<AsyncIterator> killed;
    killed = AsyncIterator::create(
        qsizetype(10),
        [&](qsizetype) {
            // The second action is also the last of the first slice, so kill() has to suppress the
            // watch call due right after it as well as all later slices.
            if (++actions == 2)
                killed->kill();
        },
        [&] { finished = true; }, [&](qsizetype, qsizetype) { watched.append("watched"); });
    killed->run();
    // Two rounds of events give a slice that was still scheduled the chance to show itself.
    runPendingEvents();
    runPendingEvents();
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(watched.isEmpty());
    EXPECT_THROW(killed->run(), std::logic_error);
}
