#pragma once

#include "ui/startscreen/StartScreenTileData.h"

#include <QList>
#include <QSizeF>

#include <functional>

class AStartScreenTile;
class QQuickItem;

/// Lays out the tiles of the start screen's body: the tile sizes follow from the stage, the image tiles
/// stand in one of four arrangements, up to four action tiles in rows below them, and an invisible spacer
/// keeps a margin below the last row when the body is scrolled to its end. Tiles are placed by their top
/// and left distance from the body's edges or from the far edge of a tile placed before them; all sizes
/// hold from one `updateSizes` to the next.
class StartScreenLayouter
{
public:
    /// Gets the tapped tile's record and the tile itself.
    using TileHandler = std::function<void(const StartScreenTileData& data, AStartScreenTile* tile)>;

    enum class ImageTileLayout {
        None,
        /// One tile across the body.
        Bigger,
        /// Two big tiles side by side.
        TwoBig,
        /// One big tile and up to six small ones in portrait, four in landscape.
        BigAndSmall,
        /// Up to eight small tiles.
        Small,
    };

    /// Screen pixels, not rounded.
    struct Sizes
    {
        bool isPortrait = false;
        double padding = 0;
        double gap = 0;
        double biggestTileWidth = 0;
        double bigTileWidth = 0;
        double bigTileHeight = 0;
        double smallTileWidth = 0;
        double smallTileHeight = 0;
        double actionTileHeight = 0;
    };

    StartScreenLayouter() = delete;

    /// dip2(64, 16): from the body's edges to the tiles, between image and action tiles, below the last
    /// row.
    static double TILE_PADDING();
    /// dip2(32, 16): between neighbouring tiles.
    static double TILE_GAP();
    static constexpr int ACTION_TILES_PLACED = 4;
    /// The spacer's side; not scaled.
    static constexpr double SPACER_SIZE = 8;

    /// Recomputes the sizes for a stage of that size.
    static void updateSizes(QSizeF stage);
    static const Sizes& sizes();

    /// The arrangement for `count` image tiles on a stage of that orientation.
    static ImageTileLayout chooseLayout(qsizetype count, bool portrait);

    /// One whole pass into an empty body: the image tiles in their arrangement, the action tiles, the
    /// spacer; the body then takes the height down to the spacer's bottom.
    static void layOut(QQuickItem* container, const QList<StartScreenTileData>& tiles,
                       const QList<StartScreenTileData>& actionTiles,
                       const TileHandler& onTileTriggered = {});

    static void createBiggerTileLayout(QQuickItem* container, const QList<StartScreenTileData>& data,
                                       const TileHandler& onTileTriggered = {});
    static void createTwoBigTilesLayout(QQuickItem* container, const QList<StartScreenTileData>& data,
                                        const TileHandler& onTileTriggered = {});
    static void createBigAndSmallTilesLayout(QQuickItem* container, const QList<StartScreenTileData>& data,
                                             const TileHandler& onTileTriggered = {});
    static void createSmallTilesLayout(QQuickItem* container, const QList<StartScreenTileData>& data,
                                       const TileHandler& onTileTriggered = {});
    static void createActionTilesLayout(QQuickItem* container, const QList<StartScreenTileData>& data,
                                        const TileHandler& onTileTriggered = {});
    /// Below the last tile of the pass, if there was one; ends the pass, so that the next one starts
    /// without anchors. Answers the spacer, null without one.
    static QQuickItem* addBottomSpacer(QQuickItem* container);

private:
    static AStartScreenTile* createImageTile(QQuickItem* container, double width, double height,
                                             const StartScreenTileData& data,
                                             const TileHandler& onTileTriggered);
    static AStartScreenTile* createActionTile(QQuickItem* container, double width, double height,
                                              const StartScreenTileData& data,
                                              const TileHandler& onTileTriggered);
    static void place(QQuickItem* tile, double x, double y);
    static void wire(AStartScreenTile* tile, QQuickItem* container, const StartScreenTileData& data,
                     const TileHandler& onTileTriggered);
};
