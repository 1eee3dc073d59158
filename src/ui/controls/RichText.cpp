/*
 * Sorts a text into plain or rich and rewrites the rich kind for Qt's rich text. The translation
 * makes two passes: the first turns sizes in opening font tags into styles and pads their short
 * colours, the second pads colours in style text. Both copy what lies between the matches
 * unchanged.
 */
#include "ui/controls/RichText.h"

#include <QRegularExpression>
#include <QTextDocument>

RichText RichText::fromText(const QString& text)
{
    if (Qt::mightBeRichText(text))
        return {translateMarkup(text), true};
    return plain(text);
}

QString RichText::fullColour(const QString& colour)
{
    // Short colours are read as numbers with leading zeros dropped: "#ff" becomes "#0000ff", and
    // "#f00" becomes "#000f00" rather than doubling its digits. Names and longer values come back
    // as given.
    static const QRegularExpression digits("^#([0-9a-fA-F]{1,6})$");
    const auto match = digits.match(colour.trimmed());
    if (!match.hasMatch())
        return colour;
    return '#' + match.captured(1).rightJustified(6, '0');
}

QString RichText::translateMarkup(const QString& markup)
{
    // Each opening font tag is rewritten on its own, so that its other attributes stay as they are.
    static const QRegularExpression fontTag(R"(<font\b([^>]*)>)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression size(R"(\bsize\s*=\s*["']?\s*(\d+(?:\.\d+)?)\s*(?:px)?\s*["']?)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colour(R"(\bcolou?r\s*=\s*["']?(#[0-9a-fA-F]{1,6})\b["']?)",
                                           QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype last = 0;
    auto tags = fontTag.globalMatch(markup);
    while (tags.hasNext()) {
        const auto tag = tags.next();
        QString attributes = tag.captured(1);
        QString style;
        // A tag with size="14" color="#ff" leaves the loop with color="#0000ff"
        // style="font-size:14px".
        if (const auto found = size.match(attributes); found.hasMatch()) {
            style = QString("font-size:%1px").arg(found.captured(1));
            attributes.remove(found.capturedStart(), found.capturedLength());
        }
        // Searched only after the size was cut out, since the match offsets must fit the shortened
        // string.
        if (const auto found = colour.match(attributes); found.hasMatch())
            attributes.replace(found.capturedStart(), found.capturedLength(),
                               QString("color=\"%1\"").arg(fullColour(found.captured(1))));
        result += markup.mid(last, tag.capturedStart() - last);
        result += "<font" + attributes.trimmed().prepend(attributes.trimmed().isEmpty() ? "" : " ");
        if (!style.isEmpty())
            result += QString(" style=\"%1\"").arg(style);
        result += '>';
        last = tag.capturedEnd();
    }
    // Without a font tag this copies the whole markup.
    result += markup.mid(last);
    // Colours in style sheets, such as <span style="color:#ff">.
    static const QRegularExpression styleColour(R"((color\s*:\s*)(#[0-9a-fA-F]{1,6})\b)",
                                                QRegularExpression::CaseInsensitiveOption);
    QString translated;
    last = 0;
    // Font attributes use an equals sign, so this colon pattern passes over them.
    auto colours = styleColour.globalMatch(result);
    while (colours.hasNext()) {
        const auto found = colours.next();
        translated += result.mid(last, found.capturedStart() - last) + found.captured(1)
                      + fullColour(found.captured(2));
        last = found.capturedEnd();
    }
    return translated + result.mid(last);
}
