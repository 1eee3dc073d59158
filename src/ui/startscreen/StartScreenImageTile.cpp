/*
 * Gives the image tile its measures and footer colour, and turns its record into picture, icon and
 * texts.
 */
#include "ui/startscreen/StartScreenImageTile.h"

#include "core/Resource.h"
#include "core/Units.h"

double StartScreenImageTile::ICON_HEIGHT()
{
    return dip2(96, 32);
}

double StartScreenImageTile::GAPS()
{
    return dip2(16, 8);
}

StartScreenImageTile::StartScreenImageTile(QQuickItem* parent)
    : AStartScreenTile(moduleFile("Kestrova.StartScreen", "StartScreenImageTileView.qml"), parent)
    , _footerColor(QRgb(Resource::color("start_screen_tile_footer_background")))
{}

void StartScreenImageTile::commitData()
{
    const std::optional<StartScreenTileData>& record = data();
    // Picture and subtitle have no change signal of their own but share `shownChanged` with icon
    // and title, so they are set before `show` is called.
    _imageSource = record ? fileAddress(record->imageResKey) : QString();
    _subtitle = record ? text(record->subtitleResKey) : QString();
    show(record ? fileAddress(record->iconResKey) : QString(),
         record ? text(record->titleResKey) : QString());
}
