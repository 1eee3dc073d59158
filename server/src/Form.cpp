/*
 * Splits a form body at "&" and "=" and decodes the names and values, copying only the decoded
 * text.
 */
#include "Form.h"

#include <QByteArray>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString percentDecode(std::string_view text, bool plusIsSpace)
{
    // Gathered as bytes, since one UTF-8 character may span several escapes, as in "%C3%A4". An
    // escape that is cut off or not hexadecimal stays as written, like "%4" or "%zz".
    QByteArray bytes;
    bytes.reserve(qsizetype(text.size()));
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsSpace) {
            bytes.append(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0
                   && hexValue(text[i + 2]) >= 0) {
            bytes.append(char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    return QString::fromUtf8(bytes);
}

QHash<QString, QString> parseForm(std::string_view body)
{
    QHash<QString, QString> fields;
    while (!body.empty()) {
        const size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        // Without a further "&", end is the body's size, and min keeps the removal in range.
        body.remove_prefix(std::min(end + 1, body.size()));
        if (pair.empty())
            continue;
        // Only the first "=" splits: "a=b=c" gives "b=c". A field without one gets a null string.
        const size_t equals = pair.find('=');
        const QString name = percentDecode(pair.substr(0, equals), true);
        const QString value =
            equals == std::string_view::npos ? QString() : percentDecode(pair.substr(equals + 1), true);
        if (!fields.contains(name))
            fields.insert(name, value);
    }
    return fields;
}
