#pragma once

#include <QString>
#include <QVariant>

#include <optional>

/// The rules by which records read the plain values of the wire and the store: trees of QVariantMap,
/// QVariantList, QString, numbers, bool and null, as JSON and the object store give them. An absent
/// value is an invalid QVariant, null is `QVariant::fromValue(nullptr)`.
namespace plain {

/// Null, as JSON and the store hold it.
QVariant null();
bool isNull(const QVariant& value);
/// Absent or null.
bool isNothing(const QVariant& value);

/// False for false, 0, not-a-number, the empty text, null and an absent value; true for everything
/// else, the text "0" included.
bool truth(const QVariant& value);
/// A record's flag: set by the number 1, the text "1" or true; not by "true", " 1" or any other number.
bool isOne(const QVariant& value);

/// A value as a number, the way a script would convert it: a text of a number is that number, the
/// empty text and null are 0, anything else that is not a number is not-a-number.
double toNumber(const QVariant& value);

/// The leading integer of a value's decimal text (leading blanks and a sign allowed); not-a-number when
/// it has no digit there.
double leadingInteger(const QVariant& value);

/// Milliseconds as Unix seconds, halves rounded upward.
double toSeconds(double milliseconds);

/// An id, a title or a key: a number given for one is its decimal text. Absent and null give nothing.
std::optional<QString> text(const QVariant& value);
/// A text that may be null, as a plain value.
QVariant fromText(const std::optional<QString>& value);

} // namespace plain

/// The entry `key` of `object`; `fallback` when the object is missing or false, has no such entry, or the
/// entry is null or not-a-number. Any other entry comes back as it is, 0, "" and false included.
QVariant getKeyValue(const QVariant& object, const QString& key, const QVariant& fallback = plain::null());
