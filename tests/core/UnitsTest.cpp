/*
 * Checks the conversion of design pixels to device pixels, the paddings built on it and the colour
 * texts for rich text. The scale and the choice between tablet and phone values come from the
 * device that Environment knows, so the tests on sizes start an Edition before they convert
 * anything.
 */
#include "core/Units.h"

#include "Edition.h"
#include "core/Environment.h"
#include "support/Test.h"

#include <limits>

TEST(Units, DipRoundsHalvesUpAndGivesZeroForNotANumber)
{
    Edition edition;
    edition.start();
    ASSERT_EQ(Environment::dpiScale(), 0.5);
    // With `exact` the scaled value is kept as it is. Otherwise the results match floor(value *
    // 0.5 + 0.5): 5 gives floor(3.0) = 3, -5 gives floor(-2.0) = -2, and -7 gives floor(-3.0) =
    // -3.
    const struct
    {
        double value;
        bool exact;
        double pixels;
    } cases[] = {
        {10, false, 5},
        {5, false, 3},
        {-5, false, -2},
        {5, true, 2.5},
        {0, false, 0},
        {-7, false, -3},
        {-7, true, -3.5},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::quiet_NaN(), true, 0},
    };
    for (const auto& example : cases)
        EXPECT_EQ(dip(example.value, example.exact), example.pixels)
            << example.value << " exact " << example.exact;
}

TEST(Units, ADesktopTakesTheTabletValuesAndHasNoStatusBarGap)
{
    Edition edition;
    edition.start();
    // The first value is the one for tablets and desktops: 720 at a scale of 0.5 gives 360.
    EXPECT_EQ(dip2(720, 560), 360);
    const Padding padding(8);
    EXPECT_EQ(padding, Padding(8, 0, 0, 0, 0, 0));
    EXPECT_EQ(padding.top(), dip(8));
    EXPECT_EQ(padding.bottom() + padding.left() + padding.right() + padding.hgap() + padding.vgap(), 0);
    EXPECT_EQ(padding.topIncGap(), padding.top());
    // The six values go in the order top, bottom, left, right, then the gaps.
    const Padding2 chosen(Padding(1, 2, 3, 4, 5, 6), Padding(40, 40, 40, 40, 40, 40));
    EXPECT_EQ(chosen.padding(), Padding(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(chosen.bottom(), dip(2));
    EXPECT_EQ(chosen.right(), dip(4));
    EXPECT_EQ(chosen.vgap(), dip(6));
}

TEST(Units, APhoneTakesThePhoneValuesWhereThereAreSomeAndAddsTheIosStatusBar)
{
    Edition edition;
    edition.start(mobileFacts("Apple iOS", "iPhone OS 17 iPhone15,2", 6));
    ASSERT_TRUE(Environment::isPhone());
    EXPECT_EQ(dip2(720, 560), dip(560));
    // Without this the check above would prove little, since both values could round to the same
    // number of pixels.
    EXPECT_NE(dip(560), dip(720));
    EXPECT_EQ(Padding2(Padding(10), Padding(20)).top(), dip(20));
    EXPECT_EQ(Padding2(Padding(10)).top(), dip(10));
    EXPECT_EQ(Padding::ios7Gap(), dip(20));
    EXPECT_EQ(Padding(10).topIncGap(), dip(10) + dip(20));
}

TEST(Units, ColoursForRichTextHaveNoLeadingZeros)
{
    // The digits are not padded to six, so 0x0000FF becomes "#ff", and a value above 24 bits keeps
    // all eight.
    const std::pair<quint32, QString> cases[] = {
        {0xFF0000, "#ff0000"}, {0x0000FF, "#ff"}, {0, "#0"}, {0x00A0B0, "#a0b0"}, {0xFFFFFFFF, "#ffffffff"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(uintToHexString(value), text);
}
