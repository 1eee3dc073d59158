/*
 * Turns bytes in the AMF3 format into a `QVariant` and back. `Reader` and `Writer` walk the value
 * recursively: `readValue` and `writeValue` choose by type, and containers call them again for
 * their elements. Strings, object traits and complex values are numbered in the order in which
 * they first appear, and a repeat may be just that number, so reads and table entries must follow
 * the order of the bytes. Nesting, lengths and the size that references unfold to are limited; a
 * breach throws `Failure`, which `read` and `write` turn into a result with a reason.
 */
#include "platform/amf/Amf3.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The byte in front of a value that tells its type. The writer makes neither XML nor vectors: a
// vector that was read goes out again as an `Array`, and XML as a `String`.
enum Marker : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0a,
    Xml = 0x0b,
    ByteArray = 0x0c,
    VectorInt = 0x0d,
    VectorUint = 0x0e,
    VectorDouble = 0x0f,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// An integer has 29 bits including its sign, so it runs from -268435456 to 268435455.
// `writeInteger` sends anything beyond that as a `Double`.
constexpr qint64 MIN_INTEGER = -(qint64(1) << 28);
constexpr qint64 MAX_INTEGER = (qint64(1) << 28) - 1;
/// The largest length or count that the format can carry beside its reference flag.
constexpr qint64 MAX_LENGTH = (qint64(1) << 28) - 1;
/// The range of a date in milliseconds, as wide as the dates that the format's platform allows.
constexpr double MAX_DATE_MS = 8.64e15;

/// Thrown inside the reader and the writer; caught at their entry.
struct Failure
{
    // Handed to the caller of `read` or `write`; the reader's reasons end with a byte position.
    QString reason;
};

// Reads one value from start to end. An instance serves a single read, since its tables, depth and
// size count are not reset.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : _bytes(bytes)
    {}

    QVariant readAll()
    {
        if (_bytes.isEmpty())
            fail("there is no value");
        QVariant value = readValue();
        // Bytes left over are an error, not the start of a second value.
        if (_position != _bytes.size())
            fail("there are bytes after the value");
        return value;
    }

    qsizetype position() const { return _position; }

private:
    /// An entry of the object table: arrays, objects, dictionaries, vectors, dates, byte arrays and XML.
    struct Entry
    {
        QVariant value;
        /// Nodes and bytes that a reference to it repeats.
        qint64 size = 1;
        /// False while the value is still being read, so that a reference to it would be a cycle.
        bool complete = false;
    };

    struct Traits
    {
        // Names whose values follow in this order, without being named again in each object. A
        // dynamic object can have further members, which come with their names.
        QStringList sealedMembers;
        bool dynamic = false;
    };

    /// Counts nested containers, and fails beyond the limit.
    class Level
    {
    public:
        explicit Level(Reader& reader)
            : _reader(reader)
        {
            // Bounds the recursion, and with it the stack, however deep the bytes nest their
            // containers. A reference returns before a `Level` is made and adds no depth.
            if (++_reader._depth > Amf3::MAX_DEPTH)
                _reader.fail("the value is nested too deeply");
        }
        ~Level() { --_reader._depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Reader& _reader;
    };

    [[noreturn]] void fail(const QString& reason) const
    {
        // The position is that of the next unread byte, which often lies just behind the part that
        // was wrong.
        throw Failure{QString("%1 (at byte %2)").arg(reason).arg(_position)};
    }

    qsizetype remaining() const { return _bytes.size() - _position; }

    void need(qint64 count) const
    {
        if (count > remaining())
            fail("the data ends too soon");
    }

    /// Refuses a length or count of items that the bytes left cannot hold, before anything is allocated
    /// for them.
    void needForLength(qint64 length, qint64 bytesEach = 1) const
    {
        // `length` stays below 2^28 and `bytesEach` is at most 8, so the product cannot overflow
        // 64 bits.
        if (length * bytesEach > remaining())
            fail(QString("the data ends too soon for a length of %1").arg(length));
    }

    // Keeps the size that the value would have with its references written out. Without the limit
    // a few bytes could unfold to a huge value: an array of ten references to an array of ten
    // references, and so on, grows tenfold with each level.
    void count(qint64 size)
    {
        _expandedSize += size;
        if (_expandedSize > Amf3::MAX_EXPANDED_SIZE)
            fail("the references repeat too much");
    }

    quint8 readByte()
    {
        need(1);
        return quint8(_bytes[_position++]);
    }

    /// An unsigned integer of 29 bits in one to four bytes; the last of four gives all its eight bits.
    quint32 readU29()
    {
        // The high bit of each of the first three bytes says that another follows. 0x82 0x2c reads
        // as 2 * 128 + 44 = 300.
        quint32 value = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 byte = readByte();
            if (!(byte & 0x80))
                return (value << 7) | byte;
            value = (value << 7) | (byte & 0x7f);
        }
        return (value << 8) | readByte();
    }

    quint32 readU32()
    {
        need(4);
        const quint32 value = qFromBigEndian<quint32>(_bytes.constData() + _position);
        _position += 4;
        return value;
    }

    double readDouble()
    {
        need(8);
        const quint64 bits = qFromBigEndian<quint64>(_bytes.constData() + _position);
        _position += 8;
        return std::bit_cast<double>(bits);
    }

    QString readUtf8(qint64 length)
    {
        needForLength(length);
        QString text = QString::fromUtf8(_bytes.constData() + _position, length);
        _position += length;
        return text;
    }

    /// A string of names and values: inline (then kept for references, unless empty) or a reference.
    QString readString()
    {
        // The bits above the lowest are an index or a count of bytes: 0x07 announces 3 bytes of
        // text, 0x02 means the second string of the table.
        const quint32 header = readU29();
        if (!(header & 1)) {
            const quint32 index = header >> 1;
            if (index >= quint32(_strings.size()))
                fail("a string reference points past the strings read");
            return _strings[index];
        }
        QString text = readUtf8(header >> 1);
        // The empty text takes no number; an entry for it would shift the later references.
        if (!text.isEmpty())
            _strings.append(text);
        return text;
    }

    /// Reads a header that is either a reference to the object table or, with its low bit set, carries
    /// the rest of the header. A reference gives the referred value.
    std::optional<QVariant> readReference(quint32 header)
    {
        if (header & 1)
            return std::nullopt;
        const quint32 index = header >> 1;
        if (index >= _objects.size())
            fail("a reference points past the values read");
        const Entry& entry = _objects[index];
        if (!entry.complete)
            fail("a reference points back to a value that is still being read");
        count(entry.size);
        return entry.value;
    }

    /// Adds an entry for a value that is read now, and gives its index.
    size_t addEntry()
    {
        // Called before the contents are read, because an outer value is numbered ahead of those
        // inside it: for an array in an array, the outer is 0 and the inner 1. Callers keep the
        // index and not a reference, since nested values can make the vector move its entries.
        _objects.push_back({});
        return _objects.size() - 1;
    }

    void completeEntry(size_t index, const QVariant& value, qint64 expandedBefore)
    {
        Entry& entry = _objects[index];
        entry.value = value;
        // All that was counted since the value began, itself included: an array of three integers
        // has size 4.
        entry.size = _expandedSize - expandedBefore;
        entry.complete = true;
    }

    QVariant readValue()
    {
        const quint8 marker = readByte();
        switch (marker) {
        // `Undefined` becomes an invalid `QVariant` and `Null` one that holds `nullptr`, so that
        // the writer can tell them apart again.
        case Undefined:
            count(1);
            return {};
        case Null:
            count(1);
            return QVariant::fromValue(nullptr);
        case False:
        case True:
            count(1);
            return marker == True;
        case Integer: {
            count(1);
            // Bit 28 is the sign: 0x1fffffff gives 536870911 - 536870912 = -1.
            const quint32 raw = readU29();
            // A 29-bit two's complement number.
            return int(raw & 0x10000000 ? qint64(raw) - (qint64(1) << 29) : qint64(raw));
        }
        case Double:
            count(1);
            return readDouble();
        case String:
            count(1);
            return readString();
        case XmlDocument:
        case Xml:
            return readXml();
        case Date:
            return readDate();
        case Array:
            return readArray();
        case Object:
            return readObject();
        case ByteArray:
            return readByteArray();
        case VectorInt:
        case VectorUint:
        case VectorDouble:
        case VectorObject:
            return readVector(marker);
        case Dictionary:
            return readDictionary();
        default:
            // Steps back, so that the reported position is that of the marker.
            --_position;
            fail(QString("unknown type marker %1").arg(marker));
        }
    }

    // XML is kept as text and not parsed. It takes a place in the object table, while its text
    // does not enter the string table.
    QVariant readXml()
    {
        const quint32 header = readU29();
        if (auto referred = readReference(header))
            return *referred;
        const qint64 before = _expandedSize;
        count(1);
        const size_t index = addEntry();
        const QString text = readUtf8(header >> 1);
        completeEntry(index, text, before);
        return text;
    }

    QVariant readDate()
    {
        const quint32 header = readU29();
        if (auto referred = readReference(header))
            return *referred;
        const qint64 before = _expandedSize;
        count(1);
        const size_t index = addEntry();
        const double ms = readDouble();
        QDateTime date;
        // NaN, infinities and numbers out of range give an invalid date, not a failure. The check
        // also keeps the cast to `qint64` defined, which cuts off a fraction of a millisecond.
        if (std::isfinite(ms) && std::abs(ms) <= MAX_DATE_MS)
            date = QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
        completeEntry(index, date, before);
        return date;
    }

    QVariant readByteArray()
    {
        const quint32 header = readU29();
        if (auto referred = readReference(header))
            return *referred;
        const qint64 length = header >> 1;
        needForLength(length);
        const qint64 before = _expandedSize;
        // Each byte counts, so that repeated references to a large array use up the limit in
        // proportion to its length.
        count(1 + length);
        const size_t index = addEntry();
        const QByteArray bytes = _bytes.mid(_position, length);
        _position += length;
        completeEntry(index, bytes, before);
        return bytes;
    }

    QVariant readArray()
    {
        const quint32 header = readU29();
        if (auto referred = readReference(header))
            return *referred;
        const Level level(*this);
        const qint64 before = _expandedSize;
        count(1);
        const size_t index = addEntry();

        // The named members come first, up to an empty name, and the dense elements follow.
        QVariantMap named;
        for (QString name = readString(); !name.isEmpty(); name = readString())
            named.insert(name, readValue());

        // Every element takes at least one byte.
        const qint64 denseCount = header >> 1;
        needForLength(denseCount);
        QVariant value;
        // Without names the array becomes a list. With names it becomes a map, where the dense
        // elements get the keys "0", "1" and so on; such a key replaces a named member that has
        // the same name.
        if (named.isEmpty()) {
            QVariantList list;
            list.reserve(denseCount);
            for (qint64 i = 0; i < denseCount; ++i)
                list.append(readValue());
            value = list;
        } else {
            for (qint64 i = 0; i < denseCount; ++i)
                named.insert(QString::number(i), readValue());
            value = named;
        }
        completeEntry(index, value, before);
        return value;
    }

    QVariant readObject()
    {
        const quint32 header = readU29();
        if (auto referred = readReference(header))
            return *referred;
        const Level level(*this);
        const qint64 before = _expandedSize;
        count(1);

        // Above the reference flag, the header has one bit each for traits written here, a form of
        // its own and dynamic members, then the count of sealed members. 0x23 thus means new
        // traits, not dynamic, with 2 names.
        Traits traits;
        if (!(header & 2)) {
            const quint32 traitsIndex = header >> 2;
            if (traitsIndex >= _traits.size())
                fail("a traits reference points past the traits read");
            // A copy, because objects among the members can add traits and make the vector move
            // them.
            traits = _traits[traitsIndex];
        } else if (header & 4) {
            // The length of such a body is not given, so the reader cannot skip it either.
            const QString className = readString();
            fail(QString("the object of class \"%1\" writes itself in a form of its own, which cannot be "
                         "read without its class")
                     .arg(className));
        } else {
            traits.dynamic = header & 8;
            const qint64 sealedCount = header >> 4;
            // Every member name takes at least one byte.
            needForLength(sealedCount);
            // It has to be read all the same: a name that is not empty takes a number in the
            // string table.
            readString(); // the class name, dropped: a typed object reads as a plain one
            traits.sealedMembers.reserve(sealedCount);
            for (qint64 i = 0; i < sealedCount; ++i)
                traits.sealedMembers.append(readString());
            // Stored ahead of the members, since objects among them bring traits that take the
            // next numbers.
            _traits.push_back(traits);
        }

        const size_t index = addEntry();
        QVariantMap members;
        for (const QString& name : std::as_const(traits.sealedMembers))
            members.insert(name, readValue());
        if (traits.dynamic) {
            // Pairs follow until an empty name. A dynamic member with the name of a sealed one
            // replaces its value.
            for (QString name = readString(); !name.isEmpty(); name = readString())
                members.insert(name, readValue());
        }
        completeEntry(index, members, before);
        return members;
    }

    QVariant readVector(quint8 marker)
    {
        const quint32 header = readU29();
        if (auto referred = readReference(header))
            return *referred;
        const Level level(*this);
        const qint64 before = _expandedSize;
        count(1);
        const size_t index = addEntry();
        const qint64 length = header >> 1;
        readByte(); // whether the vector had a fixed length
        // The fewest bytes that an element can take, for the check ahead of `reserve`. An element
        // of a `VectorObject` has at least its marker.
        const qint64 elementSize = marker == VectorDouble ? 8 : marker == VectorObject ? 1 : 4;
        needForLength(length, elementSize);
        if (marker == VectorObject)
            readString(); // the element type's name

        QVariantList list;
        list.reserve(length);
        for (qint64 i = 0; i < length; ++i) {
            switch (marker) {
            case VectorInt:
                list.append(qint32(readU32()));
                break;
            case VectorUint: {
                const quint32 number = readU32();
                // Numbers up to 2147483647 become `int`, like the format's plain integers.
                // 3000000000 does not fit and becomes a `double`, which holds it exactly.
                list.append(number <= quint32(std::numeric_limits<int>::max()) ? QVariant(int(number))
                                                                               : QVariant(double(number)));
                break;
            }
            case VectorDouble:
                list.append(readDouble());
                break;
            default:
                list.append(readValue());
                // `readValue` has already counted the element, so the `count` below is passed
                // over.
                continue;
            }
            count(1);
        }
        completeEntry(index, list, before);
        return list;
    }

    QVariant readDictionary()
    {
        const quint32 header = readU29();
        if (auto referred = readReference(header))
            return *referred;
        const Level level(*this);
        const qint64 before = _expandedSize;
        count(1);
        const size_t index = addEntry();
        const qint64 length = header >> 1;
        // A list of pairs and not a map: keys can be values of any type, and the pairs keep their
        // order and their duplicates.
        AmfDictionary dictionary;
        dictionary.weakKeys = readByte() != 0;
        // Every key and every value takes at least one byte.
        needForLength(length, 2);
        dictionary.entries.reserve(length);
        for (qint64 i = 0; i < length; ++i) {
            QVariant key = readValue();
            dictionary.entries.append({std::move(key), readValue()});
        }
        QVariant value = QVariant::fromValue(dictionary);
        completeEntry(index, value, before);
        return value;
    }

    // Not copied, so the caller's array has to outlive the reader.
    const QByteArray& _bytes;
    qsizetype _position = 0;
    // References to strings, to complex values and to traits each have a table of their own,
    // numbered from 0.
    QStringList _strings;
    std::vector<Entry> _objects;
    std::vector<Traits> _traits;
    int _depth = 0;
    qint64 _expandedSize = 0;
};

// Builds the bytes for one value. It refers back to strings and traits but not to whole values, so
// a container that occurs twice is written twice. After a failure the bytes so far are only a
// fragment, and `write` does not return them.
class Writer
{
public:
    // Moves the bytes out while the tables stay, so it has to be the last call.
    QByteArray take() { return std::move(_bytes); }

    void writeValue(const QVariant& value)
    {
        // A type without a case of its own is refused at the end and not converted to something
        // near it.
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            writeByte(Undefined);
            return;
        case QMetaType::Nullptr:
            writeByte(Null);
            return;
        case QMetaType::Bool:
            writeByte(value.toBool() ? True : False);
            return;
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            writeInteger(value.toLongLong());
            return;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            // Compared while still unsigned, since a number from 2^63 up would turn negative as a
            // `qint64`.
            const qulonglong number = value.toULongLong();
            if (number <= quint64(MAX_INTEGER))
                writeInteger(qint64(number));
            else
                writeDouble(double(number));
            return;
        }
        case QMetaType::Float:
        case QMetaType::Double:
            writeDouble(value.toDouble());
            return;
        case QMetaType::QString:
            writeByte(String);
            writeString(value.toString());
            return;
        case QMetaType::QByteArray:
            writeByteArray(value.toByteArray());
            return;
        case QMetaType::QDateTime:
            writeDate(value.toDateTime());
            return;
        case QMetaType::QVariantList:
            writeArray(value.toList());
            return;
        case QMetaType::QStringList: {
            // Goes out as a plain array, so it reads back as a `QVariantList` of strings.
            const QStringList texts = value.toStringList();
            writeArray(QVariantList(texts.cbegin(), texts.cend()));
            return;
        }
        case QMetaType::QVariantMap:
            writeObject(value.toMap());
            return;
        case QMetaType::QVariantHash: {
            // The map sorts the keys, so hashes with the same keys give the same list of names and
            // can share traits.
            const QVariantHash hash = value.toHash();
            QVariantMap map;
            for (auto member = hash.cbegin(); member != hash.cend(); ++member)
                map.insert(member.key(), member.value());
            writeObject(map);
            return;
        }
        default:
            if (value.metaType() == QMetaType::fromType<AmfDictionary>()) {
                writeDictionary(value.value<AmfDictionary>());
                return;
            }
            throw Failure{QString("a value of type %1 has no form in the format").arg(value.typeName())};
        }
    }

private:
    /// Counts nested containers, and fails beyond the limit that the reader keeps.
    class Level
    {
    public:
        explicit Level(Writer& writer)
            : _writer(writer)
        {
            if (++_writer._depth > Amf3::MAX_DEPTH)
                throw Failure{"the value is nested too deeply"};
        }
        ~Level() { --_writer._depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Writer& _writer;
    };

    void writeByte(quint8 byte) { _bytes.append(char(byte)); }

    void writeU29(quint32 value)
    {
        // The highest bits go first, and all but the last byte carry a set high bit: 300 becomes
        // 0x82 0x2c. `value` must be below 2^29, as the longest form has room for 7 + 7 + 7 + 8
        // bits.
        if (value < 0x80) {
            writeByte(value);
        } else if (value < 0x4000) {
            writeByte((value >> 7) | 0x80);
            writeByte(value & 0x7f);
        } else if (value < 0x200000) {
            writeByte((value >> 14) | 0x80);
            writeByte(((value >> 7) & 0x7f) | 0x80);
            writeByte(value & 0x7f);
        } else {
            writeByte((value >> 22) | 0x80);
            writeByte(((value >> 15) & 0x7f) | 0x80);
            writeByte(((value >> 8) & 0x7f) | 0x80);
            writeByte(value & 0xff);
        }
    }

    /// A header that carries a length or count beside a set low bit.
    void writeLengthHeader(qint64 length)
    {
        // With this limit the shifted length and its flag still fit in 29 bits. A length of 3
        // gives the header 7.
        if (length > MAX_LENGTH)
            throw Failure{QString("a length of %1 is too long for the format").arg(length)};
        writeU29(quint32(length << 1) | 1);
    }

    void writeInteger(qint64 number)
    {
        if (number < MIN_INTEGER || number > MAX_INTEGER) {
            // A `double` holds whole numbers exactly up to 2^53; larger ones may be rounded.
            writeDouble(double(number));
            return;
        }
        writeByte(Integer);
        // The mask leaves the low 29 bits of the two's complement: -1 goes out as 0x1fffffff.
        writeU29(quint32(number) & 0x1fffffff);
    }

    void writeDouble(double number)
    {
        writeByte(Double);
        writeRawDouble(number);
    }

    void writeRawDouble(double number)
    {
        char raw[8];
        // The format has the highest byte first, whatever the order of the machine.
        qToBigEndian(std::bit_cast<quint64>(number), raw);
        _bytes.append(raw, sizeof raw);
    }

    /// Without marker: a reference when the same text was written before; the empty text never is one.
    void writeString(const QString& text)
    {
        if (text.isEmpty()) {
            // A length of 0 with the low bit set. It gets no number here, just as in the reader's
            // table.
            writeU29(1);
            return;
        }
        if (const auto found = _strings.constFind(text); found != _strings.cend()) {
            writeU29(quint32(*found) << 1);
            return;
        }
        // The header counts the UTF-8 bytes and not the characters: a text of one "é" has length
        // 2.
        const QByteArray utf8 = text.toUtf8();
        writeLengthHeader(utf8.size());
        _bytes.append(utf8);
        // Past this count a reference no longer fits in its header.
        if (_strings.size() <= MAX_LENGTH)
            _strings.insert(text, int(_strings.size()));
    }

    void writeByteArray(const QByteArray& bytes)
    {
        writeByte(ByteArray);
        writeLengthHeader(bytes.size());
        _bytes.append(bytes);
    }

    void writeDate(const QDateTime& date)
    {
        writeByte(Date);
        // Says only that the date is written here and is not a reference; the other bits carry
        // nothing.
        writeU29(1);
        // An invalid date goes out as NaN, which `readDate` gives back as an invalid date. The
        // time zone is not written: the same moment reads back in UTC.
        writeRawDouble(date.isValid() ? double(date.toMSecsSinceEpoch())
                                      : std::numeric_limits<double>::quiet_NaN());
    }

    void writeArray(const QVariantList& list)
    {
        const Level level(*this);
        writeByte(Array);
        writeLengthHeader(list.size());
        writeU29(1); // no named members
        for (const QVariant& element : list)
            writeValue(element);
    }

    /// An anonymous object whose keys are its sealed members, so that maps of the same keys share traits.
    void writeObject(const QVariantMap& map)
    {
        const Level level(*this);
        writeByte(Object);
        // The keys come sorted and the values below are written in the same order, which is how
        // the reader matches them. An empty key survives as a sealed name, while among dynamic
        // members it would end the list.
        const QStringList names = map.keys();
        if (const auto found = _traits.constFind(names); found != _traits.cend()) {
            // The low bits 01 mean an object written here whose traits are a reference. Traits
            // number 2 gives 2 * 4 + 1 = 9.
            writeU29((quint32(*found) << 2) | 1);
        } else {
            // The count shares the header with four flag bits, which leaves it 25 of the 29.
            if (names.size() > (qint64(1) << 25) - 1)
                throw Failure{"an object has too many members for the format"};
            // The flags 0011 mean that object and traits are both written here and that there are
            // no dynamic members. Two members give 0x23.
            writeU29((quint32(names.size()) << 4) | 3);
            writeString({});
            for (const QString& name : names)
                writeString(name);
            // Numbered before the values are written, as in the reader, since objects inside bring
            // traits of their own. The limit keeps the index, shifted by two bits, within the
            // header.
            if (_traits.size() < (qint64(1) << 27))
                _traits.insert(names, int(_traits.size()));
        }
        for (auto member = map.cbegin(); member != map.cend(); ++member)
            writeValue(member.value());
    }

    void writeDictionary(const AmfDictionary& dictionary)
    {
        const Level level(*this);
        writeByte(Dictionary);
        writeLengthHeader(dictionary.entries.size());
        writeByte(dictionary.weakKeys ? 1 : 0);
        for (const auto& [key, value] : dictionary.entries) {
            // Key and value alternate, each with its own marker, and equal keys are not merged.
            writeValue(key);
            writeValue(value);
        }
    }

    QByteArray _bytes;
    // The numbers that the reader will give to the same strings and traits. An entry missing or
    // added on one side only would turn later references to the wrong item.
    QHash<QString, int> _strings;
    QHash<QStringList, int> _traits;
    int _depth = 0;
};

} // namespace

Amf3::ReadResult Amf3::read(const QByteArray& bytes)
{
    Reader reader(bytes);
    try {
        return {reader.readAll(), {}};
    } catch (const Failure& failure) {
        // A lone `Undefined` also reads as an invalid value, so the reason and not the value tells
        // a failure from a success.
        return {{}, failure.reason};
    }
}

Amf3::WriteResult Amf3::write(const QVariant& value)
{
    Writer writer;
    try {
        writer.writeValue(value);
        return {writer.take(), {}};
    } catch (const Failure& failure) {
        return {{}, failure.reason};
    }
}
