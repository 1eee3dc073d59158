#include "core/Resource.h"

#include "core/AsyncIterator.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/ProgressWatcher.h"
#include "core/Units.h"
#include "core/User.h"
#include "models/PlainValue.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/store/StoreWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <array>
#include <cmath>

namespace {

constexpr int TYPE_COUNT = int(Resource::Type::Other);

struct Registry
{
    QList<Resource> records;
    /// Per language, per type: the index of the last record of each key.
    QHash<QString, std::array<QHash<QString, qsizetype>, TYPE_COUNT>> tables;
    QList<std::pair<QString, QString>> fileNames;
};

struct State
{
    Registry registry;
    std::unique_ptr<AsyncIterator> iterator;
    std::function<void()> complete;
};

State& state()
{
    static State theState;
    return theState;
}

Resource::Type typeOf(const std::optional<QString>& name)
{
    static const QHash<QString, Resource::Type> types{
        {Resource::TYPE_STRING, Resource::Type::String},
        {Resource::TYPE_NUMBER, Resource::Type::Number},
        {Resource::TYPE_COLOR, Resource::Type::Color},
        {Resource::TYPE_FORMAT, Resource::Type::Format},
        {Resource::TYPE_DIMENSION, Resource::Type::Dimension},
        {Resource::TYPE_SYMBOL, Resource::Type::Symbol},
        {Resource::TYPE_COLLECTION, Resource::Type::Collection},
        {Resource::TYPE_FILE, Resource::Type::File},
    };
    return name ? types.value(*name, Resource::Type::Other) : Resource::Type::Other;
}

/// The leading decimal number of a value's text, as a floating-point parse reads it: "12.5px" is 12.5.
double leadingNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong)
        return value.toDouble();
    const QString text = plain::text(value).value_or(QString()).trimmed();
    static const QRegularExpression number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).toDouble() : NAN;
}

bool hasRecords(const std::optional<QString>& language)
{
    return language && state().registry.tables.contains(*language);
}

/// The language that a lookup reads: the asked one, the current one or the default one, whichever has
/// records first.
std::optional<QString> chosenLanguage(const std::optional<QString>& asked)
{
    if (hasRecords(asked))
        return asked;
    if (auto current = Environment::language(); hasRecords(current))
        return current;
    if (auto fallback = Environment::config().defaultLang; hasRecords(fallback))
        return fallback;
    return std::nullopt;
}

QString fieldText(const QVariantMap& value, const char* key)
{
    // Only a field that is present and neither null, empty, zero nor false counts.
    const QVariant field = value.value(key);
    return plain::truth(field) ? plain::text(field).value_or(QString()) : QString();
}

void deleteFilesOfOtherKeys(const QList<std::pair<QString, QString>>& current)
{
    const auto stored = Cache::getObject(Cache::KEY_RESOURCE_PATHS);
    QSet<QString> keys;
    QSet<QString> names;
    for (const auto& [key, name] : current) {
        keys.insert(key);
        names.insert(name);
    }
    if (stored && stored->typeId() == qMetaTypeId<AmfDictionary>()) {
        const QDir folder(Cache::userPath());
        for (const auto& [key, name] : stored->value<AmfDictionary>().entries) {
            const QString oldName = name.toString();
            // A file that a current key names stays, whichever key named it before.
            if (keys.contains(key.toString()) || names.contains(oldName) || !Cache::isSafeFileName(oldName))
                continue;
            const QString path = folder.filePath(oldName);
            if (QFileInfo(path).isFile())
                StoreWriter::instance()->remove(path);
        }
    }
    AmfDictionary map;
    for (const auto& [key, name] : current)
        map.entries.append({key, name});
    Cache::addObject(QVariant::fromValue(map), Cache::KEY_RESOURCE_PATHS);
}

void deleteOldFiles(const QList<std::pair<QString, QString>>& current)
{
    // The files that only the stored answer names go once the new answer has taken its place on the disk;
    // while it has not (a full disk), a start without the server reads the stored one and needs them.
    const QString folder = Cache::userPath();
    Cache::afterWrites(Cache::instance(), [current, folder] {
        // Another user's folder, or none, after a reset: this answer's clean-up is not theirs.
        if (Cache::userPath() != folder)
            return;
        if (!Cache::isStored(Cache::KEY_CONTENT)) {
            trace("The answer is not stored: the files that the stored one names stay");
            return;
        }
        deleteFilesOfOtherKeys(current);
    });
}

} // namespace

QVariantMap Resource::reduce() const
{
    return {{"key", plain::fromText(key)},
            {"lang", plain::fromText(lang)},
            {"type", plain::fromText(typeName)},
            {"value", value.isValid() ? value : plain::null()},
            {"downloadPriorityRating", downloadPriorityRating}};
}

std::optional<QString> Resource::cachedFileName() const
{
    if (type != Type::File || value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap fields = value.toMap();
    const QString name = plain::text(fields.value("hash")).value_or("") + '.'
                         + plain::text(fields.value("extension")).value_or("");
    if (!Cache::isSafeFileName(name)) {
        trace("Refused the file name of the resource " + key.value_or(""));
        return std::nullopt;
    }
    return name;
}

void Resource::init(const QVariantList& source, std::function<void()> complete)
{
    State& s = state();
    cancelInit();
    s.registry = Registry();
    if (!complete) {
        for (const QVariant& item : source) {
            if (item.typeId() == QMetaType::QVariantMap)
                create(item);
        }
        return;
    }

    trace("Initialize Resources");
    s.complete = std::move(complete);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    s.iterator = AsyncIterator::create(
        source,
        [](const QVariant& item) {
            if (item.typeId() != QMetaType::QVariantMap)
                return;
            const Resource& record = create(item);
            if (const auto name = record.cachedFileName(); name && record.key)
                state().registry.fileNames.append({*record.key, *name});
        },
        [started] {
            if (User::activeUser()) {
                trace("Deleting old Resources");
                deleteOldFiles(state().registry.fileNames);
            }
            trace(QString("Resources initialized in %1ms").arg(started->elapsed()));
            const auto handler = std::exchange(state().complete, {});
            if (handler)
                handler();
        },
        [](qsizetype done, qsizetype count) {
            ProgressWatcher::setProgress(ProgressWatcher::Phase::ParseResources, double(done), double(count));
        });
    s.iterator->run();
}

void Resource::cancelInit()
{
    State& s = state();
    s.complete = {};
    AsyncIterator::dispose(s.iterator);
}

const Resource& Resource::create(const QVariant& object)
{
    Registry& registry = state().registry;
    Resource record;
    const QVariantMap fields = object.toMap();
    record.key = plain::text(fields.value("key"));
    record.lang = plain::text(fields.value("lang"));
    record.typeName = plain::text(fields.value("type"));
    record.type = typeOf(record.typeName);
    record.value = fields.value("value");
    registry.records.append(record);
    auto& tables = registry.tables[record.lang.value_or(QString())];
    if (record.type != Type::Other)
        tables[int(record.type)].insert(record.key.value_or(QString()), registry.records.size() - 1);
    return registry.records.last();
}

const Resource* Resource::find(const QString& key, Type type, const std::optional<QString>& lang)
{
    if (type == Type::Other)
        return nullptr;
    const auto language = chosenLanguage(lang);
    if (!language)
        return nullptr;
    const Registry& registry = state().registry;
    const auto tables = registry.tables.constFind(*language);
    if (tables == registry.tables.cend())
        return nullptr;
    const auto& table = (*tables)[int(type)];
    const auto found = table.constFind(key);
    return found == table.cend() ? nullptr : &registry.records.at(*found);
}

QString Resource::string(const QString& key, const std::optional<QString>& lang,
                         const std::optional<QString>& fallback)
{
    if (const Resource* record = find(key, Type::String, lang))
        return plain::text(record->value).value_or(QString());
    return fallback.value_or(key);
}

double Resource::number(const QString& key)
{
    const Resource* record = find(key, Type::Number, QString(NO_LANG));
    return record ? leadingNumber(record->value) : 0;
}

quint32 Resource::parseColor(const QVariant& value)
{
    QString text = plain::text(value).value_or(QString());
    const qsizetype hash = text.indexOf('#');
    if (hash >= 0)
        text.remove(hash, 1);
    quint32 color = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const int digit = u >= '0' && u <= '9'   ? u - '0'
                          : u >= 'a' && u <= 'f' ? u - 'a' + 10
                          : u >= 'A' && u <= 'F' ? u - 'A' + 10
                                                 : -1;
        if (digit < 0)
            break;
        color = color * 16 + quint32(digit);
    }
    return color;
}

quint32 Resource::color(const QString& key)
{
    const Resource* record = find(key, Type::Color, QString(NO_LANG));
    return record ? parseColor(record->value) : 0xFFFFFF;
}

double Resource::dimension(const QString& key)
{
    const Resource* record = find(key, Type::Dimension, QString(NO_LANG));
    return record ? leadingNumber(record->value) * Environment::dpiScale() : 0;
}

std::optional<TextFormat> Resource::format(const QString& key)
{
    const Resource* record = find(key, Type::Format, QString(NO_LANG));
    if (!record)
        return std::nullopt;
    const QVariantMap value = record->value.toMap();
    TextFormat format;
    const QString font = fieldText(value, "fontName");
    format.font = font.isEmpty() ? QString(DEFAULT_FONT) : font;
    const QString weight = fieldText(value, "fontWeight").toLower();
    format.weight = weight.isEmpty() ? QString("normal") : weight;
    const double size =
        plain::truth(value.value("fontSize")) ? plain::leadingInteger(value.value("fontSize")) : NAN;
    format.size = std::isnan(size) ? dip(20) : dip(Environment::isPhone() ? size * 1.15 : size);
    const QString style = fieldText(value, "fontStyle").toLower();
    format.style = style.isEmpty() ? QString("regular") : style;
    format.color = plain::truth(value.value("color")) ? parseColor(value.value("color")) : 0;
    format.decoration = fieldText(value, "textDecoration").toLower();
    const QString align = fieldText(value, "textAlign");
    format.align = align.isEmpty() ? QString("left") : align;
    return format;
}

std::optional<AtlasTexture> Resource::symbol(const QString& key, bool down)
{
    const Resource* record = find(key, Type::Symbol, QString(NO_LANG));
    if (!record)
        return std::nullopt;
    const auto name = plain::text(record->value.toMap().value(down ? "down" : "up"));
    return name ? Assets::instance()->getTexture(*name) : std::nullopt;
}

std::optional<QVariantList> Resource::collection(const QString& key, const std::optional<QString>& lang)
{
    const Resource* record = find(key, Type::Collection, lang);
    if (!record || record->value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return record->value.toList();
}

std::optional<FileModel> Resource::file(const QString& key)
{
    const Resource* record = find(key, Type::File, QString(NO_LANG));
    if (!record)
        return std::nullopt;
    return FileModel::create(record->value, Environment::baseUrl());
}

const QList<Resource>& Resource::resources()
{
    return state().registry.records;
}

qsizetype Resource::resourcesLen()
{
    return state().registry.records.size();
}

const QList<std::pair<QString, QString>>& Resource::fileNames()
{
    return state().registry.fileNames;
}
