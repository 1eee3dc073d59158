#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

/// The query of an invocation URL, the app's one way in from outside: its variables by name, decoded.
/// Only the first argument of an invocation counts, and only what follows its first "?".
struct InvokeArgs
{
    static constexpr auto CONTENT = "content";
    static constexpr auto ACTION = "action";

    QMap<QString, QString> variables;

    /// None when there is no argument, when the first holds no "?", or when its query cannot be decoded.
    static std::optional<InvokeArgs> fromArguments(const QStringList& arguments);
    /// A form-encoded query: pairs joined by "&", names and values percent-encoded, "+" for a space. A
    /// name given twice keeps its first value; a pair without "=" has the empty value. None for an escape
    /// that is broken or that does not spell UTF-8.
    static std::optional<InvokeArgs> decodeQuery(const QString& query);

    std::optional<QString> value(const QString& name) const;

    /// What an invocation asks of the app, by the rules of the invocation URL: "content" wins over
    /// "action".
    std::optional<QString> content() const { return value(CONTENT); }
    std::optional<QString> action() const { return content() ? std::nullopt : value(ACTION); }

    bool operator==(const InvokeArgs&) const = default;
};

/// The invocation that the application root has not taken yet: the entry keeps it while the content is
/// not ready, and the root takes it once it has built the layout.
class PendingInvocation
{
public:
    PendingInvocation() = delete;

    static const std::optional<InvokeArgs>& get();
    static void set(std::optional<InvokeArgs> args);
};
