#pragma once

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <optional>

/// A record that gives back the plain form it was built from, for the store and the upload.
class IReducible
{
public:
    virtual ~IReducible() = default;
    virtual QVariantMap reduce() const = 0;

protected:
    IReducible() = default;
    IReducible(const IReducible&) = default;
    IReducible& operator=(const IReducible&) = default;
};

/// The reduced forms of `records`, in their order.
template <typename Record>
QVariantList reduceAll(const QList<Record>& records)
{
    QVariantList reduced;
    reduced.reserve(records.size());
    for (const Record& record : records)
        reduced.append(record.reduce());
    return reduced;
}

/// Whether two records of a presentation (its slides, its placeholders' values) are the same as stored and
/// belong to the same presentation. Not an `operator==`, which would let a QVariant holding such a record
/// compare equal and so keep a list's renderer from hearing of it again.
template <typename Record>
bool sameRecord(const Record& a, const Record& b)
{
    return a.presentationId == b.presentationId && a.reduce() == b.reduce();
}

template <typename Record>
bool sameRecord(const std::optional<Record>& a, const std::optional<Record>& b)
{
    return a && b ? sameRecord(*a, *b) : !a && !b;
}

template <typename Record>
bool sameRecords(const QList<Record>& a, const QList<Record>& b)
{
    return std::ranges::equal(a, b, [](const Record& x, const Record& y) { return sameRecord(x, y); });
}
