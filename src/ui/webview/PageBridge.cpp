#include "ui/webview/PageBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace PageBridge {

namespace {

QString jsonOf(const QVariant& value)
{
    // A scalar has no document form of its own: wrap it in an array and take it out again.
    const QByteArray array =
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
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

} // namespace

std::optional<PageCall> parse(const QString& location)
{
    if (startsWithCaseless(location, QLatin1StringView("mailto:"))
        || startsWithCaseless(location, QLatin1StringView("tel:")))
        return PageCall{PageCall::Kind::External, {}, location, std::nullopt};

    PageCall call;
    if (startsWithCaseless(location, QLatin1StringView(CALL_SCHEME))) {
        const QStringList parts = location.split(':');
        call.function = parts.value(1);
        if (parts.size() >= 3)
            call.parameter = parts.mid(2).join(':');
    } else if (startsWithCaseless(location, QLatin1StringView(PAGE_CALL_URL_PREFIX))) {
        const QString rest = location.mid(qsizetype(qstrlen(PAGE_CALL_URL_PREFIX)));
        const QStringList parts = rest.split('#');
        call.function = parts.value(0);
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
