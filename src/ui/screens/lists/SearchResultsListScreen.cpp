/*
 * Lists a search's hits and makes room beside them for a share panel. setContent keeps the hits
 * unfiltered, listContents derives the shown rows from them, and commitData counts them for the
 * title. showShareScreen and hideShareScreen switch `_isSharing`, from which listWidth, listArea
 * and commitLayout work out the geometry, so both end by invalidating the size. The view mode in
 * use before the panel opened waits in `_savedViewMode` until it closes.
 */
#include "ui/screens/lists/SearchResultsListScreen.h"

#include "core/Environment.h"
#include "core/Filter.h"
#include "core/Resource.h"
#include "core/Sorter.h"
#include "platform/runtime/Runtime.h"
#include "ui/common/FillIn.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/screens/navigators/SharePanel.h"

#include <algorithm>

SearchResultsListScreen::SearchResultsListScreen(QQuickItem* parent)
    : ComplexContentListScreen(parent)
{}

SearchResultsListScreen::~SearchResultsListScreen()
{
    // The listener calls into this screen, so it has to be withdrawn before the screen is gone. It
    // is set only on Android, and the runtime may be missing by now.
    if (_backKeyListener)
        if (Runtime* runtime = Runtime::instance())
            runtime->keys().stopListening(*_backKeyListener);
}

void SearchResultsListScreen::setContent(ContentPtr content)
{
    ComplexContentListScreen::setContent(std::move(content));
    // Read back through the getter, because the parameter has been moved from and hides the method
    // of the same name.
    const ContentList* hits = this->content() ? this->content()->dataAs<ContentList>() : nullptr;
    _searchResults = hits ? std::optional(*hits) : std::nullopt;
}

void SearchResultsListScreen::onReachedStage()
{
    ComplexContentListScreen::onReachedStage();
    _subHeader = new SubHeader(SubHeader::CONTEXT_LIST);
    // Parented on the stage after it is made, so that it makes its view.
    _subHeader->setParent(this);
    // The QObject parent above owns the sub header; the parent item places it in the scene.
    // Neither call replaces the other.
    _subHeader->setParentItem(this);
    _subHeader->setObjectName("subHeader");
    _subHeader->setZ(1);
    connect(_subHeader, &SubHeader::requestLayoutChange, this,
            [this](const QString& mode) { requestLayoutChange(mode); });
    // commitLayout copies the implicit height into the height, and the list starts below it, so a
    // change here needs a new layout.
    connect(_subHeader, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
    // The form's own close button closes the panel.
    _shareScreen = SharePanel::make(this, [this] { hideShareScreen(); });
    if (Runtime* runtime = Runtime::instance(); runtime && Environment::isAndroid())
        _backKeyListener = runtime->keys().listen(KeyPriorities::FOLDER_NAVIGATOR, this,
                                                  [this](KeyEvent& event) { onKeyDown(event); });
}

ContentList SearchResultsListScreen::listContents() const
{
    if (!_searchResults)
        return {};
    const Filter* filter = Filter::instance();
    // Without a type set in the filter every type passes; with one, a hit that has no type is left
    // out. The hits themselves stay in `_searchResults`, so a wider filter brings them back.
    ContentList kept;
    // A hit deleted from this list since the search stays out of every later rebuild.
    for (const ContentPtr& hit : *_searchResults)
        if (!hit->deleted && (!filter->types() || (hit->type && filter->types()->contains(*hit->type))))
            kept.append(hit);
    const auto sortBy = filter->sortBy();
    const auto sortDir = filter->sortDir();
    // Title ascending also serves when the filter sorts by neither title nor date. By title, any
    // direction but Asc gives descending; by date, any direction but Desc gives ascending.
    Sorter::Comparator order = Sorter::contentByTitle;
    if (sortBy == Filter::SortBy::Title)
        order = sortDir == Filter::SortDir::Asc ? Sorter::contentByTitle : Sorter::contentByTitleDesc;
    else if (sortBy == Filter::SortBy::Date)
        order = sortDir == Filter::SortDir::Desc ? Sorter::contentByDateDesc : Sorter::contentByDate;
    Sorter::sort(kept, order);
    return kept;
}

QAbstractItemModel* SearchResultsListScreen::createDataProvider()
{
    // Always a list, so that the title and the fill-in follow one model.
    if (QAbstractItemModel* model = ComplexContentListScreen::createDataProvider())
        return model;
    return new ContentListModel;
}

void SearchResultsListScreen::commitData()
{
    ComplexContentListScreen::commitData();
    // Counts the hits before the type filter: of 10 hits with 2 deleted, the title says 8 even if
    // the filter leaves 3 rows.
    const auto count =
        _searchResults
            ? std::ranges::count_if(*_searchResults, [](const ContentPtr& hit) { return !hit->deleted; })
            : 0;
    _title = Resource::string("sub_header_title_search_result").replace("{0}", QString::number(count));
    if (_subHeader)
        _subHeader->setTitle(_title);
}

double SearchResultsListScreen::listWidth() const
{
    if (!_isSharing)
        return width();
    // The weight divides the width: at 1200 wide, a weight of 3 gives the list 400 and leaves 800
    // to the panel. A weight of 0 falls back to 2, so each gets 600.
    const double weight = Resource::number(Environment::isLandscape() ? WEIGHT_LANDSCAPE : WEIGHT_PORTRAIT);
    return width() / (weight > 0 ? weight : DEFAULT_WEIGHT);
}

QRectF SearchResultsListScreen::listArea() const
{
    const double top = _subHeader ? _subHeader->height() : 0;
    // Clamped at 0, so that a screen lower than its sub header gives an empty area and not a
    // negative height.
    return {0, top, listWidth(), std::max(0.0, height() - top)};
}

void SearchResultsListScreen::commitLayout()
{
    // Sized first, because listArea takes the top of the list from this height.
    if (_subHeader) {
        _subHeader->setWidth(width());
        _subHeader->setHeight(_subHeader->implicitHeight());
    }
    ComplexContentListScreen::commitLayout();
    if (!_shareScreen)
        return;
    const QRectF area = listArea();
    // Closed, the panel waits beyond the right edge.
    _shareScreen->setPosition({_isSharing ? area.width() : width(), area.y()});
    // While closed, the list area spans the full width, which leaves the hidden panel a width of
    // 0.
    _shareScreen->setSize({width() - area.width(), area.height()});
    _shareScreen->setVisible(_isSharing);
}

void SearchResultsListScreen::onShare(const ContentPtr& content, QQuickItem* item)
{
    // Where the app has no share form for a panel, the callout's form serves.
    if (!_shareScreen) {
        ComplexContentListScreen::onShare(content, item);
        return;
    }
    showShareScreen(content);
}

void SearchResultsListScreen::showShareScreen(const ContentPtr& content)
{
    if (_isSharing && _shared == content)
        return;
    _shared = content;
    if (_shareScreen)
        _shareScreen->setContent(content);
    // Only on opening: a second content shared while the panel is open must not overwrite the
    // saved mode with the list mode forced here. Opened from the grid, the panel still returns to
    // the grid.
    if (!_isSharing) {
        _savedViewMode = useListView() ? VIEW_MODE_LIST : VIEW_MODE_GRID;
        _isSharing = true;
        emit sharingChanged();
        if (_subHeader) {
            _subHeader->setContext(SubHeader::CONTEXT_SHARE);
            _subHeader->setRequestedViewMode(SubHeader::LAYOUT_MODE_LIST);
        }
        if (!useListView())
            requestLayoutChange(VIEW_MODE_LIST);
    }
    invalidateSize();
}

void SearchResultsListScreen::hideShareScreen()
{
    // Without this check, a call while the panel is closed would bring back an outdated view mode.
    if (!_isSharing)
        return;
    _isSharing = false;
    _shared = nullptr;
    if (_shareScreen)
        _shareScreen->setContent(nullptr);
    emit sharingChanged();
    if (_subHeader) {
        _subHeader->setContext(SubHeader::CONTEXT_LIST);
        _subHeader->setRequestedViewMode(_savedViewMode);
    }
    // Asks for a change only if the modes differ: saved grid with rows showing requests the grid,
    // saved list with rows showing requests nothing.
    if ((_savedViewMode == VIEW_MODE_LIST) != useListView())
        requestLayoutChange(_savedViewMode);
    invalidateSize();
}

void SearchResultsListScreen::onKeyDown(KeyEvent& event)
{
    // With the panel closed the event stays untouched, so Back keeps its meaning for other
    // listeners.
    if (event.key() != Qt::Key_Back || event.isHandled() || !_isSharing)
        return;
    hideShareScreen();
    event.markHandled();
    event.stop();
}
