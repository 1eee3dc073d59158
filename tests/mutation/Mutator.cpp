/*
 * Spoils good bytes, texts and JSON values, and runs a test body over many such rounds. Every
 * random choice here goes through below() and one engine, so the same seed and the same calls in
 * the same order give the same damage; a draw added, dropped or moved changes what a known seed
 * produces. The three kinds build on each other: JSON edits hand strings to the text edits, which
 * now and then hand their UTF-8 to the byte edits. forEachRound() makes a new generator for each
 * round, so that the draws of one round cannot shift those of the next.
 */
#include "Mutator.h"

#include "support/Test.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <limits>

namespace {

/// Pieces that break parsers of escapes, separators and quoting.
const std::array<const char*, 32> TEXT_PIECES{
    "%",      "%2",  "%ZZ", "%00", "%0A", "%25", "%C3",  "%C3%28", "%E2%82", "%ED%A0%80", "%F0%9F",
    "%FF%FE", "%23", "%3A", "%26", "%3D", "+",   "&",    "=",      "?",      "#",         ":",
    "/",      "\\",  "'",   "\"",  "<",   "\n",  "zhk:", "ZHK:",   "€",      "ß\u0301"};

} // namespace

Mutator::Mutator(quint32 seed)
    : _engine(seed)
{}

int Mutator::below(int count)
{
    // A count of 0 or 1 gives 0 and takes nothing from the engine. The distribution includes both
    // ends, hence `count` - 1. How it maps the engine's output is up to the standard library, so a
    // seed may replay differently with another one.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(_engine);
}

QByteArray Mutator::mutate(QByteArray bytes)
{
    static const std::array<quint8, 12> edgeBytes{0x00, 0x01, 0x03, 0x06, 0x09, 0x0a,
                                                  0x11, 0x7f, 0x80, 0xfe, 0xff, 0x20};
    const int edits = 1 + below(4);
    for (int i = 0; i < edits; ++i) {
        const int size = int(bytes.size());
        // Read anew for each edit, as the one before may have changed the size. `at` can equal
        // `size`, the place behind the last byte: inserting there appends, while edits of an
        // existing byte test for it and do nothing. So a call can return its input unchanged.
        const int at = below(size + 1);
        switch (below(8)) {
        case 0:
            // Flips one bit: 0x41 with bit 1 becomes 0x43.
            if (at < size)
                bytes[at] = char(bytes[at] ^ (1 << below(8)));
            break;
        case 1:
            if (at < size)
                bytes[at] = char(edgeBytes[below(int(edgeBytes.size()))]);
            break;
        case 2:
            bytes.truncate(at);
            break;
        case 3: {
            QByteArray inserted;
            for (int n = 1 + below(8); n > 0; --n)
                inserted.append(char(below(256)));
            bytes.insert(at, inserted);
            break;
        }
        case 4:
            // A count that reaches past the end takes only what is left.
            bytes.remove(at, 1 + below(16));
            break;
        case 5:
            // Puts one to four copies of a piece in front of that piece: "abcd" at 1, with two
            // bytes taken twice, becomes "abcbcbcd".
            if (at < size)
                bytes.insert(at, bytes.mid(at, 1 + below(64)).repeated(1 + below(4)));
            break;
        case 6:
            // The largest length that a four-byte header carries.
            bytes.insert(at, QByteArray("\xff\xff\xff\xff", 1 + below(4)));
            break;
        default:
            // Keeps empty data from being indexed at -1 below. When `at` is the end, the last byte
            // is swapped instead.
            if (size > 1) {
                const int other = below(size);
                std::swap(bytes[at == size ? size - 1 : at], bytes[other]);
            }
        }
    }
    return bytes;
}

QString Mutator::mutateText(QString text)
{
    const int edits = 1 + below(4);
    for (int i = 0; i < edits; ++i) {
        // Counted in UTF-16 units, so an edit can land inside a surrogate pair.
        const int at = below(int(text.size()) + 1);
        switch (below(7)) {
        case 0:
        case 1:
            text.insert(at, QString::fromUtf8(TEXT_PIECES[below(int(TEXT_PIECES.size()))]));
            break;
        case 2:
            text.remove(at, 1 + below(8));
            break;
        case 3:
            // A lone half of a surrogate pair, which no UTF-8 spells.
            text.insert(at, QChar(below(2) ? 0xd800 : 0xdfff));
            break;
        case 4:
            // Either 1 or 20001 copies of at most 16 units, so one such edit adds up to 320016.
            text.insert(at, text.mid(at, 1 + below(16)).repeated(1 + below(2) * 20000));
            break;
        case 5:
            text.truncate(at);
            break;
        default:
            // A lone surrogate from an earlier edit does not survive the way through UTF-8.
            text = QString::fromUtf8(mutate(text.toUtf8()));
        }
    }
    return text;
}

QJsonValue Mutator::edgeValue()
{
    switch (below(12)) {
    case 0:
        return QJsonValue::Null;
    case 1:
        return below(2) != 0;
    case 2:
        return 0;
    case 3:
        return -1;
    case 4:
        return std::numeric_limits<double>::max();
    case 5:
        return -std::numeric_limits<double>::max();
    case 6:
        // 2^53 + 1, which a double cannot hold: it rounds to 9007199254740992.
        return 9007199254740993.0;
    case 7:
        // One more than the largest signed 32-bit number.
        return 2147483648.0;
    case 8:
        return QString();
    case 9:
        return QString("x").repeated(100000);
    case 10:
        return QJsonArray{QJsonValue::Null, 1, "0"};
    default:
        return QJsonObject{{"id", "0"}, {"pId", "0"}};
    }
}

// Works on copies: each level puts the changed child into its own copy and returns that, so the
// edit reaches the root on the way back. A container that is empty, 12 levels down, or hit by the
// one in four chance to stop is replaced whole by an edge value.
QJsonValue Mutator::editJson(const QJsonValue& value, int depth)
{
    // Goes down a random path; the edit lands at the value where it stops.
    if (value.isObject() && !value.toObject().isEmpty() && depth < 12 && below(4) != 0) {
        QJsonObject object = value.toObject();
        const QStringList keys = object.keys();
        const QString& key = keys.at(below(int(keys.size())));
        switch (below(6)) {
        case 0:
            object.remove(key);
            break;
        case 1:
            // An id that points at another, or at itself: loops in the tree.
            if (object.contains("id") && object.contains("pId")) {
                // With id 5 and pId 3, copying id to pId gives 5 and 5, an element that is its own
                // parent. Source and goal are drawn apart, so half the time a key is written back
                // to itself and nothing changes.
                const QJsonValue target = object.value(below(2) ? "id" : "pId");
                object.insert(below(2) ? "pId" : "id", target);
            } else {
                object.insert(key, edgeValue());
            }
            break;
        default:
            object.insert(key, editJson(object.value(key), depth + 1));
        }
        return object;
    }
    if (value.isArray() && !value.toArray().isEmpty() && depth < 12 && below(4) != 0) {
        QJsonArray array = value.toArray();
        const int at = below(int(array.size()));
        switch (below(6)) {
        case 0:
            array.removeAt(at);
            break;
        case 1:
            array.insert(below(int(array.size()) + 1), array.at(at));
            break;
        default:
            array[at] = editJson(array.at(at), depth + 1);
        }
        return array;
    }
    if (value.isString() && below(2) == 0)
        return mutateText(value.toString());
    return edgeValue();
}

// Each edit starts again at the root and may hit what an earlier one left. The root itself can be
// replaced, by a number for example, so a caller that needs an object or array has to convert the
// result.
QJsonValue Mutator::mutateJson(QJsonValue value)
{
    for (int edits = 1 + below(4); edits > 0; --edits)
        value = editJson(value, 0);
    return value;
}

void forEachRound(int ciRounds, int longRounds, const std::function<void(Mutator&, int round)>& round)
{
    const FaultRun run = faultRun(ciRounds, longRounds);
    for (int i = 0; i < run.rounds; ++i) {
        SCOPED_TRACE(QString("seed %1, round %2 (KESTROVA_FAULT_SEED=%1 replays it)")
                         .arg(run.seed)
                         .arg(i)
                         .toStdString());
        // Round 5 of seed 100 uses 105, the same generator as round 0 of seed 105, so a failing
        // round can be run first by adding its number to the seed.
        Mutator mutator(run.seed + quint32(i));
        round(mutator, i);
        // An ASSERT in the body leaves only the body, so the loop has to look for the failure
        // itself. Failures of EXPECT, and those from before the loop, count too.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "The run stopped at round " << i << " of seed " << run.seed;
            return;
        }
    }
}
