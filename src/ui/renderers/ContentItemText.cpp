#include "ui/renderers/ContentItemText.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "platform/system/LocaleFormat.h"
#include "ui/controls/RichText.h"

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

QString markup(const Title& title)
{
    QString html = font(title.text, title.size, title.color);
    if (title.subtitle)
        html += "<br/>" + font(*title.subtitle, title.subtitleSize, title.subtitleColor);
    return RichText::translateMarkup(html);
}

namespace {

/// The ends of the characters of `text` as the user sees them.
QList<qsizetype> characterEnds(const QString& text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ends.append(finder.position());
    return ends;
}

/// The first `kept` characters of `text` and "...", without the spaces that the cut leaves at its end.
QString shortened(const QString& text, const QList<qsizetype>& ends, qsizetype kept)
{
    return text.left(kept > 0 ? ends.at(kept - 1) : 0).trimmed() + "...";
}

/// As a rich text renderer sets its document up: no margin, design metrics, wrapped anywhere when a word is
/// wider than the line; laid out whole.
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

/// Whether every line of `html` ends within the limits of `fitted`.
bool fits(const QString& html, const QFont& font, qreal width, qreal height, int lines)
{
    QTextDocument document;
    layOut(document, html, font, width);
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
                return false;
        }
    }
    return true;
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
    const QString whole = markup(title);
    // The characters of the title and then of the subtitle, of which the first `kept` stay.
    const QList<qsizetype> titleEnds = characterEnds(title.text);
    const QList<qsizetype> subtitleEnds =
        title.subtitle ? characterEnds(*title.subtitle) : QList<qsizetype>();
    if ((titleEnds.isEmpty() && subtitleEnds.isEmpty()) || fits(whole, font, width, height, lines))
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
    // The more that stays, the more lines it takes: the most that fits is found by halving.
    qsizetype low = 0;
    qsizetype high = titleEnds.size() + subtitleEnds.size() - 1;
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
