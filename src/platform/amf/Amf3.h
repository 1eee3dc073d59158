#pragma once

#include "platform/amf/AmfDictionary.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

/// Reads and writes one value in the AMF3 format, the form in which the app keeps its objects on disk.
///
/// A value is a plain tree of QVariants:
/// - undefined is an invalid QVariant, null is `QVariant::fromValue(nullptr)`; the two stay apart;
/// - false and true are bool; an integer is int, any other number double (the writer writes an integer
///   outside the format's 29-bit range as a double, and a double always as a double);
/// - a string, XML and an XML document are QString; a date is a QDateTime in UTC (an invalid one for
///   the format's invalid date); a byte array is QByteArray;
/// - an object is a QVariantMap of its sealed and dynamic members. A typed object reads as a plain one:
///   its class name is dropped;
/// - an array with a dense part only, and every vector, is a QVariantList. An array that has named
///   members as well is a QVariantMap that holds them beside its dense elements, these under their
///   index as text ("0", "1", ...);
/// - a dictionary is an AmfDictionary.
///
/// A value that appears twice in a file, written once and referred to, reads as two equal copies. A
/// reference back to an array, object or dictionary that is still being read would make a cycle, which
/// such a tree cannot hold: the reader refuses it rather than cut the cycle in a place of its choosing.
/// Damaged or hostile input gives an error, never a crash or a large allocation: nesting is limited to
/// `MAX_DEPTH` levels, and a file whose references repeat values beyond `MAX_EXPANDED_SIZE` nodes and
/// bytes in all is refused, so that no small file can stand for a huge tree.
class Amf3
{
public:
    static constexpr int MAX_DEPTH = 128;
    static constexpr qint64 MAX_EXPANDED_SIZE = qint64(1) << 26;

    struct ReadResult
    {
        QVariant value;
        /// Empty when the read succeeded.
        QString error;

        bool ok() const { return error.isEmpty(); }
    };

    struct WriteResult
    {
        QByteArray bytes;
        /// Empty when the write succeeded.
        QString error;

        bool ok() const { return error.isEmpty(); }
    };

    /// Reads the one value that `bytes` holds; bytes after it are an error too.
    static ReadResult read(const QByteArray& bytes);

    /// Writes `value` with string references for repeated strings and trait references for objects of
    /// the same member names; a map is written as an anonymous object whose members are its keys. Fails
    /// for a kind of value that has no form in the format, and for a tree deeper than `MAX_DEPTH`.
    static WriteResult write(const QVariant& value);

private:
    Amf3() = default;
};
