#include "monkey/Monkey.h"
#include "support/Test.h"

class RandomInput : public testing::TestWithParam<const char*>
{
};

TEST_P(RandomInput, NeitherCrashesNorHangsNorWarns)
{
    const FaultRun run = faultRun(150, 3000);
    Monkey monkey(GetParam(), run.seed);
    ASSERT_TRUE(monkey.start());
    monkey.run(run.rounds);
}

// A desktop with mouse and wheel, a phone with a Back key, and a phone without one.
INSTANTIATE_TEST_SUITE_P(Devices, RandomInput, testing::Values("desktop", "android-phone", "ios-phone"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return QString(info.param).remove('-').toStdString();
                         });
