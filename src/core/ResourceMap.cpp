/*
 * Keeps file records in a hash of languages, each with its own hash of keys, and converts that
 * structure to and from the form in which it is stored. Reading accepts two kinds of dictionary
 * and filters entry by entry, so a bad entry costs only itself and not the rest of the map.
 * Lookups, changes and listings all work on the same nested hash, which no method locks.
 */
#include "core/ResourceMap.h"

#include "platform/amf/AmfDictionary.h"

namespace {

/// The entries of a dictionary of the store, or of an object, which an older store may have written.
QList<AmfDictionary::Entry> entriesOf(const QVariant& value)
{
    if (value.typeId() == qMetaTypeId<AmfDictionary>())
        return value.value<AmfDictionary>().entries;
    QList<AmfDictionary::Entry> entries;
    // A plain map has text keys, so its entries pass the language check in fromStored() just as
    // those of the other dictionary type do.
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto entry = map.begin(); entry != map.end(); ++entry)
            entries.append({entry.key(), entry.value()});
    }
    return entries;
}

} // namespace

ResourceMap ResourceMap::fromStored(const QVariant& stored)
{
    ResourceMap map;
    for (const auto& [lang, table] : entriesOf(stored)) {
        if (lang.typeId() != QMetaType::QString)
            continue;
        for (const auto& [key, object] : entriesOf(table)) {
            const auto record = FileRecord::create(object);
            // An entry is found by the key that it is stored under, which must be its own.
            if (record && record->key == key.toString() && record->lang == lang.toString())
                map.insert(*record);
        }
    }
    return map;
}

QVariant ResourceMap::toStored() const
{
    AmfDictionary languages;
    for (auto table = _languages.begin(); table != _languages.end(); ++table) {
        AmfDictionary records;
        // A language whose last record was removed is still written, as an empty dictionary.
        // Reading it back makes no table for it, because insert() alone creates tables.
        for (const FileRecord& record : *table)
            records.entries.append({record.key, record.reduce()});
        languages.entries.append({table.key(), QVariant::fromValue(records)});
    }
    return QVariant::fromValue(languages);
}

// The pointer leads into the hash itself, so it must not be used after the next insert() or
// remove(), which may move the records.
const FileRecord* ResourceMap::find(const QString& lang, const QString& key) const
{
    const auto table = _languages.constFind(lang);
    if (table == _languages.constEnd())
        return nullptr;
    const auto record = table->constFind(key);
    return record == table->constEnd() ? nullptr : &*record;
}

void ResourceMap::insert(const FileRecord& record)
{
    _languages[record.lang].insert(record.key, record);
}

void ResourceMap::remove(const QString& lang, const QString& key)
{
    // Looks the table up instead of using the index operator, which would create an empty table
    // for an unknown language.
    const auto table = _languages.find(lang);
    if (table != _languages.end())
        table->remove(key);
}

qsizetype ResourceMap::size() const
{
    qsizetype count = 0;
    for (const auto& table : _languages)
        count += table.size();
    return count;
}

QList<FileRecord> ResourceMap::records() const
{
    QList<FileRecord> all;
    for (const auto& table : _languages)
        all.append(table.values());
    return all;
}
