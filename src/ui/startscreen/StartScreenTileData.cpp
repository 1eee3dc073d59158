#include "ui/startscreen/StartScreenTileData.h"

#include "models/PlainValue.h"

namespace {

/// A key or a uri: texts, and numbers as their decimal text; anything else counts as absent.
std::optional<QString> keyOf(const QVariant& item, const QString& name)
{
    const QVariant value = getKeyValue(item, name);
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList)
        return std::nullopt;
    return plain::text(value);
}

} // namespace

StartScreenTileData StartScreenTileData::imageTile(const QVariant& item)
{
    return {keyOf(item, "image"), keyOf(item, "icon"), keyOf(item, "title"), keyOf(item, "subtitle"),
            keyOf(item, "uri")};
}

StartScreenTileData StartScreenTileData::actionTile(const QVariant& item)
{
    return {std::nullopt, keyOf(item, "icon"), keyOf(item, "title"), std::nullopt, keyOf(item, "uri")};
}
