/*
 * Font start tags are replaced one by one from left to right, each by a span whose style fontStyle
 * builds from the tag's attributes, and the end tags are swapped together at the end. Other markup
 * passes through unchanged.
 */
#include "ui/common/RichText.h"

#include <QRegularExpression>

namespace RichText {

namespace {

/// "#ff" as "#0000ff": the digits of a colour as a number, with the leading zeros that it was written
/// without.
QString fullColour(const QString& value)
{
    // One to six digits count as a number, so "#f00" becomes "#000f00", not the short form of red.
    // Anything else, such as a colour's name, is returned as it came.
    static const QRegularExpression digits("^#([0-9a-fA-F]{1,6})$");
    const QRegularExpressionMatch match = digits.match(value.trimmed());
    if (!match.hasMatch())
        return value;
    return '#' + match.captured(1).rightJustified(6, '0').toLower();
}

QString fontStyle(const QString& attributes)
{
    static const QRegularExpression attribute(
        R"re(([a-zA-Z-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re");
    QStringList style;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(attributes)) {
        const QString name = match.captured(1).toLower();
        // Only one of the three quoting forms matches, and the other captures are empty, so
        // joining them gives the value.
        QString value = match.captured(2) + match.captured(3) + match.captured(4);
        if (name == "size")
            style << QString("font-size:%1px").arg(value.trimmed());
        else if (name == "color")
            style << "color:" + fullColour(value);
        else if (name == "face")
            style << QString("font-family:'%1'").arg(value.remove('\''));
        else if (name == "style")
            style << value;
    }
    return style.join(';');
}

} // namespace

QString toQt(const QString& html)
{
    static const QRegularExpression font(R"(<font\b([^>]*)>)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fontEnd(R"(</font\s*>)", QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : font.globalMatch(html)) {
        result += html.mid(last, match.capturedStart() - last);
        // The style goes between double quotes, so a quote inside a value must be escaped or it
        // would end the attribute early.
        const QString style = fontStyle(match.captured(1)).toHtmlEscaped();
        result += style.isEmpty() ? QString("<span>") : QString("<span style=\"%1\">").arg(style);
        last = match.capturedEnd();
    }
    result += html.mid(last);
    return result.replace(fontEnd, "</span>");
}

} // namespace RichText
