#pragma once

#include <QDateTime>
#include <QLocale>

/// Writes dates, times and numbers as a language writes them, for the texts that the screens show.
class LocaleFormat
{
public:
    /// For a language code such as "de" or "en-GB"; an empty code and "i-default" stand for the
    /// system's own locale.
    explicit LocaleFormat(const QString& language);
    /// A point before the decimals and no grouping, whatever the language.
    static LocaleFormat plain();

    /// The day, the month's short name and the year in the language's order, in local time: "5 Mar 2024",
    /// "5. März 2024", "Mar 5, 2024".
    QString date(const QDateTime& time) const;
    /// That date and the short time style, without seconds: "5. März 2024, 14:07".
    QString dateTime(const QDateTime& time) const;
    /// Rounded to at most `decimals` fractional digits, without trailing zeros.
    QString number(double value, int decimals) const;
    /// Megabytes of 1,000,000 bytes, with at most one fractional digit: 1260000 bytes read "1.3". From
    /// 100 megabytes on a tenth tells nothing, and the figure is whole: "59,787".
    QString megabytes(qint64 bytes) const;

private:
    explicit LocaleFormat(const QLocale& locale);

    QLocale _locale;
    QString _datePattern;
    QString _timePattern;
};
