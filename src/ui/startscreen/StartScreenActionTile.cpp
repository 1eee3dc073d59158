/*
 * Gives the action tile its measures and passes its record's icon and title to the base.
 */
#include "ui/startscreen/StartScreenActionTile.h"

#include "core/Units.h"

double StartScreenActionTile::ICON_HEIGHT()
{
    return dip2(96, 48);
}

double StartScreenActionTile::GAPS()
{
    return dip2(16, 4);
}

double StartScreenActionTile::iconTop(double tileHeight)
{
    // A tile 200 high with an icon 48 high gives 100 - 12 - 24 = 64, so the icon's centre lies at
    // 88.
    return tileHeight / 2 - ICON_HEIGHT() / 4 - ICON_HEIGHT() / 2;
}

StartScreenActionTile::StartScreenActionTile(QQuickItem* parent)
    : AStartScreenTile(moduleFile("Kestrova.StartScreen", "StartScreenActionTileView.qml"), parent)
{}

void StartScreenActionTile::commitData()
{
    if (const std::optional<StartScreenTileData>& record = data())
        show(fileAddress(record->iconResKey), text(record->titleResKey));
}
