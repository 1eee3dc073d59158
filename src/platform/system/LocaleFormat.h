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

    /// In the short date style, in local time.
    QString date(const QDateTime& time) const;
    /// In the short date and time styles, in local time.
    QString dateTime(const QDateTime& time) const;
    /// Rounded to at most `decimals` fractional digits, without trailing zeros.
    QString number(double value, int decimals) const;
    /// Megabytes of 1,000,000 bytes, with at most one fractional digit: 1260000 bytes read "1.3".
    QString megabytes(qint64 bytes) const;

private:
    explicit LocaleFormat(const QLocale& locale);

    QLocale _locale;
};
