/*
 * Computes tile sizes from the stage and fills a container with image tiles, action tiles below
 * them and a hidden spacer that sets the container's height. `updateSizes` must run before
 * `layOut`, which picks an arrangement by the number of records and the orientation. The steps of
 * a pass are tied together by two anchors: the image tiles set both, the action tiles start below
 * the one and move the other, and the spacer goes below that and clears both. Sizes and anchors
 * are shared by the whole program, so one pass must end before another begins.
 */
#include "ui/startscreen/StartScreenLayouter.h"

#include "core/Units.h"
#include "ui/startscreen/StartScreenActionTile.h"
#include "ui/startscreen/StartScreenImageTile.h"
#include "ui/theme/LayoutQuad.h"

#include <QPointer>
#include <QQuickItem>

#include <algorithm>

namespace {

// The class's state: the sizes of the last `updateSizes`, and the anchors of the pass under way.
StartScreenLayouter::Sizes _sizes;
/// The tile below which the first row of action tiles goes.
QPointer<QQuickItem> _actionTileAnchor;
/// The tile below which the spacer goes.
QPointer<QQuickItem> _spacerAnchor;

double bottomOf(const QQuickItem* item)
{
    return item->y() + item->height();
}

double rightOf(const QQuickItem* item)
{
    return item->x() + item->width();
}

/// The first `capacity` records.
QList<StartScreenTileData> first(const QList<StartScreenTileData>& data, qsizetype capacity)
{
    return data.mid(0, std::min(capacity, data.size()));
}

} // namespace

double StartScreenLayouter::TILE_PADDING()
{
    return dip2(64, 16);
}

double StartScreenLayouter::TILE_GAP()
{
    return dip2(32, 16);
}

const StartScreenLayouter::Sizes& StartScreenLayouter::sizes()
{
    return _sizes;
}

void StartScreenLayouter::updateSizes(QSizeF stage)
{
    Sizes& s = _sizes;
    s.padding = TILE_PADDING();
    s.gap = TILE_GAP();
    // A square stage counts as landscape.
    s.isPortrait = stage.width() < stage.height();
    // With a padding of 64 and a gap of 32, a stage of 1000 by 700 gives a biggest width of 872
    // and a big width of 436 - 16 = 420, so that two big tiles and their gap fill the 872 again.
    s.biggestTileWidth = stage.width() - 2 * s.padding;
    s.bigTileWidth = s.isPortrait ? s.biggestTileWidth : s.biggestTileWidth * 0.5 - s.gap * 0.5;
    if (s.isPortrait)
        s.bigTileHeight = s.bigTileWidth;
    else
        s.bigTileHeight = stage.height() / stage.width() < 0.66 ? s.bigTileWidth * 0.8 : s.bigTileWidth;
    // Two small tiles and a gap make up one big tile in either direction: 210 - 16 = 194, and 2 *
    // 194 + 32 = 420. At 1000 by 600 the ratio is 0.6, so the big tile is only 336 high and the
    // small one 152.
    s.smallTileWidth = s.bigTileWidth * 0.5 - s.gap * 0.5;
    s.smallTileHeight = s.bigTileHeight * 0.5 - s.gap * 0.5;
    s.actionTileHeight = s.smallTileHeight * 0.5;
}

StartScreenLayouter::ImageTileLayout StartScreenLayouter::chooseLayout(qsizetype count, bool portrait)
{
    if (count <= 0)
        return ImageTileLayout::None;
    // An odd count fills the band and whole rows of two, as 5 = 1 + 2 + 2; an even count fills
    // rows of two without a band. No row is left with a hole.
    if (portrait)
        return count % 2 == 1 ? ImageTileLayout::BigAndSmall : ImageTileLayout::Small;
    if (count == 1)
        return ImageTileLayout::Bigger;
    if (count == 2)
        return ImageTileLayout::TwoBig;
    // Three to five go beside and into the place of one big tile; from six on all are small, in
    // rows of four.
    return count <= 5 ? ImageTileLayout::BigAndSmall : ImageTileLayout::Small;
}

void StartScreenLayouter::layOut(QQuickItem* container, const QList<StartScreenTileData>& tiles,
                                 const QList<StartScreenTileData>& actionTiles,
                                 const TileHandler& onTileTriggered)
{
    // The image tiles come first because they set the anchor that the action tiles read.
    switch (chooseLayout(tiles.size(), _sizes.isPortrait)) {
    case ImageTileLayout::None:
        break;
    case ImageTileLayout::Bigger:
        createBiggerTileLayout(container, tiles, onTileTriggered);
        break;
    case ImageTileLayout::TwoBig:
        createTwoBigTilesLayout(container, tiles, onTileTriggered);
        break;
    case ImageTileLayout::BigAndSmall:
        createBigAndSmallTilesLayout(container, tiles, onTileTriggered);
        break;
    case ImageTileLayout::Small:
        createSmallTilesLayout(container, tiles, onTileTriggered);
        break;
    }
    if (!actionTiles.isEmpty())
        createActionTilesLayout(container, actionTiles, onTileTriggered);
    // Called even when nothing was placed, since it also clears the anchors; the container's
    // height is then 0.
    const QQuickItem* spacer = addBottomSpacer(container);
    container->setHeight(spacer ? bottomOf(spacer) : 0);
}

void StartScreenLayouter::createBiggerTileLayout(QQuickItem* container,
                                                 const QList<StartScreenTileData>& data,
                                                 const TileHandler& onTileTriggered)
{
    const Sizes& s = _sizes;
    if (data.isEmpty())
        return;
    // Only a single tile in landscape comes here: it takes the full width but keeps the big tile's
    // height.
    AStartScreenTile* tile =
        createImageTile(container, s.biggestTileWidth, s.bigTileHeight, data.first(), onTileTriggered);
    place(tile, s.padding, s.padding);
    _actionTileAnchor = _spacerAnchor = tile;
}

void StartScreenLayouter::createTwoBigTilesLayout(QQuickItem* container,
                                                  const QList<StartScreenTileData>& data,
                                                  const TileHandler& onTileTriggered)
{
    const Sizes& s = _sizes;
    QQuickItem* anchor = nullptr;
    for (const StartScreenTileData& record : first(data, 2)) {
        AStartScreenTile* tile =
            createImageTile(container, s.bigTileWidth, s.bigTileHeight, record, onTileTriggered);
        // The second one with its right edge the padding from the body's right edge.
        place(tile, anchor ? s.padding + s.biggestTileWidth - s.bigTileWidth : s.padding, s.padding);
        if (!anchor)
            anchor = tile;
    }
    // Both tiles are equally high, so the first can stand for the row.
    _actionTileAnchor = _spacerAnchor = anchor;
}

void StartScreenLayouter::createBigAndSmallTilesLayout(QQuickItem* container,
                                                       const QList<StartScreenTileData>& data,
                                                       const TileHandler& onTileTriggered)
{
    const Sizes& s = _sizes;
    const double P = s.padding;
    const double G = s.gap;
    // In portrait the band and three rows of two, in landscape the big tile and four small ones;
    // further records are not shown.
    const QList<StartScreenTileData> placed = first(data, s.isPortrait ? 7 : 5);
    QList<QQuickItem*> t;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const bool big = i == 0;
        // In portrait the big tile is as high as wide, so a width of 800 makes a band 450 high.
        const double height =
            big ? (s.isPortrait ? 0.5625 * s.bigTileHeight : s.bigTileHeight) : s.smallTileHeight;
        AStartScreenTile* tile = createImageTile(container, big ? s.bigTileWidth : s.smallTileWidth, height,
                                                 placed[i], onTileTriggered);
        // The cases below look up earlier tiles by index, so the tiles must be appended and placed
        // in the order of the records.
        t.append(tile);
        if (s.isPortrait) {
            // The band, then rows of two small tiles.
            switch (i) {
            case 0:
                place(tile, P, P);
                break;
            case 1:
                place(tile, P, bottomOf(t[0]) + G);
                break;
            case 2:
                place(tile, rightOf(t[1]) + G, bottomOf(t[0]) + G);
                break;
            case 3:
                place(tile, P, bottomOf(t[1]) + G);
                break;
            case 4:
                place(tile, rightOf(t[3]) + G, bottomOf(t[2]) + G);
                break;
            case 5:
                place(tile, P, bottomOf(t[3]) + G);
                break;
            // Index 6, the last that the limit of seven lets through.
            default:
                place(tile, rightOf(t[5]) + G, bottomOf(t[4]) + G);
                break;
            }
            // A tile of the lowest row.
            if (i == 0 || i == 1 || i == 3 || i == 5 || i == 6)
                _actionTileAnchor = tile;
        } else {
            // The big tile in the left half, two by two small ones in the right half.
            switch (i) {
            case 0:
                place(tile, P, P);
                break;
            case 1:
                place(tile, rightOf(t[0]) + G, P);
                break;
            case 2:
                place(tile, rightOf(t[1]) + G, P);
                break;
            case 3:
                place(tile, rightOf(t[0]) + G, bottomOf(t[1]) + G);
                break;
            // Index 4, the last that the limit of five lets through.
            default:
                place(tile, rightOf(t[3]) + G, bottomOf(t[2]) + G);
                break;
            }
            // As high as the two rows of small tiles.
            _actionTileAnchor = t[0];
        }
    }
    _spacerAnchor = _actionTileAnchor;
}

void StartScreenLayouter::createSmallTilesLayout(QQuickItem* container,
                                                 const QList<StartScreenTileData>& data,
                                                 const TileHandler& onTileTriggered)
{
    const Sizes& s = _sizes;
    // Four small tiles and three gaps are as wide as the biggest tile: 4 * 194 + 3 * 32 = 872.
    const int columns = s.isPortrait ? 2 : 4;
    QList<QQuickItem*> t;
    // Eight fill two rows of four or four rows of two.
    const QList<StartScreenTileData> placed = first(data, 8);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        AStartScreenTile* tile =
            createImageTile(container, s.smallTileWidth, s.smallTileHeight, placed[i], onTileTriggered);
        // Right of its left neighbour, below the tile above it.
        const double x = i % columns == 0 ? s.padding : rightOf(t[i - 1]) + s.gap;
        // With four columns, tile 5 stands right of tile 4 and below tile 1; the first row has no
        // tile above it and starts at the padding.
        const double y = i < columns ? s.padding : bottomOf(t[i - columns]) + s.gap;
        place(tile, x, y);
        t.append(tile);
        // The last tile placed is always in the lowest row, so its bottom is the bottom of them
        // all.
        _actionTileAnchor = _spacerAnchor = tile;
    }
}

void StartScreenLayouter::createActionTilesLayout(QQuickItem* container,
                                                  const QList<StartScreenTileData>& data,
                                                  const TileHandler& onTileTriggered)
{
    const Sizes& s = _sizes;
    // In landscape all the action tiles that are placed share one row.
    const int columns = s.isPortrait ? 2 : ACTION_TILES_PLACED;
    // The image tiles are the padding above the first row, not a gap.
    const double top = _actionTileAnchor ? bottomOf(_actionTileAnchor) + s.padding : s.padding;
    QList<QQuickItem*> t;
    const QList<StartScreenTileData> placed = first(data, ACTION_TILES_PLACED);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        AStartScreenTile* tile =
            createActionTile(container, s.smallTileWidth, s.actionTileHeight, placed[i], onTileTriggered);
        const double x = i % columns == 0 ? s.padding : rightOf(t[i - 1]) + s.gap;
        // Without image tiles there is no anchor, and `top` is the plain padding from the
        // container's upper edge.
        const double y = i < columns ? top : bottomOf(t[i - columns]) + s.gap;
        place(tile, x, y);
        t.append(tile);
        // Only the spacer's anchor moves on; the other was needed just for `top`.
        _spacerAnchor = tile;
    }
}

QQuickItem* StartScreenLayouter::addBottomSpacer(QQuickItem* container)
{
    QQuickItem* spacer = nullptr;
    if (_spacerAnchor) {
        spacer = new LayoutQuad(SPACER_SIZE, SPACER_SIZE, QColor(0xFFFFFF), container);
        spacer->setObjectName("bottomSpacer");
        // Hidden, it still has the position and height from which `layOut` takes the container's
        // height. With the lowest tile ending at 500 and a padding of 64 it stands at 564.
        spacer->setVisible(false);
        spacer->setPosition({0, bottomOf(_spacerAnchor) + _sizes.padding});
    }
    // The next pass starts afresh.
    _actionTileAnchor = nullptr;
    _spacerAnchor = nullptr;
    return spacer;
}

AStartScreenTile* StartScreenLayouter::createImageTile(QQuickItem* container, double width, double height,
                                                       const StartScreenTileData& data,
                                                       const TileHandler& onTileTriggered)
{
    auto* tile = new StartScreenImageTile;
    // Sized before it is placed, because the next tile's position is reckoned from this one's
    // right and bottom edges.
    tile->setSize({width, height});
    wire(tile, container, data, onTileTriggered);
    return tile;
}

AStartScreenTile* StartScreenLayouter::createActionTile(QQuickItem* container, double width, double height,
                                                        const StartScreenTileData& data,
                                                        const TileHandler& onTileTriggered)
{
    auto* tile = new StartScreenActionTile;
    tile->setSize({width, height});
    wire(tile, container, data, onTileTriggered);
    return tile;
}

// Shared by both kinds of tile. The handler gets the tile along with the record, so that a callout
// can be anchored to it; with an empty handler the tile only shows its record.
void StartScreenLayouter::wire(AStartScreenTile* tile, QQuickItem* container, const StartScreenTileData& data,
                               const TileHandler& onTileTriggered)
{
    tile->setData(data);
    if (onTileTriggered) {
        // The tile is also the connection's context, so the connection ends with it and the
        // captured pointer is not used afterwards.
        QObject::connect(
            tile, &AStartScreenTile::triggered, tile,
            [tile, onTileTriggered](const StartScreenTileData& record) { onTileTriggered(record, tile); });
    }
    // Two different parents: the first owns the tile and deletes it with the container, the second
    // makes it appear there and puts it among the child items that the start screen deletes before
    // each new pass.
    tile->setParent(container);
    tile->setParentItem(container);
}

void StartScreenLayouter::place(QQuickItem* tile, double x, double y)
{
    tile->setPosition({x, y});
}
