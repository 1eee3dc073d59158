#pragma once

#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QVariant>

#include <optional>
#include <utility>

/// A dictionary of the AMF3 format: a map whose keys may be values of any kind, not only texts. It keeps
/// its entries in the order in which they were read or added.
struct AmfDictionary
{
    using Entry = std::pair<QVariant, QVariant>;

    QList<Entry> entries;
    /// The file's flag for a map that holds its keys weakly. It changes nothing here; it is kept so that
    /// a value read and written again stays as it was.
    bool weakKeys = false;

    /// The value of the first entry whose key equals `key`, or none.
    std::optional<QVariant> value(const QVariant& key) const;

    bool operator==(const AmfDictionary&) const = default;
};

QDebug operator<<(QDebug debug, const AmfDictionary& dictionary);

Q_DECLARE_METATYPE(AmfDictionary)
