/*
 * Checks the comparators and the sorting of Sorter, and then when the Filter singleton emits its
 * change signal. node() turns raw fields into content, which the tests either compare in pairs,
 * expecting -1, 0 or 1, or sort as a list. The order of titles depends on the string registry, so
 * that test signs in with a resource text of its own.
 */
#include "core/Sorter.h"

#include "SignedIn.h"
#include "core/Filter.h"
#include "support/Test.h"

#include <QSignalSpy>

#include <cmath>
#include <random>

namespace {

// Without a "type" field the result is a folder, and without a "title" it is called "n" after its
// id.
ContentPtr node(const QVariantMap& fields)
{
    return Content::create(item("n", "0", fields), true);
}

// Takes the list by value, so the caller's list keeps its order for the next comparator. The title
// is printed as stored, not as displayed.
QStringList titles(ContentList list, Sorter::Comparator comparator)
{
    Sorter::sort(list, comparator);
    QStringList result;
    for (const ContentPtr& content : list)
        result.append(content->title.value_or("(none)") + (content->isFolder() ? "/" : ""));
    return result;
}

} // namespace

TEST(Sorter, TitleOrdersPutFoldersFirstThenCompareDisplayedTitlesByCodeUnits)
{
    // "key_z" is displayed as "a", so it sorts between "B" and "b", although titles() prints the
    // key.
    SignedIn signedIn({}, {}, {{"key_z", "a"}});
    const ContentList list{node({{"type", "pdf"}, {"title", "b"}}), node({{"type", "pdf"}, {"title", "B"}}),
                           node({{"type", "pdf"}, {"title", "key_z"}}), node({{"type", "pdf"}}),
                           node({{"title", "folder"}})};
    // item() fills in a title from the id, so an item without one has to be made by hand.
    list[3]->title.reset();
    EXPECT_EQ(titles(list, &Sorter::contentByTitle), (QStringList{"folder/", "B", "key_z", "b", "(none)"}));
    // Only the order of titles is turned round; the folder stays in front.
    EXPECT_EQ(titles(list, &Sorter::contentByTitleDesc),
              (QStringList{"folder/", "(none)", "b", "key_z", "B"}));
    EXPECT_EQ(Sorter::contentByTitle(*list[3], *list[3]), 0);
    EXPECT_EQ(Sorter::contentByIsFolder(*list[4], *list[0]), -1);
    EXPECT_EQ(Sorter::contentByIsFolder(*list[0], *list[1]), 0);
}

TEST(Sorter, DateOrdersPutPayloadsAndDatedRecordsFirst)
{
    SignedIn signedIn;
    const ContentPtr folder = node({});
    const ContentPtr old = node({{"type", "pdf"}, {"data", QVariantMap{{"date", 100}}}});
    const ContentPtr young = node({{"type", "movie"}, {"data", QVariantMap{{"date", 200}}}});
    const ContentPtr generic =
        node({{"type", "generic"}, {"data", QVariantMap{{"elements", QVariantList{}}}}});
    const ContentPtr bare = node({{"type", "pdf"}});
    const ContentPtr bare2 = node({{"type", "url"}});
    // Both directions agree on the groups: folders, dated records, other payloads, then items
    // without a payload. Only the comparison of two dates, checked after the loop, changes its
    // sign.
    for (const Sorter::Comparator compare : {&Sorter::contentByDate, &Sorter::contentByDateDesc}) {
        EXPECT_EQ(compare(*folder, *old), -1);
        EXPECT_EQ(compare(*old, *folder), 1);
        EXPECT_EQ(compare(*old, *generic), -1) << "A dated record goes first";
        EXPECT_EQ(compare(*generic, *old), 1);
        EXPECT_EQ(compare(*generic, *generic), 0);
        EXPECT_EQ(compare(*bare, *bare2), 0);
        EXPECT_EQ(compare(*generic, *bare), -1) << "Any payload goes before none";
    }
    EXPECT_EQ(Sorter::contentByDate(*old, *young), -1);
    EXPECT_EQ(Sorter::contentByDateDesc(*old, *young), 1);

    // An invalid date equals every date, which no order can honour: sorting still stays in the list.
    ContentList many;
    // The fixed seed gives the same list in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 500; ++i) {
        const ContentPtr content =
            node({{"type", "pdf"}, {"data", QVariantMap{{"date", int(random() % 50)}}}});
        // Every third date becomes NaN. With a comparator that calls NaN equal to every date,
        // equality is no longer transitive, and std::sort has undefined behaviour for such an
        // order.
        if (i % 3 == 0)
            content->dataAs<PdfModel>()->date = std::nan("");
        many.append(content);
    }
    Sorter::sort(many, &Sorter::contentByDate);
    EXPECT_EQ(many.size(), 500);
    // The order is left unchecked because none is correct. The pointers are distinct, so a set of
    // 500 shows that no item was lost or doubled.
    EXPECT_EQ(QSet<ContentPtr>(many.cbegin(), many.cend()).size(), 500);
}

TEST(Sorter, HistoryGoesLatestFirstAndPlaceholdersByCodeUnits)
{
    SignedIn signedIn;
    EXPECT_EQ(Sorter::contentByHistory(*node({{"history", 5}}), *node({{"history", 3}})), -1);
    EXPECT_EQ(Sorter::contentByHistory(*node({{"history", 3}}), *node({{"history", 5}})), 1);
    EXPECT_EQ(Sorter::contentByHistory(*node({{"history", 3}}), *node({{"history", 3}})), 0);

    QList<ReplacementModel> values;
    for (const char* name : {"replacev2_name", "Zeta", "alpha", "Beta"})
        values.append(ReplacementModel::create(QVariantMap{{"placeholder", name}}, "p"));
    Sorter::sort(values);
    QStringList names;
    for (const ReplacementModel& value : values)
        names.append(*value.placeholder);
    // Upper case letters have lower code units than lower case ones, so "Zeta" comes before
    // "alpha".
    EXPECT_EQ(names, (QStringList{"Beta", "Zeta", "alpha", "replacev2_name"}));
}

TEST(Filter, SortSettersEmitOnlyOnChangeWhileTypesAndResetAlwaysEmit)
{
    // The filter is shared by the whole process. The counts below need it to start without a sort
    // order, and the resets at the end leave it that way again.
    Filter* filter = Filter::instance();
    QSignalSpy changes(filter, &Filter::change);
    filter->setSortBy(Filter::SortBy::Title);
    filter->setSortBy(Filter::SortBy::Title);
    EXPECT_EQ(changes.size(), 1);
    filter->setSortDir(Filter::SortDir::Asc);
    filter->setSortDir(Filter::SortDir::Asc);
    EXPECT_EQ(changes.size(), 2);
    filter->setTypes(QStringList{"pdf"});
    filter->setTypes(QStringList{"pdf"});
    // Setting an equal list still emits, so two calls take the count from 2 to 4, and the two
    // resets take it to 6.
    EXPECT_EQ(changes.size(), 4);
    filter->reset();
    filter->reset();
    EXPECT_EQ(changes.size(), 6);
    EXPECT_EQ(filter->sortBy(), std::nullopt);
    EXPECT_EQ(filter->sortDir(), std::nullopt);
    EXPECT_EQ(filter->types(), std::nullopt);
}
