/*
 * Drives a FrameClock by a frozen Clock and checks when its listeners are called and how many
 * seconds they are told. A listener gets the time since the last frame, so late or delayed frames
 * show up as larger values. While a display is showing, a due frame is first asked for with
 * frameWanted and handed out by displayFrame(); otherwise the listeners are called directly.
 */
#include "platform/runtime/FrameClock.h"

#include "support/Test.h"

#include <QSignalSpy>

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Frames : public testing::Test
{
protected:
    void SetUp() override { Clock::instance()->freeze(); }

    /// A listener that notes the seconds it is given.
    FrameClock::ListenerId listen(QList<double>& seconds)
    {
        // `seconds` is held by reference and is a local of the test, while `owner` and `frames`
        // outlive the test's body. No frame may therefore come after the body has ended.
        return frames.add(&owner, [&seconds](double passed) { seconds.append(passed); });
    }

    QObject owner;
    FrameClock frames;
};

} // namespace

TEST_F(Frames, ComeAtTheFrameRateWithTheSecondsSinceTheLastFrame)
{
    QList<double> seconds;
    frames.setFrameRate(4);
    listen(seconds);
    Clock::instance()->advance(1s);
    EXPECT_THAT(seconds, ElementsAre(0.25, 0.25, 0.25, 0.25));

    // A new rate counts from the last frame.
    seconds.clear();
    Clock::instance()->advance(100ms);
    frames.setFrameRate(10);
    Clock::instance()->advance(100ms);
    // 0.1 s passed at the old rate and 0.1 s at the new one. The single frame reports both, so the
    // change of rate loses no time.
    EXPECT_THAT(seconds, ElementsAre(DoubleNear(0.2, 1e-9)));

    seconds.clear();
    frames.setFrameRate(FrameClock::DEFAULT_FRAME_RATE);
    Clock::instance()->advance(1s);
    EXPECT_THAT(seconds, SizeIs(testing::AllOf(testing::Ge(55), testing::Le(61))));
    EXPECT_THAT(seconds, Each(DoubleNear(1 / FrameClock::DEFAULT_FRAME_RATE, 0.001)));

    seconds.clear();
    frames.setFrameRate(0);
    Clock::instance()->advance(1s);
    EXPECT_THAT(seconds, IsEmpty());
}

TEST_F(Frames, PauseWhileSuspendedAndComeBackAtTheRateSetMeanwhile)
{
    QList<double> seconds;
    frames.setFrameRate(4);
    listen(seconds);
    frames.setSuspended(true);
    // Setting a rate must not wake a suspended clock; it takes effect on the return.
    frames.setFrameRate(2);
    Clock::instance()->advance(1h);
    EXPECT_THAT(seconds, IsEmpty());

    // The first frame counts from the return, not from the last frame before it.
    frames.setSuspended(false);
    Clock::instance()->advance(1s);
    // Counted from before the pause, the first value would be above 3600.
    EXPECT_THAT(seconds, ElementsAre(0.5, 0.5));
}

TEST_F(Frames, WaitForTheDisplayWhileOneShowsButNotForever)
{
    QList<double> seconds;
    QSignalSpy wanted(&frames, &FrameClock::frameWanted);
    frames.setFrameRate(4);
    frames.setDisplayShowing(true);
    listen(seconds);

    Clock::instance()->advance(250ms);
    EXPECT_EQ(wanted.size(), 1);
    EXPECT_THAT(seconds, IsEmpty());
    Clock::instance()->advance(10ms);
    frames.displayFrame();
    // The second call finds no frame wanted and must not reach the listeners.
    frames.displayFrame();
    // The frame was wanted at 0.25 s and drawn 10 ms later, and the listener is told the real
    // 0.26.
    EXPECT_THAT(seconds, ElementsAre(DoubleNear(0.26, 1e-9)));

    // A display that draws nothing for a whole frame does not hold the frames up.
    Clock::instance()->advance(500ms);
    EXPECT_EQ(wanted.size(), 2);
    // The frame wanted at 0.5 s is not drawn, so it is handed out at 0.75 s, when the next one is
    // due: 0.75 - 0.26 = 0.49.
    EXPECT_THAT(seconds, ElementsAre(DoubleNear(0.26, 1e-9), DoubleNear(0.49, 1e-9)));

    frames.setDisplayShowing(false);
    Clock::instance()->advance(250ms);
    EXPECT_THAT(seconds, SizeIs(3));
    EXPECT_EQ(wanted.size(), 2);
}

TEST_F(Frames, StopForListenersThatLeftOrWhoseOwnerEnded)
{
    QList<double> kept;
    QList<double> removed;
    QList<double> ended;
    frames.setFrameRate(10);
    FrameClock::ListenerId later = 0;
    frames.add(&owner, [&](double) {
        // `later` is captured by reference because its id is known only after the second listener
        // is added. That listener is thus removed in the middle of the first frame, before its
        // turn.
        frames.remove(later);
        kept.append(0);
    });
    later = listen(removed);
    {
        QObject shortLived;
        frames.add(&shortLived, [&](double passed) { ended.append(passed); });
    }

    Clock::instance()->advance(300ms);
    EXPECT_THAT(kept, SizeIs(3));
    EXPECT_THAT(removed, IsEmpty());
    EXPECT_THAT(ended, IsEmpty());
}
