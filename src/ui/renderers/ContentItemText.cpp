/*
 * Shortens texts by visible characters, turns a content's payload into a date and a type word, and
 * measures lines of plain text. `dateAndType` gives the two halves that `dateLine` joins, either
 * of which may be absent. A height from `lineMetrics` can serve `linesWithin` as its divisor, zero
 * included.
 */
#include "ui/renderers/ContentItemText.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "platform/system/LocaleFormat.h"

#include <QDateTime>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ContentItemText {

QString cut(const QString& text, int maxLength)
{
    // The ends of the characters as the user sees them, so that a cut keeps a surrogate pair or a letter
    // with its accents whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QList<qsizetype> ends;
    // Stops one boundary past the limit, so a long text is not scanned to its end.
    while (finder.toNextBoundary() > 0) {
        ends.append(finder.position());
        if (ends.size() > maxLength)
            break;
    }
    if (ends.size() <= maxLength)
        return text;
    // With `maxLength` 10, a text of 12 characters keeps the 7 that end at `ends[6]`; with 3, only
    // the dots remain.
    const int kept = std::max(0, maxLength - 3);
    return text.left(kept > 0 ? ends.at(kept - 1) : 0) + "...";
}

const LocaleFormat& dates()
{
    return Environment::localeFormat();
}

std::pair<std::optional<QString>, std::optional<QString>> dateAndType(const Content& content)
{
    const auto date = [](double value) -> std::optional<QString> {
        // Tested before the cast, since converting NaN to an integer is undefined.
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

LineMetrics lineMetrics(const QFont& font)
{
    // Laid out as a text item lays out plain text: in design metrics, no leading added.
    QTextLayout layout(QStringLiteral("X"), font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? LineMetrics{line.height(), line.ascent()} : LineMetrics{};
}

int linesWithin(qreal room, qreal lineHeight)
{
    // A room of 59.6 and lines of 20 give floor(60.1 / 20) = 3. The first test also keeps a zero
    // height out of the division.
    if (lineHeight <= 0 || room + 0.5 < lineHeight)
        return 0;
    return int(std::floor((room + 0.5) / lineHeight));
}

} // namespace ContentItemText
