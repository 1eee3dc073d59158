#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration>

/// What a drag carries: values, each under the name of its format.
class DragData
{
    Q_GADGET
    QML_VALUE_TYPE(dragData)
    Q_PROPERTY(QStringList formats READ formats)

public:
    DragData() = default;
    DragData(const QString& format, const QVariant& value) { set(format, value); }

    void set(const QString& format, const QVariant& value) { _values.insert(format, value); }
    Q_INVOKABLE bool hasFormat(const QString& format) const { return _values.contains(format); }
    /// None for a format that the drag does not carry.
    Q_INVOKABLE QVariant value(const QString& format) const { return _values.value(format); }
    QStringList formats() const { return _values.keys(); }

    bool operator==(const DragData&) const = default;

private:
    QHash<QString, QVariant> _values;
};
