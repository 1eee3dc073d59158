/*
 * Decodes the query of an invocation URL into named variables and holds one invocation until it is
 * taken. Decoding is all or nothing: one broken name or value refuses the whole query, so a caller
 * does not act on half of it. The held invocation is one shared slot, which a later set()
 * overwrites and an empty one clears.
 */
#include "ui/shell/InvokeArgs.h"

#include <QStringDecoder>

namespace {

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

/// One name or value of a form-encoded query.
std::optional<QString> decodeComponent(const QString& text)
{
    const QByteArray encoded = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '+') {
            bytes.append(' ');
        } else if (c != '%') {
            bytes.append(c);
        } else {
            // Two more bytes must follow the "%". In "a%4" it stands at 1, and 1 + 2 is not below
            // the size 3, so the query is refused.
            const auto high = i + 2 < encoded.size() ? hexDigit(encoded[i + 1]) : std::nullopt;
            const auto low = i + 2 < encoded.size() ? hexDigit(encoded[i + 2]) : std::nullopt;
            if (!high || !low)
                return std::nullopt;
            // "%C3" gives 12 * 16 + 3 = 195, one byte and not yet a character.
            bytes.append(char(*high * 16 + *low));
            i += 2;
        }
    }
    // Decoded only once all bytes are there, because a character may span several escapes:
    // "%C3%A9" is one letter.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

std::optional<InvokeArgs>& pending()
{
    static std::optional<InvokeArgs> args;
    return args;
}

} // namespace

std::optional<InvokeArgs> InvokeArgs::fromArguments(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const QString& url = arguments.first();
    const qsizetype question = url.indexOf('?');
    if (question < 0)
        return std::nullopt;
    return decodeQuery(url.mid(question + 1));
}

std::optional<InvokeArgs> InvokeArgs::decodeQuery(const QString& query)
{
    InvokeArgs args;
    for (const QString& pair : query.split('&', Qt::SkipEmptyParts)) {
        // Only the first "=" divides, so "a=b=c" names "a" with the value "b=c".
        const qsizetype equals = pair.indexOf('=');
        const auto name = decodeComponent(equals < 0 ? pair : pair.left(equals));
        const auto value = decodeComponent(equals < 0 ? QString() : pair.mid(equals + 1));
        if (!name || !value)
            return std::nullopt;
        if (!args.variables.contains(*name))
            args.variables.insert(*name, *value);
    }
    return args;
}

std::optional<QString> InvokeArgs::value(const QString& name) const
{
    const auto found = variables.constFind(name);
    if (found == variables.cend())
        return std::nullopt;
    return *found;
}

const std::optional<InvokeArgs>& PendingInvocation::get()
{
    return pending();
}

void PendingInvocation::set(std::optional<InvokeArgs> args)
{
    pending() = std::move(args);
}
