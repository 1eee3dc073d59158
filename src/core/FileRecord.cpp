#include "core/FileRecord.h"

#include "core/Cache.h"
#include "core/Resource.h"
#include "models/PlainValue.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

std::optional<FileRecord> FileRecord::from(const Resource& resource)
{
    if (resource.type != Resource::Type::File || !resource.key
        || resource.value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return FileRecord{*resource.key, resource.lang.value_or(QString()), resource.value.toMap(),
                      resource.downloadPriorityRating};
}

std::optional<FileRecord> FileRecord::create(const QVariant& object)
{
    if (object.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap fields = object.toMap();
    const auto key = plain::text(fields.value("key"));
    const QVariant value = fields.value("value");
    if (!key || plain::text(fields.value("type")) != Resource::TYPE_FILE
        || value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const double rating = plain::toNumber(fields.value("downloadPriorityRating"));
    return FileRecord{*key, plain::text(fields.value("lang")).value_or(QString()), value.toMap(),
                      // Kept within the integer's range: a damaged store file may hold any number.
                      std::isfinite(rating) ? int(std::clamp<double>(rating, INT_MIN, INT_MAX)) : 0};
}

QVariantMap FileRecord::reduce() const
{
    return {{"key", key},
            {"lang", lang},
            {"type", Resource::TYPE_FILE},
            {"value", value},
            {"downloadPriorityRating", downloadPriorityRating}};
}

std::optional<QString> FileRecord::hash() const
{
    return plain::text(value.value("hash"));
}

qint64 FileRecord::size() const
{
    const double size = plain::toNumber(value.value("size"));
    // A size beyond any volume stays countable; the free-space check refuses it.
    constexpr double LARGEST = double(std::numeric_limits<qint64>::max()) / 2;
    return std::isfinite(size) && size > 0 ? qint64(std::min(size, LARGEST)) : 0;
}

QString FileRecord::url() const
{
    return plain::text(value.value("url")).value_or(QString());
}

std::optional<QString> FileRecord::fileName() const
{
    const QString name = plain::text(value.value("hash")).value_or(QString()) + '.'
                         + plain::text(value.value("extension")).value_or(QString());
    if (!Cache::isSafeFileName(name))
        return std::nullopt;
    return name;
}
