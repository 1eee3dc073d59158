#pragma once

#include "renderers/ContentLibrary.h"
#include "ui/editor/EditorSlideCollection.h"
#include "ui/renderers/ContentListModel.h"

#include <QSizeF>

class EditorHeader;
class EditorPlaceholderList;
class EditorSlideList;
class SlideListRenderer;

/// The text of the tool tip shown on the current stage; empty when none shows.
QString shownToolTip();

/// The editor's work area on a simulated device with the real theme, laid out as the editor screen lays
/// it out: the header at the top, the placeholder list below it, and the slide grid over the list (or
/// below it, while the placeholder editor is open). At its left a column of draggable presentations
/// stands in for the editor's presentation menu. The presentations' slides have real thumbnails in the
/// signed-in user's cache.
class EditorGridStage
{
public:
    explicit EditorGridStage(const QString& device = "desktop");

    /// A slide of `presentationId` with a thumbnail picture of its own and these placeholders.
    SlideModel slide(const QString& presentationId, int number,
                     const std::optional<QStringList>& placeholders = {},
                     bool hasMissingReplacements = false);
    /// A registered presentation of `count` slides, listed in the column.
    ContentPtr addPresentation(const QString& id, int count);

    /// Opens or closes the placeholder editor as the editor does: the grid moves below the list.
    void setPlaceholderEditorOpen(bool open);

    /// The grid's shown tiles, by row.
    QMap<int, SlideListRenderer*> tiles() const;
    /// The centre of the tile of that row, in the window; the test fails without such a tile.
    QPoint tileCentre(int row) const;
    /// The centre of the column's entry of that row, in the window.
    QPoint sourceCentre(int row) const;

    /// Holds the mouse on `from` until its drag starts, moves to `to` in steps and lets go there.
    void drag(QPoint from, QPoint to);
    /// The same by touch.
    void touchDrag(QPoint from, QPoint to);
    /// Clicks, or on a touch device taps, the point; a later tap counts as a new one.
    void tap(QPoint at);
    void doubleTap(QPoint at);

    /// Waits until every shown tile's thumbnail has loaded.
    [[nodiscard]] bool waitForThumbnails();

    /// The grid's slides by thumbnail key, for comparing orders.
    QStringList order() const;

    ContentLibrary library;
    ContentListModel sources;
    EditorHeader* header = nullptr;
    EditorPlaceholderList* placeholders = nullptr;
    EditorSlideList* grid = nullptr;
    QQuickItem* column = nullptr;
    bool touch = false;

private:
    void layOut();

    QStringList _pictures;
};
