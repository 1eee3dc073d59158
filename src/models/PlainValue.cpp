#include "models/PlainValue.h"

#include <cmath>
#include <limits>

namespace plain {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

QVariant null()
{
    return QVariant::fromValue(nullptr);
}

bool isNull(const QVariant& value)
{
    return value.typeId() == QMetaType::Nullptr;
}

bool isNothing(const QVariant& value)
{
    return !value.isValid() || isNull(value);
}

bool truth(const QVariant& value)
{
    if (isNothing(value))
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isNumber(value)) {
        const double number = value.toDouble();
        return number != 0 && !std::isnan(number);
    }
    if (value.typeId() == QMetaType::QString)
        return !value.toString().isEmpty();
    return true;
}

bool isOne(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString() == "1";
    return value.typeId() != QMetaType::QVariantMap && toNumber(value) == 1 && !isNull(value);
}

double toNumber(const QVariant& value)
{
    if (isNothing(value))
        return isNull(value) ? 0 : NOT_A_NUMBER;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isNumber(value))
        return value.toDouble();
    if (value.typeId() != QMetaType::QString)
        return NOT_A_NUMBER;
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    return ok ? number : NOT_A_NUMBER;
}

double leadingInteger(const QVariant& value)
{
    if (isNumber(value)) {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::trunc(number) : NOT_A_NUMBER;
    }
    const QString written = text(value).value_or(QString());
    qsizetype at = 0;
    while (at < written.size() && written.at(at).isSpace())
        ++at;
    double sign = 1;
    if (at < written.size() && (written.at(at) == '-' || written.at(at) == '+'))
        sign = written.at(at++) == '-' ? -1 : 1;
    double number = 0;
    bool hasDigit = false;
    for (; at < written.size() && written.at(at) >= '0' && written.at(at) <= '9'; ++at) {
        number = number * 10 + (written.at(at).unicode() - '0');
        hasDigit = true;
    }
    return hasDigit ? sign * number : NOT_A_NUMBER;
}

double toSeconds(double milliseconds)
{
    return std::floor(milliseconds / 1000 + 0.5);
}

std::optional<QString> text(const QVariant& value)
{
    if (isNothing(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        // The decimal text of a whole number carries no fraction or exponent: 12 and "12" name one node.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    return value.toString();
}

QVariant fromText(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : null();
}

} // namespace plain

QVariant getKeyValue(const QVariant& object, const QString& key, const QVariant& fallback)
{
    if (!plain::truth(object) || object.typeId() != QMetaType::QVariantMap)
        return fallback;
    const QVariantMap map = object.toMap();
    const auto entry = map.constFind(key);
    if (entry == map.constEnd() || plain::isNothing(*entry))
        return fallback;
    if (entry->typeId() == QMetaType::Double && std::isnan(entry->toDouble()))
        return fallback;
    return *entry;
}
