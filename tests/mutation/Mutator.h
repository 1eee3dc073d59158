#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <random>

/// Random edits of a valid sample, the damage that a broken disk or a hostile peer brings: a small
/// seeded generator, so that a round that finds a fault can be replayed from its seed and number.
class Mutator
{
public:
    explicit Mutator(quint32 seed);

    /// A number from 0 to `count` - 1.
    int below(int count);
    bool chance(int percent) { return below(100) < percent; }

    /// One to four edits of the bytes: bits flipped, bytes set to edge values, cut short, bytes put in,
    /// taken out or repeated, a run of 0xff that blows up the length or number that it lands in.
    QByteArray mutate(QByteArray bytes);
    /// One to four edits of a text as a peer would spoil it: escapes broken or spelling bad UTF-8,
    /// separators and quotes put in, parts cut out or repeated to a huge size; sometimes byte edits of its
    /// UTF-8.
    QString mutateText(QString text);
    /// A JSON value with one to four changes of its structure: members dropped, values of another type,
    /// numbers at their edges, texts empty or huge, elements repeated, ids made to point at each other.
    QJsonValue mutateJson(QJsonValue value);

private:
    QJsonValue edgeValue();
    QJsonValue editJson(const QJsonValue& value, int depth);

    std::mt19937 _engine;
};

/// Runs `round` for each round of the fault run (see faultRun), each with a mutator of its own, and stops
/// at the first round that fails, naming its seed and number.
void forEachRound(int ciRounds, int longRounds, const std::function<void(Mutator&, int round)>& round);
