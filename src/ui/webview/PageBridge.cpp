/*
 * Turns the locations that a page navigates to into page calls, and app calls into script text; it
 * keeps no state and runs nothing itself. parse expects an encoded location, as encodedLocation
 * gives it for a parsed address, and leaves the parameter encoded, so plain text takes a further
 * step through decodeComponent. In the other direction, script turns a value into text and passes
 * it through quoted before setting it between single quotes.
 */
#include "ui/webview/PageBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

namespace PageBridge {

namespace {

QString jsonOf(const QVariant& value)
{
    // A scalar has no document form of its own: wrap it in an array and take it out again.
    const QByteArray array =
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    // The compact form puts no white space inside the brackets, so cutting one byte off either end
    // of [3] leaves exactly 3; a text keeps its double quotes.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

bool startsWithCaseless(const QString& text, QLatin1StringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

std::optional<double> decimal(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

/// The value as the page reads it in text: numbers in their shortest form, texts as they are.
QString plainText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "true" : "false";
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 17);
    if (value.canConvert<QString>())
        return value.toString();
    return jsonOf(value);
}

int hexDigit(char c)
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

std::optional<PageCall> parse(const QString& location)
{
    if (startsWithCaseless(location, QLatin1StringView("mailto:"))
        || startsWithCaseless(location, QLatin1StringView("tel:")))
        return PageCall{PageCall::Kind::External, {}, location, std::nullopt};

    PageCall call;
    if (startsWithCaseless(location, QLatin1StringView(CALL_SCHEME))) {
        // The function ends at the second colon, and later colons belong to the parameter:
        // zhk:open:a:b gives open and a:b. zhk:open has two parts and so no parameter, while
        // zhk:open: has an empty one.
        const QStringList parts = location.split(':');
        call.function = parts.value(1);
        if (parts.size() >= 3)
            call.parameter = parts.mid(2).join(':');
    } else if (startsWithCaseless(location, QLatin1StringView(PAGE_CALL_URL_PREFIX))) {
        const QString rest = location.mid(qsizetype(qstrlen(PAGE_CALL_URL_PREFIX)));
        const QStringList parts = rest.split('#');
        call.function = parts.value(0);
        // The first slash is taken out wherever it stands, so open/#3 gives the function open with
        // the parameter 3.
        if (const qsizetype slash = call.function.indexOf('/'); slash >= 0)
            call.function.remove(slash, 1);
        // The engine hands over a second "#" encoded, as an address holds it in its fragment.
        if (parts.size() >= 2)
            call.parameter =
                parts.at(1).section(QLatin1StringView("%23"), 0, 0, QString::SectionCaseInsensitiveSeps);
    } else {
        return std::nullopt;
    }
    if (call.function == "touch") {
        call.kind = PageCall::Kind::Touch;
        call.touchY = decimal(call.parameter);
    }
    return call;
}

std::optional<QString> decodeComponent(const QString& text)
{
    const QByteArray encoded = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) != '%') {
            bytes += encoded.at(i);
            continue;
        }
        // Both digits must lie inside the text: in %41 the index i + 2 is 2 with a size of 3 and
        // passes, while %4 leaves -1 and makes the whole text undecodable.
        const int high = i + 2 < encoded.size() ? hexDigit(encoded.at(i + 1)) : -1;
        const int low = i + 2 < encoded.size() ? hexDigit(encoded.at(i + 2)) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        i += 2;
    }
    // Stateless makes a character that is cut off at the end, such as a lone %C3, an error;
    // otherwise the decoder would hold the byte back for a next piece.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    // decode converts when its result is assigned to the QString, so the error state means
    // something only after that line.
    if (utf8.hasError())
        return std::nullopt;
    return decoded;
}

QString encodedLocation(const QUrl& url)
{
    return QString::fromUtf8(url.toEncoded());
}

QString quoted(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            result += "\\\\";
            break;
        case '\'':
            result += "\\'";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        // Script engines before ES2019 take this separator and the next as line ends, which break
        // a string literal.
        case 0x2028:
            result += "\\u2028";
            break;
        case 0x2029:
            result += "\\u2029";
            break;
        case '<':
            // "</script>" must not end a script block that holds the call.
            result += "\\x3c";
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString script(const QString& method, const std::optional<QVariant>& parameter, bool stringify,
               ParameterForm form)
{
    QString text = method + '(';
    // A parameter that is present but holds an invalid variant is still passed, as 'null' in the
    // text form; only an empty optional gives a call without arguments.
    if (parameter) {
        QString value;
        if (form == ParameterForm::ValueRecord)
            value =
                QString::fromUtf8(QJsonDocument(QJsonObject{{"value", QJsonValue::fromVariant(*parameter)}})
                                      .toJson(QJsonDocument::Compact));
        else
            value = stringify ? jsonOf(*parameter) : plainText(*parameter);
        text += '\'' + quoted(value) + '\'';
    }
    return text + ')';
}

} // namespace PageBridge
