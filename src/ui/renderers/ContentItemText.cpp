#include "ui/renderers/ContentItemText.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "platform/system/LocaleFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFont>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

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

const LocaleFormat& dates()
{
    return Environment::localeFormat();
}

std::pair<std::optional<QString>, std::optional<QString>> dateAndType(const Content& content)
{
    const auto date = [](double value) -> std::optional<QString> {
        if (std::isnan(value))
            return std::nullopt;
        return dates().date(QDateTime::fromMSecsSinceEpoch(qint64(value)));
    };
    if (const auto* presentation = content.dataAs<PresentationModel>())
        return {date(presentation->date), "pptx"};
    if (const auto* pdf = content.dataAs<PdfModel>())
        return {date(pdf->date), "pdf"};
    if (const auto* movie = content.dataAs<MovieModel>())
        return {date(movie->date), "mp4"};
    return {};
}

QString dateLine(const std::optional<QString>& date, const std::optional<QString>& type)
{
    if (date && type)
        return *date + " | " + *type;
    if (date)
        return *date;
    return type.value_or(QString());
}

qreal wholeLinesHeight(const QString& html, const QFont& font, qreal width, qreal limit)
{
    // As a rich text renderer sets its document up: no margin, design metrics, wrapped anywhere when a
    // word is wider than the line.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    document.setTextWidth(width);
    // Lays the whole text out.
    document.size();
    qreal kept = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal bottom = layout->position().y() + line.y() + line.height();
            if (bottom > limit + 0.5)
                return kept;
            kept = bottom;
        }
    }
    return kept;
}

} // namespace ContentItemText
