#pragma once

#include <QList>
#include <QVariantList>
#include <QVariantMap>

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
