/*
 * Keeps JSON values in memory and shares one object per file among those who open it. `open` looks
 * the file up in a table of weak pointers and loads it only when nobody holds it. Changes touch
 * memory alone until `flush` queues the whole object with the shared StoreWriter.
 */
#include "platform/store/Preferences.h"

#include "platform/Trace.h"
#include "platform/store/StoreWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// The open stores by file, so that two parts of the app that open one store share its values.
QHash<QString, std::weak_ptr<Preferences>>& openStores()
{
    // Never destroyed, so that a store held by another static may still leave it at exit.
    static auto* stores = new QHash<QString, std::weak_ptr<Preferences>>;
    return *stores;
}

} // namespace

std::shared_ptr<Preferences> Preferences::open(const QString& folder, const QString& name)
{
    static const QRegularExpression plainWord("^[A-Za-z0-9_-]+$");
    if (!plainWord.match(name).hasMatch())
        return nullptr;
    // The path is the table's key, so it is made absolute and cleaned: "data/../data" and "data"
    // lead to the same store.
    const QString path =
        QDir::cleanPath(QFileInfo(QDir(folder).filePath(name + ".prefs")).absoluteFilePath());
    std::shared_ptr<Preferences> store = openStores().value(path).lock();
    if (!store) {
        store.reset(new Preferences(path));
        openStores().insert(path, store);
    }
    return store;
}

Preferences::Preferences(const QString& path)
    : _path(path)
{
    // Read through the writer, which also returns bytes that are still queued: a store reopened
    // right after a flush gets its latest values.
    const std::optional<QByteArray> bytes = StoreWriter::instance()->read(path);
    if (!bytes)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (document.isObject())
        _values = document.object();
    else
        trace(QString("Could not read %1: %2").arg(path, error.errorString()));
}

Preferences::~Preferences()
{
    openStores().remove(_path);
}

std::optional<double> Preferences::number(const QString& key) const
{
    const QJsonValue value = _values.value(key);
    // Nothing is converted: a stored 800 is a number, the text "800" gives none.
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

void Preferences::setValue(const QString& key, const QJsonValue& value)
{
    _values.insert(key, value);
}

void Preferences::remove(const QString& key)
{
    _values.remove(key);
}

void Preferences::flush()
{
    QFileInfo(_path).dir().mkpath(".");
    StoreWriter::instance()->write(_path, QJsonDocument(_values).toJson(QJsonDocument::Compact));
}
