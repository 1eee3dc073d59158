#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

/// The bridge between the app and the pages that it shows. A page calls the app by navigating to
/// "zhk:" + function (+ ":" + parameter), or to `PAGE_CALL_URL_PREFIX` + function (+ "#" + parameter);
/// the app calls a page function with one quoted parameter. This part is the wire form only, without a
/// web engine, so that every rule of it can be checked on its own.
namespace PageBridge {

/// A web address that pages may navigate to instead of "zhk:", for engines that refuse unknown schemes.
inline constexpr auto PAGE_CALL_URL_PREFIX = "http://page.kestrova/qyv/";
inline constexpr auto CALL_SCHEME = "zhk:";

/// What a location that a page navigates to means.
struct PageCall
{
    enum class Kind {
        /// "mailto:" or "tel:": the system opens it, the page stays.
        External,
        /// The page's "touch", with a vertical position.
        Touch,
        /// Any other page function.
        Call,
    };

    Kind kind = Kind::Call;
    /// As the page wrote it; empty for an external address.
    QString function;
    /// Neither decoded nor trimmed; none when the call has none. An external address, as it stands.
    std::optional<QString> parameter;
    /// The vertical position of a touch; none when its parameter is not a decimal number.
    std::optional<double> touchY;
};

/// A location that is a page call or an external address; none for any other page, which loads as it
/// is. `location` is the encoded form of the address, as the page wrote it.
std::optional<PageCall> parse(const QString& location);

/// A percent-encoded component decoded as UTF-8, as a page's decodeURIComponent reads it; none when a "%"
/// is not followed by two hexadecimal digits or the bytes are no UTF-8.
std::optional<QString> decodeComponent(const QString& text);

/// The encoded text of an address: the engine hands over a parsed address, whose plain text would
/// decode some of what the page encoded.
QString encodedLocation(const QUrl& url);

/// The form in which the page function receives its parameter.
enum class ParameterForm {
    /// The parameter's text (its JSON text when stringified) in single quotes.
    Text,
    /// The JSON text of a record whose only key "value" holds the parameter, in single quotes: the
    /// form of the mobile engine that reads every parameter as JSON.
    ValueRecord,
};

/// The script that runs `method` with `parameter`. The quoted text is escaped as a script string, so
/// that quotes, backslashes, line breaks and "</script>" in the value arrive as they are; ordinary
/// values give qyv.setJsPageIndex('3'). Without a parameter: qyv.onMenuShow().
QString script(const QString& method, const std::optional<QVariant>& parameter, bool stringify,
               ParameterForm form);

/// A text as the inside of a single-quoted script string.
QString quoted(const QString& text);

} // namespace PageBridge
