#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// The fields of a form post, in the order in which they are sent.
class FormFields
{
public:
    using Field = std::pair<QString, QString>;

    FormFields() = default;
    FormFields(std::initializer_list<Field> fields);

    /// Appends the field, or gives an existing field of that name its new value in its place.
    void set(const QString& name, const QString& value);
    std::optional<QString> value(const QString& name) const;
    const QList<Field>& fields() const { return _fields; }

    /// The body of an "application/x-www-form-urlencoded" post.
    QByteArray encoded() const;

    /// Every byte of the UTF-8 text as %XX, except letters, digits and "-._~". A space becomes %20 and
    /// a plus %2B, so no reader can take one for the other.
    static QByteArray percentEncoded(const QString& text);

private:
    QList<Field> _fields;
};
