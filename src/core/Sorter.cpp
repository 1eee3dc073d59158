/*
 * Supplies comparators for contents and placeholders and passes them to a shared merge sort. The
 * title and date comparators run through a chain of tests, in which the first difference decides
 * and the later ones are not reached. The folder test comes first in each chain and ignores the
 * direction of the order. Nothing is kept between calls, so the order depends only on the items
 * and the comparator.
 */
#include "core/Sorter.h"

#include <cmath>
#include <string_view>

namespace {

// Compares the numeric values of the code units, without locale or case folding: "B" (0x42) goes
// before "a" (0x61). The result is reduced to -1, 0 or 1, so a caller can turn the order by
// negating it.
int compareCodeUnits(const QString& a, const QString& b)
{
    const std::u16string_view left(reinterpret_cast<const char16_t*>(a.utf16()), size_t(a.size()));
    const std::u16string_view right(reinterpret_cast<const char16_t*>(b.utf16()), size_t(b.size()));
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

/// -1 or 1 when exactly one of the two is a folder; 0 when both or neither are.
int foldersFirst(const Content& a, const Content& b)
{
    if (a.isFolder() == b.isFolder())
        return 0;
    return a.isFolder() ? -1 : 1;
}

/// The date of a dated payload, or none when the payload is no dated record.
std::optional<double> payloadDate(const Content& content)
{
    return std::visit(
        [](const auto& payload) -> std::optional<double> {
            using Payload = std::decay_t<decltype(payload)>;
            // The branch is chosen at compile time for each payload type, so `date` need not exist
            // in the types that are not listed. A new dated payload has to be added here, or it
            // sorts among the undated ones.
            if constexpr (
                std::is_same_v<
                    Payload,
                    PresentationModel> || std::is_same_v<Payload, PdfModel> || std::is_same_v<Payload, MovieModel> || std::is_same_v<Payload, SoundModel> || std::is_same_v<Payload, UrlModel>)
                return payload.date;
            else
                return std::nullopt;
        },
        content.data);
}

/// The date order before its last step is turned; `descending` turns only that step.
int byDate(const Content& a, const Content& b, bool descending)
{
    if (const int folders = foldersFirst(a, b))
        return folders;
    if (a.hasPayload() != b.hasPayload())
        return a.hasPayload() ? -1 : 1;
    const std::optional<double> first = payloadDate(a);
    const std::optional<double> second = payloadDate(b);
    if (first.has_value() != second.has_value())
        return first ? -1 : 1;
    if (!first)
        return 0;
    // An invalid date compares equal to any date.
    int order = 0;
    // Both comparisons are false for not-a-number, which leaves 0. With dates 5, not-a-number and
    // 3, the middle one equals both neighbours although 5 and 3 differ, so the order is not
    // transitive.
    if (*first > *second)
        order = 1;
    else if (*first < *second)
        order = -1;
    return descending ? -order : order;
}

} // namespace

int Sorter::contentByTitle(const Content& a, const Content& b)
{
    if (const int folders = foldersFirst(a, b))
        return folders;
    const QString first = a.displayedTitle();
    const QString second = b.displayedTitle();
    // Two empty titles are equal; against "A", an empty first title gives 1 and so goes behind it.
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() == second.isEmpty() ? 0 : (first.isEmpty() ? 1 : -1);
    return compareCodeUnits(first, second);
}

int Sorter::contentByTitleDesc(const Content& a, const Content& b)
{
    if (const int folders = foldersFirst(a, b))
        return folders;
    const QString first = a.displayedTitle();
    const QString second = b.displayedTitle();
    // The signs are the reverse of those in contentByTitle(), so among items of the same kind this
    // order is its exact mirror.
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() == second.isEmpty() ? 0 : (first.isEmpty() ? -1 : 1);
    return -compareCodeUnits(first, second);
}

int Sorter::contentByDate(const Content& a, const Content& b)
{
    return byDate(a, b, false);
}

int Sorter::contentByDateDesc(const Content& a, const Content& b)
{
    return byDate(a, b, true);
}

int Sorter::contentByIsFolder(const Content& a, const Content& b)
{
    return foldersFirst(a, b);
}

int Sorter::contentByHistory(const Content& a, const Content& b)
{
    if (a.historyTime > b.historyTime)
        return -1;
    if (a.historyTime < b.historyTime)
        return 1;
    return 0;
}

int Sorter::placeholders(const ReplacementModel& p, const ReplacementModel& q)
{
    // A missing placeholder name counts as empty text and therefore goes before every name that
    // has characters.
    return compareCodeUnits(p.placeholder.value_or(QString()), q.placeholder.value_or(QString()));
}

void Sorter::sort(ContentList& list, Comparator comparator)
{
    // Each pointer in the list is dereferenced without a test, so none may be null. Contents that
    // compare equal keep the order they had before.
    mergeSort(list, [comparator](const ContentPtr& a, const ContentPtr& b) { return comparator(*a, *b); });
}

void Sorter::sort(QList<ReplacementModel>& list)
{
    mergeSort(list, &Sorter::placeholders);
}
