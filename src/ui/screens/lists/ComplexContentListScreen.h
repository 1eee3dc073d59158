#pragma once

#include "platform/Timer.h"
#include "ui/kit/Tween.h"
#include "ui/screens/base/AListScreen.h"
#include "ui/screens/base/IContentAreaScreen.h"

#include <QPointer>

class FillIn;
class QQmlComponent;

/// A folder's contents on tablets and desktops, without its sub-folders: a grid of tiles or a list of
/// rows, filtered and sorted by the shared filter, with the fill-in when nothing is left to show. A tap
/// opens the content in its viewer, or a generic page in the main area. The data waits a moment after the
/// screen is made, so that its transition runs before items and pictures are built.
///
/// An item's share goes to the screen around the navigator that shows the grid; where the grid stands
/// directly in the main area, the grid opens the share form in a callout itself.
class ComplexContentListScreen : public AListScreen, public IContentAreaScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useListView READ useListView NOTIFY viewModeChanged)

public:
    static constexpr auto ID = "complexContentListScreen";
    static constexpr auto VIEW_MODE_GRID = "grid";
    static constexpr auto VIEW_MODE_LIST = "list";
    // In design pixels.
    static constexpr double MINIMUM_TILE_WIDTH = 256;
    /// Kept free at the right edge on desktops, for the fixed scroll bar.
    static constexpr double DESKTOP_SCROLL_BAR_ROOM = 48;
    static constexpr double ROW_HEIGHT = 150;
    static constexpr double TILE_HEIGHT_FACTOR = 1.66;
    static constexpr Clock::Duration START_DELAY = 350ms;
    static constexpr Clock::Duration FILL_IN_FADE = 500ms;

    /// The tiles of a grid: how many a row holds and their size, in screen pixels.
    struct Tiles
    {
        int columns = 1;
        double width = 0;
        double height = 0;
    };
    /// The tiles for a screen that wide (in screen pixels): as many columns as fit at the minimum tile
    /// width, at least two where they fit, else one as wide as there is room.
    static Tiles tileSize(double screenWidth, bool desktop);

    explicit ComplexContentListScreen(QQuickItem* parent = nullptr);
    ~ComplexContentListScreen() override;

    bool useListView() const { return _useListView; }
    FillIn* fillIn() const { return _fillIn; }
    /// The contents shown, none while there are none.
    const ContentList& rows() const { return _rows; }
    bool isStartDelayPending() const { return _startDelay.isActive(); }
    /// Builds the data now when the start delay still holds it back.
    void triggerDelayedCreateDataProviderCall() override;
    /// Tiles for "grid", rows for "list". Every request builds all items anew, also for the same mode.
    void requestLayoutChange(const QString& mode) override;

signals:
    void viewModeChanged();

protected:
    void onReachedStage() override;
    void onTransitionedIn() override;
    QQuickItem* createList() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void commitData() override;
    void commitStyles() override;
    void commitLayout() override;
    void onChange() override;
    void onRendererAdded(QQuickItem* renderer) override;

    /// The contents that the list shows, before they go into its model.
    virtual ContentList listContents() const;
    /// Where the list and the fill-in lie; the whole screen by default.
    virtual QRectF listArea() const { return {0, 0, width(), height()}; }
    /// An item asks to share its content.
    virtual void onShare(const ContentPtr& shared, QQuickItem* item);
    /// Empties the list at once, so that the next drawing pass makes every item anew.
    void emptyList();

private:
    void onFilterChange();
    void delayedCreateDataProvider();
    void allowListImages();

    FillIn* _fillIn = nullptr;
    Tween _fillInFade;
    bool _useListView = false;
    bool _imagesAllowed = false;
    Timer _startDelay;
    ContentList _rows;
    QMetaObject::Connection _filter;
    QPointer<QQmlComponent> _tileRenderer;
    QPointer<QQmlComponent> _rowRenderer;
};
