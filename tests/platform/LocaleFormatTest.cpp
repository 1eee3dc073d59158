/*
 * Checks the texts that LocaleFormat makes of dates, numbers and byte counts for several
 * languages, for a language without a locale of its own and for the plain form. Byte counts are
 * turned into megabytes of 1,000,000 bytes before they are rounded and written.
 */
#include "platform/system/LocaleFormat.h"

#include "support/Test.h"

TEST(LocaleFormat, WritesDatesAndNumbersAsTheLanguageDoes)
{
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7));
    struct Case
    {
        const char* language;
        const char* date;
        const char* dateTime;
        const char* number;
        const char* megabytes;
    };
    const QList<Case> cases{
        {"en", "Mar 5, 2024", "Mar 5, 2024, 2:07 PM", "1,234,567.89", "1,235"},
        {"de", "5. März 2024", "5. März 2024, 14:07", "1.234.567,89", "1.235"},
        {"en-GB", "5 Mar 2024", "5 Mar 2024, 14:07", "1,234,567.89", "1,235"},
        // A locale whose short time carries seconds, such as C: none are shown.
        {"C", "5 Mar 2024", "5 Mar 2024, 14:07", "1234567.89", "1235"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.language);
        const LocaleFormat format(test.language);
        EXPECT_EQ(format.date(time), test.date);
        // The same moment in UTC must give the local date. Ten hours behind UTC, for example,
        // 14:07 is already 00:07 of the next day in UTC.
        EXPECT_EQ(format.date(time.toUTC()), test.date);
        EXPECT_EQ(format.dateTime(time), test.dateTime);
        EXPECT_EQ(format.number(1234567.891, 2), test.number);
        // 1234.56789 megabytes are above a hundred, so they are rounded to a whole 1235 before the
        // language groups the digits.
        EXPECT_EQ(format.megabytes(1'234'567'890), test.megabytes);
    }
    // The month's short name as German writes it.
    EXPECT_EQ(LocaleFormat("de").date(QDateTime(QDate(2025, 2, 1), QTime(9, 0))), "1. Feb. 2025");
}

TEST(LocaleFormat, MegabytesHaveAtMostOneDecimalAndNoTrailingZero)
{
    const LocaleFormat english("en");
    EXPECT_EQ(english.megabytes(1'260'000), "1.3");
    EXPECT_EQ(english.megabytes(0), "0");
    // Rounding comes before the zero is dropped: 0.999999 becomes 1.0 and then "1", just as 2.04
    // becomes 2.0 and then "2".
    EXPECT_EQ(english.megabytes(999'999), "1");
    EXPECT_EQ(english.megabytes(2'040'000), "2");
    // A negative count shows as zero, without a minus sign.
    EXPECT_EQ(english.megabytes(-10), "0");
    // A tenth is shown below a hundred megabytes only.
    EXPECT_EQ(english.megabytes(99'940'000), "99.9");
    // 59786.5 lies exactly between two whole numbers and is rounded up.
    EXPECT_EQ(english.megabytes(59'786'500'000), "59,787");
    EXPECT_EQ(LocaleFormat("de").megabytes(1'260'000), "1,3");
    // The system's own locale where the language says nothing; a C locale in the tests.
    EXPECT_EQ(LocaleFormat("i-default").megabytes(1'260'000), LocaleFormat("").megabytes(1'260'000));
    EXPECT_EQ(LocaleFormat("i-default").megabytes(1'260'000), QLocale::system().toString(1.3));
}

TEST(LocaleFormat, ThePlainFormHasAPointAndNoGrouping)
{
    const LocaleFormat plain = LocaleFormat::plain();
    // The 2 is the largest number of decimals, not a fixed one: 1.234567 is cut to "1.23", while
    // 2.5 gets no zero added.
    EXPECT_EQ(plain.number(1'234'567 / 1e6, 2), "1.23");
    EXPECT_EQ(plain.number(2'500'000 / 1e6, 2), "2.5");
    EXPECT_EQ(plain.number(0, 2), "0");
    EXPECT_EQ(plain.number(1'234'567'890 / 1e6, 2), "1234.57");
}
