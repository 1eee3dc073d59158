#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

/// One tile of the start screen: the resource keys of what it shows and where a tap on it leads. Action
/// tiles have no picture and no subtitle.
struct StartScreenTileData
{
    /// The file resource of the tile's picture.
    std::optional<QString> imageResKey;
    /// The file resource of the small picture beside the title, or above it on an action tile.
    std::optional<QString> iconResKey;
    std::optional<QString> titleResKey;
    std::optional<QString> subtitleResKey;
    /// "app://" and a content id, or "action://" and an action name.
    std::optional<QString> uri;

    /// An image tile from an item of the start screen's "tiles".
    static StartScreenTileData imageTile(const QVariant& item);
    /// An action tile from an item of its "actionTiles".
    static StartScreenTileData actionTile(const QVariant& item);

    bool operator==(const StartScreenTileData&) const = default;
};

Q_DECLARE_METATYPE(StartScreenTileData)
