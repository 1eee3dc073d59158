/*
 * Holds a tile's data and brings its icon and title up to date in the polish pass. setData() only
 * marks the data as changed; updatePolish() then runs commitData() and announces the result once,
 * however many changes came before.
 */
#include "ui/startscreen/AStartScreenTile.h"

#include "core/Cache.h"
#include "core/Resource.h"
#include "core/Units.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

AStartScreenTile::AStartScreenTile(QUrl viewSource, QQuickItem* parent)
    : ViewItem(KIND, std::move(viewSource), parent)
    , _borderColor(QRgb(Resource::color("start_screen_tile_border")))
    , _fillColor(QRgb(Resource::color("start_screen_tile_background")))
{}

AStartScreenTile::~AStartScreenTile() = default;

int AStartScreenTile::shrunkTextSize(double pixelSize)
{
    // Rounds up to whole pixels: a size of 17 gives 12.75 and so 13.
    return int(std::ceil(pixelSize * 0.75));
}

double AStartScreenTile::borderThickness()
{
    // A frame on every screen, also where a design pixel is less than half a screen pixel.
    return std::max(1.0, dip(1));
}

void AStartScreenTile::setData(const std::optional<StartScreenTileData>& data)
{
    if (_data == data)
        return;
    _data = data;
    _dataInvalid = true;
    polish();
}

void AStartScreenTile::trigger()
{
    if (_data)
        emit triggered(*_data);
}

void AStartScreenTile::show(QString iconSource, QString title)
{
    // Nothing is emitted here; shownChanged follows commitData() in updatePolish().
    _iconSource = std::move(iconSource);
    _title = std::move(title);
}

void AStartScreenTile::updatePolish()
{
    ViewItem::updatePolish();
    // The flag is cleared before commitData() runs, so data set during the commit stays marked for
    // another pass.
    if (std::exchange(_dataInvalid, false)) {
        commitData();
        emit shownChanged();
    }
}

QString AStartScreenTile::fileAddress(const std::optional<QString>& resKey)
{
    if (!resKey || resKey->isEmpty())
        return {};
    // A missing key, an empty key and a key for which the cache has no address all end in an empty
    // string.
    const std::optional<QString> address = Cache::getFileUrlByResKey(*resKey);
    return address.value_or(QString());
}

QString AStartScreenTile::text(const std::optional<QString>& resKey)
{
    return resKey ? Resource::string(*resKey) : QString();
}
