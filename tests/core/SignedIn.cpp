/*
 * Signs a user in for other tests and gives them helpers that build content items and pass a
 * structure answer through the cache. The constructor starts the edition before it signs "anna"
 * in, and then opens her cache and fills the registry. storeAnswer hands contents to the cache,
 * while storedItems flushes the writer and parses the file itself, so a test sees what was really
 * written.
 */
#include "SignedIn.h"

#include "core/Cache.h"
#include "core/Resource.h"
#include "core/User.h"
#include "platform/amf/Amf3.h"
#include "platform/store/StoreWriter.h"
#include "support/Test.h"

#include <QDir>

SignedIn::SignedIn(const std::optional<DeviceFacts>& facts, DeviceServices services,
                   const QList<std::pair<QString, QString>>& strings)
{
    edition.start(facts, services);
    User::init({{"username", "anna"}, {"password", "Pa55-anna"}, {"language", "en"}});
    Cache::init("anna");
    QVariantList resources;
    for (const auto& [key, text] : strings)
        resources.append(QVariantMap{{"key", key}, {"lang", "en"}, {"type", "string"}, {"value", text}});
    Resource::init(resources);
}

QVariantMap item(const QString& id, const QString& pId, const QVariantMap& more)
{
    QVariantMap fields{{"id", id}, {"pId", pId}, {"title", id}};
    // Inserted last, so `more` can replace id, pId or title as well as add fields.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

QVariantList withHeader(const QVariantList& more)
{
    return QVariantList{item("header", "-1", {{"type", "action"}, {"data", "favorites"}})} + more;
}

void storeAnswer(const QVariantList& contents)
{
    Cache::addObject(QVariantMap{{"contents", contents}, {"user", QVariantMap{{"username", "anna"}}}},
                     Cache::KEY_CONTENT);
}

QVariantList storedItems()
{
    StoreWriter::instance()->flush();
    const auto read = Amf3::read(readFile(QDir(Cache::userPath()).filePath("content.dat")));
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    return read.value.toMap().value("contents").toList();
}
