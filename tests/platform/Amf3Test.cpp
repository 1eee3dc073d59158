/*
 * Checks the AMF3 reader and writer against bytes worked out by hand, against each other and
 * against damaged input. Hand-made files cover the reference tables for strings, traits and
 * objects, and a value with many kinds of content goes through a write and a read. The same files
 * are then cut off and mutated, where the reader has to refuse with a reason or give a value that
 * can be written again. Comparisons go through the written bytes as well, since equal variants can
 * differ in kind.
 */
#include "platform/amf/Amf3.h"

#include "support/Test.h"

#include <QDateTime>

#include <random>

using testing::HasSubstr;

namespace {

/// Bytes from hexadecimal digits; spaces may stand between them.
QByteArray hex(const char* digits)
{
    // fromHex skips characters that are not hexadecimal digits, which is what allows the spaces.
    return QByteArray::fromHex(digits);
}

// A valid variant that holds a null pointer. It stands for AMF null, while an invalid QVariant()
// stands for undefined, and the tests keep the two apart.
const QVariant null = QVariant::fromValue(nullptr);
const QDateTime someDate = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);

QVariantMap point(int x, int y)
{
    return {{"x", x}, {"y", y}};
}

/// Equal, and of the same kinds down to each number: int stays int, double stays double.
void expectSame(const QVariant& actual, const QVariant& expected)
{
    EXPECT_EQ(actual, expected);
    // Variants compare numbers by value, so int 2 equals double 2.0. Their bytes differ, "04 02"
    // against "05 40 00...", and so give a changed kind away.
    EXPECT_EQ(Amf3::write(actual).bytes, Amf3::write(expected).bytes);
}

// A refused file fails the test with the reader's reason, but the test goes on with whatever value
// came back.
QVariant readOrFail(const QByteArray& bytes)
{
    const Amf3::ReadResult result = Amf3::read(bytes);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return result.value;
}

// Files as another encoder writes them, worked out by hand.

/// [Point(1, 2), Point(3, 4), {label: "Point", x: {z: 2.5}, inner: {label: true}}, the first point again]
const QByteArray typedObjects = hex("09 09 01")                               // array of 4, no names
                                + hex("0a 23 0b") + "Point" + hex("03") + "x" // traits: class, 2 sealed
                                + hex("03") + "y" + hex("04 01 04 02")        // x = 1, y = 2
                                + hex("0a 01 04 03 04 04")                    // traits 0: x = 3, y = 4
                                + hex("0a 0b 01 0b") + "label" + hex("06 00") // dynamic; "Point" by ref
                                + hex("02 0a 13 01 03") + "z"                 // "x": new traits, sealed z
                                + hex("05 40 04 00 00 00 00 00 00")           // z = 2.5
                                + hex("0b") + "inner" + hex("0a 05 06 03 01") // traits 1, label = true
                                + hex("01 0a 02");                            // end; object 1 again

/// An array with named members "when" and "again" (one date) and dense elements: bytes twice, XML twice.
const QByteArray referencedValues = hex("09 09 09") + "when" + hex("08 01 42 78 bc fe 56 80 00 00 0b")
                                    + "again" + hex("08 02 01")   // the date by reference; end of names
                                    + hex("0c 07 01 02 03 0c 04") // bytes, then by reference
                                    + hex("0b 09") + "<a/>" + hex("0b 06");

/// A weak dictionary {5: "one", "k": null, {a: 1}: the same object by reference}.
const QByteArray dictionary = hex("11 07 01 04 05 06 07") + "one" + hex("06 03") + "k" + hex("01 0a 0b 01 03")
                              + "a" + hex("04 01 01 0a 02");

// One value with many kinds in it, chosen for the pairs that are easily mixed up: undefined and
// null, 42 and 2.0, text and bytes, a valid and an invalid date, an empty list and an empty map.
QVariant richValue()
{
    // The byte array needs its length given, because its first byte is zero and would end a C
    // string.
    AmfDictionary dictionary{
        {{1, "one"}, {QVariantMap{{"k", "v"}}, QVariantList{null}}, {"Grüße", QByteArray("\0\1", 2)}}, true};
    return QVariantMap{
        {"undefined", QVariant()},
        {"null", null},
        {"yes", true},
        {"no", false},
        {"int", 42},
        {"negative", -7},
        {"double", 2.0},
        {"text", "Grüße"},
        {"empty", ""},
        {"", "an empty key"},
        {"date", someDate},
        {"invalid date", QDateTime()},
        {"bytes", QByteArray("\0\1\2", 3)},
        {"list", QVariantList{1, "text", QVariantList{}, QVariantMap{}}},
        {"dictionary", QVariant::fromValue(dictionary)},
        {"records", QVariantList{QVariantMap{{"a", 1}, {"b", "x"}}, QVariantMap{{"a", 2}, {"b", "y"}}}},
    };
}

// The three files made by hand use references as another encoder would; the fourth shows the
// writer's own output.
QList<QByteArray> validFiles()
{
    return {typedObjects, referencedValues, dictionary, Amf3::write(richValue()).bytes};
}

} // namespace

TEST(Amf3Read, ReadsEveryKindOfValueAsItsPlainForm)
{
    // Integers take seven bits a byte while the top bit is set, and a fourth byte gives all eight:
    // 81 00 is 1 * 128 + 0 = 128. Four bytes hold 29 bits with a sign, so ff ff ff ff is -1 and c0
    // 80 80 00 is -2^28.
    const struct
    {
        // Lengths are doubled and have the lowest bit set when the content follows: 09 is 4 * 2 +
        // 1, and "hé!" takes four bytes in UTF-8.
        QByteArray bytes;
        // Plain forms lose some detail: XML becomes text, a vector becomes a list without its
        // class name, and a date that is not a number becomes an invalid QDateTime. An unsigned
        // 4294967295 does not fit an int and comes as a double.
        QVariant expected;
    } cases[] = {
        {hex("00"), QVariant()},
        {hex("01"), null},
        {hex("02"), false},
        {hex("03"), true},
        {hex("04 00"), 0},
        {hex("04 7f"), 127},
        {hex("04 81 00"), 128},
        {hex("04 ff 7f"), 16383},
        {hex("04 81 80 00"), 16384},
        {hex("04 bf ff ff ff"), 268435455},
        {hex("04 ff ff ff ff"), -1},
        {hex("04 c0 80 80 00"), -268435456},
        {hex("05 3f f8 00 00 00 00 00 00"), 1.5},
        {hex("06 01"), ""},
        {hex("06 09 68 c3 a9 21"), "hé!"},
        {hex("0b 09") + "<a/>", "<a/>"},
        {hex("07 09") + "<b/>", "<b/>"},
        {hex("08 01 42 78 bc fe 56 80 00 00"), someDate},
        {hex("08 01 7f f8 00 00 00 00 00 00"), QDateTime()},
        {hex("0c 07 00 ff 41"), QByteArray("\0\xff\x41", 3)},
        {hex("09 01 01"), QVariantList()},
        {hex("0a 0b 01 01"), QVariantMap()},
        {hex("0d 05 00 00 00 00 01 ff ff ff ff"), QVariantList{1, -1}},
        {hex("0e 05 01 00 00 00 07 ff ff ff ff"), QVariantList{7, 4294967295.0}},
        {hex("0f 03 00 3f e0 00 00 00 00 00 00"), QVariantList{0.5}},
        {hex("10 05 00 07") + "Foo" + hex("06 03 61 01"), QVariantList{"a", null}},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        expectSame(readOrFail(bytes), expected);
    }
}

TEST(Amf3Read, ResolvesStringTraitAndObjectReferencesAcrossNestedTypedAndDynamicObjects)
{
    // The member "label" and the text "Point" are references into the string table here; the inner
    // object reuses the dynamic traits of the outer one.
    const QVariantMap third{
        {"label", "Point"}, {"x", QVariantMap{{"z", 2.5}}}, {"inner", QVariantMap{{"label", true}}}};

    // Class names are dropped, so a Point is a plain map. The last element refers to object 1, the
    // first point, because the array itself is object 0.
    expectSame(readOrFail(typedObjects), QVariantList{point(1, 2), point(3, 4), third, point(1, 2)});
}

TEST(Amf3Read, ReadsDatesBytesAndXmlByReferenceAndAnArrayWithNamesAsAMap)
{
    const QByteArray bytes("\1\2\3");

    // Named members make the whole array a map, and the dense elements get their index as key.
    // Dates, bytes and XML share one reference table with the array: it is 0, the date 1, the
    // bytes 2 and the XML 3, so "0c 04" means 4 / 2 = 2.
    expectSame(readOrFail(referencedValues), QVariantMap{{"when", someDate},
                                                         {"again", someDate},
                                                         {"0", bytes},
                                                         {"1", bytes},
                                                         {"2", "<a/>"},
                                                         {"3", "<a/>"}});
}

TEST(Amf3Read, ReadsADictionaryWithKeysOfAnyKindInTheirOrder)
{
    const QVariantMap object{{"a", 1}};
    // The flag at the end is the weak mark. The value of the last entry is a reference to its own
    // key, object 1 after the dictionary itself.
    const AmfDictionary expected{{{5, "one"}, {"k", null}, {object, object}}, true};

    const QVariant value = readOrFail(dictionary);

    expectSame(value, QVariant::fromValue(expected));
    // Lookup works with a map as key, and an absent key gives nullopt instead of an undefined
    // value.
    EXPECT_EQ(value.value<AmfDictionary>().value(object), object);
    EXPECT_EQ(value.value<AmfDictionary>().value("missing"), std::nullopt);
}

TEST(Amf3Write, WritesRepeatedStringsAndObjectShapesAsReferences)
{
    const QVariantList value{QVariantMap{{"id", "a"}, {"n", 1}},
                             QVariantMap{{"id", "a"}, {"n", 2.5}},
                             QVariantMap{{"id", "b"}},
                             "id",
                             "",
                             ""};

    // The string table fills in order: "id" is 0, "n" is 1 and "a" is 2, so "a" comes back as 2 *
    // 2 = 04. The third map lacks "n" and needs traits of its own. The empty string is written out
    // as 01 each time and takes no place in the table.
    const QByteArray expected = hex("09 0d 01")                                 // a dense array of 6
                                + hex("0a 23 01 05") + "id" + hex("03") + "n"   // new traits: id, n
                                + hex("06 03") + "a" + hex("04 01")             // id = "a", n = 1
                                + hex("0a 01 06 04 05 40 04 00 00 00 00 00 00") // traits 0, "a" by ref
                                + hex("0a 13 01 00 06 03") + "b"                // new traits: id by ref
                                + hex("06 00 06 01 06 01");                     // "id" by ref; "" twice
    EXPECT_EQ(Amf3::write(value).bytes.toHex(' '), expected.toHex(' '));
}

TEST(Amf3Write, WritesIntegersOutsideTwentyNineBitsAsDoubles)
{
    // The range is -2^28 to 2^28 - 1, and both ends are here with their neighbours outside. The
    // value decides for integer types, so qint64(-1) is still an integer, but a double stays a
    // double even at 2.0. The largest qulonglong is rounded to 2^64.
    const struct
    {
        QVariant value;
        QByteArray expected;
    } cases[] = {
        {268435455, hex("04 bf ff ff ff")},
        {-268435456, hex("04 c0 80 80 00")},
        {qint64(-1), hex("04 ff ff ff ff")},
        {268435456, hex("05 41 b0 00 00 00 00 00 00")},
        {qint64(-268435457), hex("05 c1 b0 00 00 01 00 00 00")},
        {4294967295u, hex("05 41 ef ff ff ff e0 00 00")},
        {std::numeric_limits<qulonglong>::max(), hex("05 43 f0 00 00 00 00 00 00")},
        {2.0, hex("05 40 00 00 00 00 00 00 00")},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.toString().toStdString());
        EXPECT_EQ(Amf3::write(value).bytes.toHex(' '), expected.toHex(' '));
    }
}

TEST(Amf3Write, KeepsEveryKindOfValueThroughAWriteAndARead)
{
    const QVariant value = richValue();

    const Amf3::WriteResult written = Amf3::write(value);

    // Stops here if the write failed, since the bytes would then say nothing about the reader.
    ASSERT_TRUE(written.ok()) << written.error.toStdString();
    expectSame(readOrFail(written.bytes), value);
}

TEST(Amf3Write, RefusesValuesWithoutAFormAndTreesDeeperThanTheReaderTakes)
{
    QVariant deepest = QVariantList{};
    // The innermost list counts as the first level and the loop adds MAX_DEPTH - 1 around it, so
    // the result has exactly the deepest nesting allowed.
    for (int depth = 1; depth < Amf3::MAX_DEPTH; ++depth)
        deepest = QVariantList{deepest};

    EXPECT_THAT(Amf3::write(QVariantList{QUrl("http://example.com")}).error.toStdString(), HasSubstr("QUrl"));
    // One more list around it goes over the limit, while the same value without that list must
    // still pass through both the writer and the reader.
    EXPECT_THAT(Amf3::write(QVariantList{deepest}).error.toStdString(), HasSubstr("nested too deeply"));
    expectSame(readOrFail(Amf3::write(deepest).bytes), deepest);
}

TEST(Amf3Damage, RefusesMalformedInputWithItsReason)
{
    // Arrays that each hold a previous one twice, by reference: 40 of them stand for 2^40 values.
    QByteArray repeated = hex("09 51 01 09 05 01 04 01 04 01");
    // The outer array is object 0, so the array added in round n is object n + 1 and holds object
    // n twice. A reference is the index doubled, and the largest, 39 * 2 = 78, still fits in one
    // byte. Each round doubles the values that the array stands for.
    for (int index = 1; index < 40; ++index)
        repeated += hex("09 05 01 09") + char(index << 1) + hex("09") + char(index << 1);

    const struct
    {
        // Names the case in a failure's trace.
        const char* name;
        // The "huge" cases claim far more than follows: bf ff ff ff is 268435455, a length of
        // 134217727, with a single byte behind it in the string's case. The cycles refer to index
        // 0, the container that is still open.
        QByteArray bytes;
        // A part of the message is enough, so its details may change without breaking the case.
        const char* reason;
    } cases[] = {
        {"nothing", {}, "no value"},
        {"unknown marker", hex("12"), "unknown type marker 18"},
        {"a second value", hex("01 01"), "bytes after the value"},
        {"string reference", hex("09 05 01 06 03 61 06 02"), "string reference points past"},
        {"object reference", hex("09 05 01 0c 01 0c 04"), "reference points past"},
        {"traits reference", hex("0a 05"), "traits reference points past"},
        {"externalizable", hex("0a 07 07") + "Foo", "\"Foo\" writes itself in a form of its own"},
        {"object cycle", hex("0a 0b 01 03 61 0a 00 01"), "still being read"},
        {"array cycle", hex("09 03 01 09 00"), "still being read"},
        {"dictionary cycle", hex("11 03 00 11 00 01"), "still being read"},
        {"huge string", hex("06 bf ff ff ff 41"), "ends too soon for a length of"},
        {"huge array", hex("09 bf ff ff ff 01 01"), "ends too soon for a length of"},
        {"huge member count", hex("0a ff ff ff f3 01"), "ends too soon for a length of"},
        {"huge double vector", hex("0f bf ff ff ff 00"), "ends too soon for a length of"},
        {"huge dictionary", hex("11 bf ff ff ff 00"), "ends too soon for a length of"},
        {"huge byte array", hex("0c bf ff ff ff 00"), "ends too soon for a length of"},
        {"deep nesting", hex("09 03 01").repeated(Amf3::MAX_DEPTH + 1) + hex("01"), "nested too deeply"},
        {"repeated references", repeated, "repeat too much"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name);
        const Amf3::ReadResult result = Amf3::read(bytes);
        EXPECT_FALSE(result.ok());
        EXPECT_THAT(result.error.toStdString(), HasSubstr(reason));
    }
}

TEST(Amf3Damage, RefusesAValidFileCutOffAnywhere)
{
    for (const QByteArray& file : validFiles()) {
        // Starts at one byte, because an empty file is refused for another reason, "no value".
        // Each shorter piece must be noticed as cut off, which also shows that no file has spare
        // bytes at its end.
        for (qsizetype length = 1; length < file.size(); ++length) {
            const Amf3::ReadResult result = Amf3::read(file.first(length));
            EXPECT_THAT(result.error.toStdString(), HasSubstr("ends too soon"))
                << file.first(length).toHex(' ').toStdString();
        }
    }
}

TEST(Amf3Damage, SurvivesThousandsOfMutationsOfValidFiles)
{
    const QList<QByteArray> files = validFiles();
    // The fixed seed repeats the same damage on each run, so a failing round can be looked into
    // again.
    std::mt19937 random(20240611);
    // A number from 0 to bound - 1. A bound of zero is raised to one, which avoids a division by
    // zero and gives 0.
    const auto below = [&](qsizetype bound) {
        return qsizetype(random() % quint32(qMax<qsizetype>(bound, 1)));
    };
    // Values at the limits of a byte and of its top bit, which decides whether an integer goes on.
    const char edges[] = {'\x00', '\x01', '\x7f', '\x80', '\xff'};
    int refused = 0;

    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = files[below(files.size())];
        // One to three changes, each applied to the result of the one before.
        for (int change = 0, changes = 1 + below(3); change < changes; ++change) {
            // An earlier removal may have taken the last byte, and the changes below need a
            // position that exists.
            if (bytes.isEmpty())
                bytes.append(char(random()));
            const qsizetype at = below(bytes.size());
            switch (below(5)) {
            case 0:
                bytes[at] = char(random());
                break;
            case 1:
                bytes[at] = edges[below(sizeof edges)];
                break;
            case 2:
                // Shifts everything behind it, so lengths and references no longer match. Near the
                // end fewer bytes are removed than asked for.
                bytes.remove(at, 1 + below(4));
                break;
            case 3:
                // Repeats one to eight of the file's own bytes, which brings in further markers
                // and references that look real.
                bytes.insert(at, bytes.mid(below(bytes.size()), 1 + below(8)));
                break;
            default:
                bytes.insert(at, char(random()));
            }
        }

        const Amf3::ReadResult result = Amf3::read(bytes);
        // A refusal is a good outcome here; only bytes that were accepted go on to the writer.
        if (!result.ok()) {
            ++refused;
            continue;
        }
        // Whatever reads must write, and read again.
        const Amf3::WriteResult written = Amf3::write(result.value);
        ASSERT_TRUE(written.ok()) << bytes.toHex(' ').toStdString();
        // Only success is asked for, since the damaged bytes have no expected value to compare
        // with.
        ASSERT_TRUE(Amf3::read(written.bytes).ok()) << bytes.toHex(' ').toStdString();
    }

    // Most damage is noticed; some only changes a value.
    EXPECT_GT(refused, 2000) << refused;
}
