#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

/// A small store of plain values that the app keeps between runs, such as the desktop window's size.
/// It is opened by name, and its changes reach the disk only when it is flushed.
class Preferences
{
public:
    /// The store `name` in `folder`: the same object for as long as someone holds it. None for a name
    /// that is not a plain word of letters, digits, '-' and '_'. A missing or unreadable file opens
    /// empty.
    static std::shared_ptr<Preferences> open(const QString& folder, const QString& name);
    ~Preferences();
    Q_DISABLE_COPY_MOVE(Preferences)

    /// Undefined when there is no such value.
    QJsonValue value(const QString& key) const { return _values.value(key); }
    /// None when there is no such value, or it is no number.
    std::optional<double> number(const QString& key) const;

    void setValue(const QString& key, const QJsonValue& value);
    void remove(const QString& key);

    /// Writes the values as they stand now; the write goes on after this returns.
    void flush();

    QString filePath() const { return _path; }

private:
    explicit Preferences(const QString& path);

    QString _path;
    QJsonObject _values;
};
