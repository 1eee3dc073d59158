/*
 * Shows a folder's contents as tiles or as rows in one grid whose delegate is swapped with the
 * mode. Data is held back for a short delay after the stage is reached, and images until the
 * transition has ended. Filter and mode changes go through emptyList(), which drops the model and
 * invalidates the data; the commits then rebuild rows, delegate and layout. While there are no
 * items, the fill-in takes the grid's place. Picks go to a viewer or the main area, shares to a
 * callout or the share signal.
 */
#include "ui/screens/lists/ComplexContentListScreen.h"

#include "core/Environment.h"
#include "core/Filter.h"
#include "core/Units.h"
#include "ui/common/FillIn.h"
#include "ui/kit/ViewItem.h"
#include "ui/renderers/AContentListRenderer.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/theme/DesktopScrollBar.h"
#include "ui/theme/Theme.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cmath>

// Finds the most columns whose tiles keep the minimum width once the gaps are taken off. With 1000
// available, a minimum of 300 and a gap of 20, three columns give tiles of 320. With 920 the first
// guess is again three, but tiles of 293 are too narrow, so two columns of 450 remain.
ComplexContentListScreen::Tiles ComplexContentListScreen::tileSize(double screenWidth, bool desktop)
{
    const Padding& padding = Theme::paddingContentList();
    double available = screenWidth - padding.left() - padding.right();
    if (desktop)
        available -= dip(DESKTOP_SCROLL_BAR_ROOM);
    available = std::max(0.0, available);
    const double minimum = dip(MINIMUM_TILE_WIDTH);
    const double gap = padding.hgap();
    int columns = std::max(2, int(std::floor(available / minimum)));
    double tile = (available - gap * (columns - 1)) / columns;
    while (tile < minimum && columns > 1) {
        --columns;
        tile = (available - gap * (columns - 1)) / columns;
    }
    // Reached when even a single column is narrower than the minimum: with 200 available and a
    // minimum of 300 the one tile takes all 200.
    if (tile < minimum) {
        columns = 1;
        tile = available;
    }
    return {columns, tile, TILE_HEIGHT_FACTOR * tile};
}

ComplexContentListScreen::ComplexContentListScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{}

ComplexContentListScreen::~ComplexContentListScreen()
{
    _startDelay.stop();
    // The connection goes before the reset below, so that a change reported by the reset does not
    // call into a screen that is being destroyed.
    disconnect(_filter);
    // Sorting and type filter last only as long as the screen on which they were made.
    Filter::instance()->reset();
}

void ComplexContentListScreen::onReachedStage()
{
    _fillIn = FillIn::addTo(this);
    // The fill-in starts hidden, which is the state from which commitData() fades it in.
    _fillIn->setVisible(false);
    AListScreen::onReachedStage();
    if (QQuickItem* grid = list()) {
        grid->setObjectName("contentList");
        DesktopScrollBar::addVerticalScrollbars(grid);
        allowListImages();
    }
    // From here until the timer ends no model is built, and commitData() treats the screen as
    // empty.
    setDelayDataProviderCreation(true);
    _startDelay.start(START_DELAY, [this] { delayedCreateDataProvider(); });
    _filter = connect(Filter::instance(), &Filter::change, this, &ComplexContentListScreen::onFilterChange);
}

void ComplexContentListScreen::onTransitionedIn()
{
    AListScreen::onTransitionedIn();
    // The flag is kept in the screen as well as in the grid, so allowListImages() can be called
    // whenever a list exists.
    _imagesAllowed = true;
    allowListImages();
}

void ComplexContentListScreen::allowListImages()
{
    if (list())
        list()->setProperty("imagesAllowed", _imagesAllowed);
}

QQuickItem* ComplexContentListScreen::createList()
{
    QQmlEngine* engine = ViewItem::engineOf(this);
    if (!engine)
        return nullptr;
    // Rows are a grid of one column, so that a change of mode keeps the list and only swaps its items.
    QQmlComponent component(engine);
    // The three extra properties are the channel to the items: the delegates bind to them through
    // GridView.view, so their names must match those in createItemRenderer() and commitLayout().
    component.setData("import Kestrova.Kit\n"
                      "VirtualGrid {\n"
                      "    property real itemWidth\n"
                      "    property real itemHeight\n"
                      "    property bool imagesAllowed\n"
                      "    pixelAligned: true\n"
                      "}\n",
                      QUrl());
    auto* grid = qobject_cast<QQuickItem*>(component.create());
    if (!grid) {
        qWarning("%s: %s", metaObject()->className(), qPrintable(component.errorString()));
        return nullptr;
    }
    // The grid is made from C++ and must not be collected by the QML engine.
    QQmlEngine::setObjectOwnership(grid, QQmlEngine::CppOwnership);
    return grid;
}

QQmlComponent* ComplexContentListScreen::createItemRenderer()
{
    QQmlEngine* engine = ViewItem::engineOf(this);
    if (!engine)
        return nullptr;
    // One component is kept for each mode. The pointers are guarded, so a deleted component reads
    // as null and is made again.
    QPointer<QQmlComponent>& made = _useListView ? _rowRenderer : _tileRenderer;
    if (made)
        return made;
    auto* component = new QQmlComponent(engine, this);
    made = component;
    const QByteArray kind = _useListView ? "ContentRowListRenderer" : "ContentGridListRenderer";
    component->setData("import QtQuick\nimport Kestrova.Renderers\n" + kind
                           + " {\n"
                             "    width: GridView.view.itemWidth\n"
                             "    height: GridView.view.itemHeight\n"
                             "    allowImageCreation: GridView.view.imagesAllowed\n"
                             "}\n",
                       QUrl());
    return component;
}

ContentList ComplexContentListScreen::listContents() const
{
    if (!content())
        return {};
    return Content::withParentId(content()->id, false, true, true, true).value_or(ContentList());
}

QAbstractItemModel* ComplexContentListScreen::createDataProvider()
{
    _rows = listContents();
    // An empty folder gets no model, which commitData() handles like a model without rows.
    if (_rows.isEmpty())
        return nullptr;
    auto* model = new ContentListModel;
    // The copy in _rows has to follow the model, or it would still hold contents that were removed
    // from the grid.
    model->setItems(_rows);
    // A deletion through an item's actions takes its row out.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, model] { _rows = model->items(); });
    return model;
}

void ComplexContentListScreen::commitData()
{
    AListScreen::commitData();
    if (!_fillIn || !list())
        return;
    // The delay flag is tested too, so a model does not count as long as its creation is being
    // held back.
    const bool hasItems = !delayDataProviderCreation() && dataProvider() && dataProvider()->rowCount() > 0;
    list()->setVisible(hasItems);
    if (hasItems) {
        // The fade is stopped before hiding, or its remaining steps would go on changing the
        // opacity.
        _fillInFade.stop();
        _fillIn->setVisible(false);
        return;
    }
    // The picture belongs to contents at depth 0; deeper ones have it only if the configuration
    // asks for it.
    const bool picture =
        content() && (Content::depthOf(content()) == 0 || Environment::config().useFillInImageAlways);
    _fillIn->setUseImage(picture);
    // Only a hidden fill-in starts a fade, so further commits while it is showing do not make it
    // flicker.
    if (!_fillIn->isVisible()) {
        _fillIn->setOpacity(0);
        _fillIn->setVisible(true);
        _fillInFade.start(FILL_IN_FADE, QEasingCurve::OutCubic,
                          [this](double progress) { _fillIn->setOpacity(progress); });
    }
}

void ComplexContentListScreen::commitStyles()
{
    // Setting the delegate is what switches the grid between tiles and rows; the component comes
    // from the cache if it is still there.
    if (list())
        list()->setProperty("delegate", QVariant::fromValue(createItemRenderer()));
}

void ComplexContentListScreen::commitLayout()
{
    QQuickItem* grid = list();
    if (!grid || !_fillIn)
        return;
    const QRectF area = listArea();
    _fillIn->setPosition(area.topLeft());
    _fillIn->setSize(area.size());

    // The grid's cells hold an item and the gap after it; the left padding lies beside the grid, the
    // right one is the last column's gap.
    const Padding& padding = Theme::paddingContentList();
    const double room = Environment::isDesktop() ? dip(DESKTOP_SCROLL_BAR_ROOM) : 0;
    grid->setPosition({area.x() + padding.left(), area.y()});
    // The width is that of the tiles plus one gap for each column. For an area of 1000 with
    // paddings of 20, a gap of 10 and no scroll bar room it is 970: tileSize() has 960 available,
    // and three tiles of 313.33 with a gap after each fill 970.
    grid->setSize({std::max(0.0, area.width() - padding.left() - room + (padding.hgap() - padding.right())),
                   area.height()});
    grid->setProperty("topMargin", padding.top());
    // The last row already ends with a gap, so only the rest of the bottom padding is added.
    grid->setProperty("bottomMargin", std::max(0.0, padding.bottom() - padding.vgap()));
    if (_useListView) {
        // The row's cell spans the grid, and the item leaves out the gap at its right.
        const double rowWidth = std::max(0.0, grid->width() - padding.hgap());
        grid->setProperty("itemWidth", rowWidth);
        grid->setProperty("itemHeight", dip(ROW_HEIGHT));
        grid->setProperty("cellWidth", std::max(1.0, grid->width()));
        grid->setProperty("cellHeight", dip(ROW_HEIGHT) + padding.vgap());
    } else {
        const Tiles tiles = tileSize(area.width(), Environment::isDesktop());
        // The tile size comes from the whole area, not the grid's width, because tileSize() takes
        // off the paddings and the scroll bar room itself.
        grid->setProperty("itemWidth", tiles.width);
        grid->setProperty("itemHeight", tiles.height);
        // A hair less than the exact share, so that rounding never drops a column.
        grid->setProperty("cellWidth", std::max(1.0, grid->width() / tiles.columns - 0.01));
        grid->setProperty("cellHeight", tiles.height + padding.vgap());
    }
}

void ComplexContentListScreen::onChange()
{
    auto* model = qobject_cast<ContentListModel*>(dataProvider());
    if (!model)
        return;
    const int picked = model->selectedIndex();
    if (picked < 0 || picked >= model->rowCount())
        return;
    const ContentPtr chosen = model->at(picked);
    // Cleared so that the same tile can be picked again; the content is already held in chosen.
    model->setSelectedIndex(-1);
    // Nothing more happens if a viewer opened the content, or if it is neither a generic page nor
    // an action.
    if (Content::view(chosen)
        || !(chosen->isType(Content::TYPE_GENERIC) || chosen->isType(Content::TYPE_ACTION)))
        return;
    // A generic page has no viewer and an action none either: they show in the main area, as they do when
    // picked in a menu or a callout, so that no tile is dead. That may remove this screen, so it waits
    // until the tap has been handled.
    Clock::instance()->callLater(0ms, QCoreApplication::instance(), [chosen] {
        if (ShellRoot* root = ShellRoot::instance())
            root->delegateContent(chosen);
    });
}

void ComplexContentListScreen::onShare(const ContentPtr& shared, QQuickItem* item)
{
    ShellRoot* root = ShellRoot::instance();
    // Directly in the main area no screen around the grid answers; the share form opens in a callout.
    if (root && root->navigator() && root->navigator() == owner()) {
        Delegation how;
        how.useCallout = true;
        how.calloutTarget = item;
        root->delegateContent(
            Content::createAction(Action::SHARE_SIMPLE, QString("button_context_share"), shared), how);
        return;
    }
    emit share(shared);
}

void ComplexContentListScreen::onRendererAdded(QQuickItem* renderer)
{
    // The tile is both sender and callout target, so the connection ends with it and the captured
    // pointer is not used after that.
    if (auto* tile = qobject_cast<AContentListRenderer*>(renderer))
        connect(tile, &AContentListRenderer::share, this,
                [this, tile](const ContentPtr& shared) { onShare(shared, tile); });
}

void ComplexContentListScreen::emptyList()
{
    // The grid lets go of the model before the data is rebuilt, so no item shows old rows in the
    // meantime.
    if (list())
        list()->setProperty("model", QVariant());
    invalidateData();
}

void ComplexContentListScreen::onFilterChange()
{
    // The data built at the end of the delay reads the filter anyway.
    if (_startDelay.isActive())
        return;
    emptyList();
}

void ComplexContentListScreen::delayedCreateDataProvider()
{
    // Lifting the hold lets the base class build the model through createDataProvider().
    setDelayDataProviderCreation(false);
}

void ComplexContentListScreen::triggerDelayedCreateDataProviderCall()
{
    // Ends the wait early, and does nothing once the delay has run out, so the data is not started
    // twice.
    if (!_startDelay.isActive())
        return;
    _startDelay.stop();
    delayedCreateDataProvider();
}

void ComplexContentListScreen::requestLayoutChange(const QString& mode)
{
    // Any mode other than the list mode means tiles.
    const bool rows = mode == VIEW_MODE_LIST;
    if (rows != _useListView) {
        _useListView = rows;
        emit viewModeChanged();
    }
    // These steps also run when the mode stays the same. The order matters: first the model goes,
    // then the delegate, and only then the component that the grid may have been using.
    emptyList();
    // A new delegate lets the list's pooled items go, so that none of them is reused.
    if (list())
        list()->setProperty("delegate", QVariant::fromValue<QQmlComponent*>(nullptr));
    // The component of the requested mode is dropped from the cache, so createItemRenderer() has
    // to make a new one. Its deletion waits for the event loop.
    if (QQmlComponent* used = std::exchange(rows ? _rowRenderer : _tileRenderer, nullptr))
        used->deleteLater();
    // The style commit sets the new delegate, and the size has to follow because rows and tiles
    // have different cells.
    invalidateStyles();
    invalidateSize();
}
