#include "platform/net/FormFields.h"

#include <algorithm>

FormFields::FormFields(std::initializer_list<Field> fields)
{
    for (const Field& field : fields)
        set(field.first, field.second);
}

void FormFields::set(const QString& name, const QString& value)
{
    const auto named = std::ranges::find(_fields, name, &Field::first);
    if (named != _fields.end())
        named->second = value;
    else
        _fields.append({name, value});
}

std::optional<QString> FormFields::value(const QString& name) const
{
    const auto named = std::ranges::find(_fields, name, &Field::first);
    return named != _fields.end() ? std::optional(named->second) : std::nullopt;
}

QByteArray FormFields::encoded() const
{
    QByteArray body;
    for (const auto& [name, value] : _fields) {
        if (!body.isEmpty())
            body += '&';
        body += percentEncoded(name) + '=' + percentEncoded(value);
    }
    return body;
}

QByteArray FormFields::percentEncoded(const QString& text)
{
    // Written out rather than left to QUrlQuery, which lets "+", "&" and "%41" through as they are.
    static constexpr char HEX[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray encoded;
    encoded.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                           || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            encoded += byte;
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 0xF];
        }
    }
    return encoded;
}
