/*
 * Feeds small hand-made slide grids and value lists to PlaceholderBookkeeping::run and checks what
 * comes back: the two name lists, the lookup, the indices of changed slides and the hint flag. The
 * slides are passed as named variables because run also writes their missing flag in place. The
 * bookkeeping object carries state from one run to the next, so tests about returning values or
 * the hint keep one object through several runs, in order.
 */
#include "ui/editor/PlaceholderBookkeeping.h"

#include "support/Test.h"

namespace {

// The id "source" differs from the "custom" given to the bookkeeping, so a result entry that took
// its id from the slide would be noticed.
SlideModel slide(QStringList placeholders, bool missing = false)
{
    SlideModel made;
    made.html = "slide.html";
    made.placeholders = std::move(placeholders);
    made.hasMissingReplacements = missing;
    made.presentationId = "source";
    return made;
}

ReplacementModel value(const QString& name, std::optional<QString> text)
{
    ReplacementModel made;
    made.placeholder = name;
    made.value = std::move(text);
    made.presentationId = "custom";
    return made;
}

QStringList names(const QList<ReplacementModel>& list)
{
    QStringList result;
    for (const ReplacementModel& entry : list)
        result.append(entry.placeholder.value_or("?"));
    return result;
}

// An entry without a value and an absent entry both give nullopt; only the absent one also fails
// the test, which then runs on.
std::optional<QString> valueOf(const QList<ReplacementModel>& list, const QString& name)
{
    for (const ReplacementModel& entry : list)
        if (entry.placeholder == name)
            return entry.value;
    ADD_FAILURE() << "no entry " << name.toStdString();
    return std::nullopt;
}

} // namespace

TEST(PlaceholderBookkeeping, SplitsTheNamesOfTheSlidesIntoTwoSortedListsOfOneEntryEach)
{
    PlaceholderBookkeeping bookkeeping("custom");
    // replace_name stands on two slides but may appear once in the result; a slide without
    // placeholders and a default-made one must add nothing.
    QList<SlideModel> slides{slide({"replace_name", "replacev2_city", "replace_B"}),
                             slide({"replace_name", "replace_a", "replacev2_ahead"}), slide({}),
                             SlideModel()};

    const auto result = bookkeeping.run(slides, {}, {});

    // Ascending code units: capitals before small letters.
    EXPECT_EQ(names(result.plain), QStringList({"replace_B", "replace_a", "replace_name"}));
    EXPECT_EQ(names(result.inPage), QStringList({"replacev2_ahead", "replacev2_city"}));
    // Plain names come before in-page ones here because "_" sorts before the "v" of "replacev2_".
    EXPECT_EQ(result.lookup.keys(),
              QStringList({"replace_B", "replace_a", "replace_name", "replacev2_ahead", "replacev2_city"}));
    for (const ReplacementModel& entry : result.plain + result.inPage) {
        EXPECT_FALSE(entry.value);
        EXPECT_EQ(entry.presentationId, "custom");
    }
    // A name is a key even while it has no value, so finding the key does not mean there is an
    // entry to read.
    for (const auto& entry : result.lookup)
        EXPECT_FALSE(entry);
}

TEST(PlaceholderBookkeeping, MarksOnlySlidesWithInPagePlaceholdersAndCountsEmptyTextAsAValue)
{
    const struct
    {
        const char* name;
        QList<ReplacementModel> rows;
        QList<ReplacementModel> inPage;
        bool missing;
    } cases[] = {
        {"nothing given", {}, {}, true},
        {"in-page value only", {}, {value("replacev2_city", "Bern")}, true},
        {"both given", {value("replace_name", "Anna")}, {value("replacev2_city", "Bern")}, false},
        {"empty texts", {value("replace_name", "")}, {value("replacev2_city", "")}, false},
        {"in-page none", {value("replace_name", "Anna")}, {value("replacev2_city", std::nullopt)}, true},
    };
    for (const auto& item : cases) {
        // A fresh object for each case: a remembered "Anna" would otherwise fill the gap that a
        // later case relies on.
        PlaceholderBookkeeping bookkeeping("custom");
        // The plain slide keeps the flag it came with.
        QList<SlideModel> slides{slide({"replace_name", "replacev2_city"}, !item.missing),
                                 slide({"replace_name"}, true)};

        const auto result = bookkeeping.run(slides, item.rows, item.inPage);

        EXPECT_EQ(slides[0].hasMissingReplacements, item.missing) << item.name;
        EXPECT_TRUE(slides[1].hasMissingReplacements) << item.name;
        // Slide 0 starts with the opposite of the expected flag, so it changes in every case.
        // Slide 1 is never listed, even where replace_name has a value.
        EXPECT_EQ(result.changedSlides, QList<int>{0}) << item.name;
    }
}

TEST(PlaceholderBookkeeping, GivesAPlaceholderItsValueBackWhenASlideThatUsesItReturns)
{
    PlaceholderBookkeeping bookkeeping("custom");
    QList<SlideModel> grid{slide({"replace_name", "replacev2_city"})};
    auto result = bookkeeping.run(grid, {}, {});
    ASSERT_EQ(result.plain.size(), 1);
    result.plain[0].value = "Anna";
    result.inPage[0].value = "Bern";

    // The slide leaves the grid; its values leave the lists with it.
    QList<SlideModel> empty;
    // The values come in with a grid that no longer uses them, so run has to remember them before
    // it drops their rows.
    result = bookkeeping.run(empty, result.plain, result.inPage);
    EXPECT_TRUE(result.plain.isEmpty());
    EXPECT_TRUE(result.inPage.isEmpty());
    EXPECT_EQ(bookkeeping.restoredValues().value("replace_name"), "Anna");

    QList<SlideModel> back{slide({"replace_name", "replacev2_city"}, true)};
    result = bookkeeping.run(back, result.plain, result.inPage);
    EXPECT_EQ(valueOf(result.plain, "replace_name"), "Anna");
    EXPECT_EQ(valueOf(result.inPage, "replacev2_city"), "Bern");
    // Judged by the values it got back.
    EXPECT_FALSE(back[0].hasMissingReplacements);
    // The entry is empty for a placeholder without a value, so it is checked before the next line
    // reads through it.
    ASSERT_TRUE(result.lookup.value("replacev2_city"));
    EXPECT_EQ(result.lookup.value("replacev2_city")->value, "Bern");
}

TEST(PlaceholderBookkeeping, KeepsAValueDeletedInItsRowEmpty)
{
    PlaceholderBookkeeping bookkeeping("custom");
    QList<SlideModel> grid{slide({"replace_name"})};
    bookkeeping.run(grid, {value("replace_name", "Anna")}, {});

    // Empty text is a value and replaces the remembered "Anna"; only a missing value is filled
    // from memory.
    const auto result = bookkeeping.run(grid, {value("replace_name", "")}, {});

    EXPECT_EQ(valueOf(result.plain, "replace_name"), QString(""));
    EXPECT_EQ(bookkeeping.restoredValues().value("replace_name"), QString(""));
}

TEST(PlaceholderBookkeeping, ShowsTheHintOnceWhenTheListFirstGetsRows)
{
    PlaceholderBookkeeping bookkeeping("custom");
    QList<SlideModel> inPageOnly{slide({"replacev2_city"})};
    // In-page placeholders make no plain rows, so this run neither shows the hint nor uses up its
    // one showing.
    EXPECT_FALSE(bookkeeping.run(inPageOnly, {}, {}).showRequestMoreAvailable);

    QList<SlideModel> grid{slide({"replace_name"})};
    const auto first = bookkeeping.run(grid, {}, {});
    EXPECT_TRUE(first.showRequestMoreAvailable);
    EXPECT_FALSE(bookkeeping.run(grid, first.plain, {}).showRequestMoreAvailable);

    // The rows went and come again: the hint was shown on this screen already.
    QList<SlideModel> empty;
    bookkeeping.run(empty, first.plain, {});
    // The arguments equal those of the run that showed the hint; only the object's memory makes
    // the answer differ.
    EXPECT_FALSE(bookkeeping.run(grid, {}, {}).showRequestMoreAvailable);
}
