#include "platform/system/LocaleFormat.h"

#include <cmath>

namespace {

QLocale localeOf(const QString& language)
{
    if (language.isEmpty() || language.compare("i-default", Qt::CaseInsensitive) == 0)
        return QLocale::system();
    return QLocale(QString(language).replace('-', '_'));
}

} // namespace

LocaleFormat::LocaleFormat(const QString& language)
    : _locale(localeOf(language))
{}

LocaleFormat::LocaleFormat(const QLocale& locale)
    : _locale(locale)
{}

LocaleFormat LocaleFormat::plain()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return LocaleFormat(locale);
}

QString LocaleFormat::date(const QDateTime& time) const
{
    return _locale.toString(time.toLocalTime().date(), QLocale::ShortFormat);
}

QString LocaleFormat::dateTime(const QDateTime& time) const
{
    return _locale.toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString LocaleFormat::number(double value, int decimals) const
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0; // no "-0"
    return _locale.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString LocaleFormat::megabytes(qint64 bytes) const
{
    return number(double(bytes) / 1'000'000, 1);
}
