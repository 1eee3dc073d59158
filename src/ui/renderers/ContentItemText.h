#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

class Content;
class LocaleFormat;
class QFont;

/// The texts of a content list item. Titles are cut to a length counted in characters as the user sees
/// them, so that a cut never leaves half a character.
namespace ContentItemText {

/// `text` when it has at most `maxLength` characters; else its first `maxLength` − 3 followed by "...".
QString cut(const QString& text, int maxLength);

/// Dates in the app's language, as the rest of its texts.
const LocaleFormat& dates();

/// The date of a content's payload as `dates` writes it, and the payload's type word ("pptx", "pdf",
/// "mp4"); neither for other contents, and no date where the payload has none.
std::pair<std::optional<QString>, std::optional<QString>> dateAndType(const Content& content);

/// The date and type line: "date | type", the date alone, or the type alone; empty when neither.
QString dateLine(const std::optional<QString>& date, const std::optional<QString>& type);

/// An item's title and a presentation's own subtitle beneath it, each already cut to its length, with the
/// size and colour of each.
struct Title
{
    QString text;
    double size = 0;
    quint32 color = 0;
    std::optional<QString> subtitle;
    double subtitleSize = 0;
    quint32 subtitleColor = 0;
};

/// A line of plain text in a font as a text item lays it out: its height, and how far below its top its
/// baseline lies.
struct LineMetrics
{
    qreal height = 0;
    qreal ascent = 0;
};

LineMetrics lineMetrics(const QFont& font);

/// How many lines `lineHeight` high end within `room`, where a line may overhang it by half a pixel.
int linesWithin(qreal room, qreal lineHeight);

} // namespace ContentItemText
