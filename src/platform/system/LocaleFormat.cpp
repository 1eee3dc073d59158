/*
 * Derives a date and a time pattern from a locale once, at construction, and formats values with
 * them. The public constructor turns a language code into a `QLocale` and hands it to the private
 * one, which `plain` also uses. `megabytes` goes through `number`, so both round alike.
 */
#include "platform/system/LocaleFormat.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QLocale localeOf(const QString& language)
{
    if (language.isEmpty() || language.compare("i-default", Qt::CaseInsensitive) == 0)
        return QLocale::system();
    return QLocale(QString(language).replace('-', '_'));
}

/// The language's long date without the weekday and with the month's short name: between the short
/// style's bare digits and the long one's full words.
QString mediumDatePattern(const QLocale& locale)
{
    static const QRegularExpression weekday(R"([,\s]*dddd[,.]?\s*)");
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    // "dddd, MMMM d, yyyy" becomes " MMMM d, yyyy" here and "MMM d, yyyy" in the end. The space
    // keeps the neighbours of a weekday in mid-pattern apart.
    pattern.replace(weekday, " ");
    pattern.replace("MMMM", "MMM");
    return pattern.trimmed();
}

QString shortTimePattern(const QLocale& locale)
{
    // Some locales' short style still carries seconds.
    static const QRegularExpression seconds(R"([:.]ss?)");
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds);
}

} // namespace

LocaleFormat::LocaleFormat(const QString& language)
    : LocaleFormat(localeOf(language))
{}

LocaleFormat::LocaleFormat(const QLocale& locale)
    : _locale(locale)
    , _datePattern(mediumDatePattern(locale))
    , _timePattern(shortTimePattern(locale))
{}

LocaleFormat LocaleFormat::plain()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return LocaleFormat(locale);
}

QString LocaleFormat::date(const QDateTime& time) const
{
    // Converted before the day is taken: 23:30 UTC on 4 March is 5 March at UTC+1.
    return _locale.toString(time.toLocalTime().date(), _datePattern);
}

QString LocaleFormat::dateTime(const QDateTime& time) const
{
    const QDateTime local = time.toLocalTime();
    return _locale.toString(local.date(), _datePattern) + ", " + _locale.toString(local.time(), _timePattern);
}

QString LocaleFormat::number(double value, int decimals) const
{
    // 1.26 with one decimal goes to 12.6, then 13, then 1.3.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0; // no "-0"
    return _locale.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString LocaleFormat::megabytes(qint64 bytes) const
{
    const double megabytes = double(bytes) / 1'000'000;
    // The unrounded figure decides: 99.96 still gets one decimal and reads "100".
    return number(megabytes, std::abs(megabytes) < 100 ? 1 : 0);
}
