#include "ui/renderers/ContentItemText.h"

#include "core/Units.h"

#include <QTextBoundaryFinder>

namespace ContentItemText {

QString cut(const QString& text, int maxLength)
{
    // The ends of the characters as the user sees them, so that a cut keeps a surrogate pair or a letter
    // with its accents whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QList<qsizetype> ends;
    while (finder.toNextBoundary() > 0) {
        ends.append(finder.position());
        if (ends.size() > maxLength)
            break;
    }
    if (ends.size() <= maxLength)
        return text;
    const int kept = std::max(0, maxLength - 3);
    return text.left(kept > 0 ? ends.at(kept - 1) : 0) + "...";
}

QString font(const QString& text, double size, quint32 color)
{
    return QString("<font size=\"%1\" color=\"%2\">%3</font>")
        .arg(QString::number(size), uintToHexString(color), text.toHtmlEscaped());
}

QString dateLine(const std::optional<QString>& date, const std::optional<QString>& type)
{
    if (date && type)
        return *date + " | " + *type;
    if (date)
        return *date;
    return type.value_or(QString());
}

} // namespace ContentItemText
