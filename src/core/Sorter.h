#pragma once

#include "core/Content.h"
#include "models/ReplacementModel.h"

#include <QList>

#include <functional>

/// The orders in which content lists and the editor's placeholder lists are sorted. A comparator answers
/// -1 when its first argument goes first, 1 when the second does, and 0 when neither does. Folders come
/// before typed contents in every title and date order, ascending and descending.
class Sorter
{
public:
    using Comparator = int (*)(const Content& a, const Content& b);

    /// By displayed title, in UTF-16 code-unit order (capitals first); contents without one last.
    static int contentByTitle(const Content& a, const Content& b);
    /// By displayed title, descending; contents without one first.
    static int contentByTitleDesc(const Content& a, const Content& b);
    /// Contents with a payload first, then those whose payload is a dated record, then the older first.
    static int contentByDate(const Content& a, const Content& b);
    /// As `contentByDate`, the newer first.
    static int contentByDateDesc(const Content& a, const Content& b);
    static int contentByIsFolder(const Content& a, const Content& b);
    /// The latest view first.
    static int contentByHistory(const Content& a, const Content& b);
    /// By placeholder name, in code-unit order.
    static int placeholders(const ReplacementModel& p, const ReplacementModel& q);

    static void sort(ContentList& list, Comparator comparator);
    static void sort(QList<ReplacementModel>& list);

    /// A stable merge sort that stays within the list whatever the comparator answers, for orders that
    /// the data can make inconsistent (an invalid date equals every date).
    template <typename T, typename Compare>
    static void mergeSort(QList<T>& list, Compare compare)
    {
        QList<T> buffer(list.size());
        for (qsizetype width = 1; width < list.size(); width *= 2) {
            for (qsizetype left = 0; left < list.size(); left += 2 * width) {
                const qsizetype middle = std::min(left + width, list.size());
                const qsizetype right = std::min(left + 2 * width, list.size());
                qsizetype i = left;
                qsizetype j = middle;
                qsizetype out = left;
                while (i < middle && j < right)
                    buffer[out++] = compare(list.at(j), list.at(i)) < 0 ? list.at(j++) : list.at(i++);
                while (i < middle)
                    buffer[out++] = list.at(i++);
                while (j < right)
                    buffer[out++] = list.at(j++);
            }
            list.swap(buffer);
        }
    }

private:
    Sorter() = default;
};
