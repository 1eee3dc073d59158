#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

class Content;
class LocaleFormat;
class QFont;

struct TextFormat;

/// The texts of a content list item, as markup for its text renderers. Titles are cut to a length first,
/// counted in characters as the user sees them, and escaped after, so that a title such as "R&D <2027>"
/// shows as typed and a cut never leaves half a character or half an entity.
namespace ContentItemText {

/// `text` when it has at most `maxLength` characters; else its first `maxLength` − 3 followed by "...".
QString cut(const QString& text, int maxLength);

/// `text` escaped in a font tag of that size and colour ("#" and lower-case hexadecimal digits).
QString font(const QString& text, double size, quint32 color);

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

/// The markup of `title` for a rich text renderer.
QString markup(const Title& title);

/// How far below its top the first line of `title` ends, laid out in `font` as a text renderer lays it out.
qreal firstLineHeight(const Title& title, const QFont& font);

/// The markup of `title` where all its lines, laid out `width` wide in `font` as a text renderer lays them
/// out, end within `height`, and within `lines` times the distance from the top to the first baseline when
/// `lines` is above 0. Else as much of it as ends within them in whole lines, the last of them ending in
/// "...", so that a title that does not fit never stops in the middle of a line or without a sign. Where not
/// even one line fits: nothing.
QString fitted(const Title& title, const QFont& font, qreal width, qreal height, int lines = 0);

} // namespace ContentItemText
