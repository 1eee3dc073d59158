#include "ui/renderers/ContentItemText.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "platform/system/LocaleFormat.h"
#include "ui/controls/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ContentItemText {

namespace {

/// The ends of the characters of `text` as the user sees them, so that a cut keeps a surrogate pair or a
/// letter with its accents whole.
QList<qsizetype> characterEnds(const QString& text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ends.append(finder.position());
    return ends;
}

} // namespace

QString cut(const QString& text, int maxLength)
{
    const QList<qsizetype> ends = characterEnds(text);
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

QString markup(const Title& title)
{
    QString html = font(title.text, title.size, title.color);
    if (title.subtitle)
        html += "<br/>" + font(*title.subtitle, title.subtitleSize, title.subtitleColor);
    return RichText::translateMarkup(html);
}

namespace {

/// The first `kept` characters of `text` and "...", without the spaces that the cut leaves at its end.
QString shortened(const QString& text, const QList<qsizetype>& ends, qsizetype kept)
{
    return text.left(kept > 0 ? ends.at(kept - 1) : 0).trimmed() + "...";
}

/// Lays `html` out `width` wide in `font` as a rich text renderer sets its document up: no margin, design
/// metrics, wrapped anywhere when a word is wider than the line.
void layOut(QTextDocument& document, const QString& html, const QFont& font, qreal width)
{
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    document.setTextWidth(width);
    document.size();
}

/// Where the first line of a laid-out `document` that does not end within the limits of `fitted` starts,
/// as a position in its text; none where every line ends within them.
std::optional<int> firstLineOut(const QTextDocument& document, qreal height, int lines)
{
    qreal limit = height;
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = layout->position().y() + line.y();
            if (first && lines > 0)
                limit = std::min(limit, lines * (top + line.ascent()));
            first = false;
            if (top + line.height() > limit + 0.5)
                return block.position() + line.textStart();
        }
    }
    return std::nullopt;
}

/// Whether every line of `html` ends within the limits of `fitted`.
bool fits(const QString& html, const QFont& font, qreal width, qreal height, int lines)
{
    QTextDocument document;
    layOut(document, html, font, width);
    return !firstLineOut(document, height, lines);
}

/// A first guess, from the whole title laid out, at how many of its characters stay: those on the lines
/// before the first that does not fit at `out`, less those at the end of the last of them that its "..."
/// needs the room of. The text of the document is the title's, a line break, and the subtitle's.
qsizetype guessKept(QTextDocument& document, int out, qsizetype titleCharacters, qreal width)
{
    if (out <= 0)
        return 0;
    const QTextBlock block = document.findBlock(out - 1);
    const QTextLine line = block.layout()->lineForTextPosition(out - 1 - block.position());
    if (!line.isValid())
        return 0;
    QTextCursor cursor(&document);
    cursor.setPosition(out - 1);
    const qreal dots = QFontMetricsF(cursor.charFormat().font()).horizontalAdvance("...");
    int end = out - block.position();
    while (end > line.textStart() && line.cursorToX(end) + dots > width)
        --end;
    const qsizetype characters = characterEnds(block.text().left(end)).size();
    return characters <= titleCharacters ? characters : characters - 1;
}

} // namespace

qreal firstLineHeight(const Title& title, const QFont& font)
{
    Title first = title;
    first.text = QStringLiteral("X");
    first.subtitle.reset();
    QTextDocument document;
    // Unwrapped: one line.
    layOut(document, markup(first), font, -1);
    const QTextBlock block = document.begin();
    if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
        return 0;
    const QTextLine line = block.layout()->lineAt(0);
    return block.layout()->position().y() + line.y() + line.height();
}

QString fitted(const Title& title, const QFont& font, qreal width, qreal height, int lines)
{
    QString whole = markup(title);
    // The characters of the title and then of the subtitle, of which the first `kept` stay.
    const QList<qsizetype> titleEnds = characterEnds(title.text);
    const QList<qsizetype> subtitleEnds =
        title.subtitle ? characterEnds(*title.subtitle) : QList<qsizetype>();
    if (titleEnds.isEmpty() && subtitleEnds.isEmpty())
        return whole;
    QTextDocument document;
    layOut(document, whole, font, width);
    const std::optional<int> out = firstLineOut(document, height, lines);
    if (!out)
        return whole;
    const auto shown = [&](qsizetype kept) {
        Title part = title;
        if (kept < titleEnds.size()) {
            part.text = shortened(title.text, titleEnds, kept);
            part.subtitle.reset();
        } else {
            part.subtitle = shortened(*title.subtitle, subtitleEnds, kept - titleEnds.size());
        }
        return markup(part);
    };
    // The more that stays, the more lines it takes. The whole title's lines give a guess, which mostly
    // is the answer; where not, the most that fits is found by halving.
    qsizetype low = 0;
    qsizetype high = titleEnds.size() + subtitleEnds.size() - 1;
    const qsizetype guess = std::clamp(guessKept(document, *out, titleEnds.size(), width), low, high);
    if (fits(shown(guess), font, width, height, lines)) {
        low = guess;
        if (guess < high && fits(shown(guess + 1), font, width, height, lines))
            low = guess + 1;
        else
            high = guess;
    } else {
        high = std::max(low, guess - 1);
    }
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(shown(middle), font, width, height, lines))
            low = middle;
        else
            high = middle - 1;
    }
    // Where not even the first line fits, the title gives way to what lies below it.
    const QString kept = shown(low);
    return low > 0 || fits(kept, font, width, height, lines) ? kept : QString();
}

} // namespace ContentItemText
