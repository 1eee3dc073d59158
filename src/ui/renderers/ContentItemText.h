#pragma once

#include <QString>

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

/// The height of the lines of the rich text `html`, laid out `width` wide in `font` as a text renderer
/// lays it out, that end within `limit`: a text cut there shows whole lines only. Nothing fits: 0.
qreal wholeLinesHeight(const QString& html, const QFont& font, qreal width, qreal limit);

} // namespace ContentItemText
