/*
 * Lays out a bar across the top and a navigator column below it, and links the bar's signals to
 * hooks for subclasses. The column and its transition manager exist from construction, while the
 * bar is made when the screen reaches the stage, so code that uses the bar checks for it. Changes
 * in the bar's height mark the size, and the next drawing pass places the column and then calls
 * the subclass's layout.
 */
#include "ui/screens/base/ASubHeaderNavigatorScreen.h"

#include "ui/common/HistoryScreenNavigator.h"
#include "ui/screens/base/CustomScreenSlidingStackTransitionManager.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/theme/Theme.h"

#include <QQuickWindow>

#include <algorithm>

ASubHeaderNavigatorScreen::ASubHeaderNavigatorScreen(QUrl viewSource, QQuickItem* parent)
    : AScreen(std::move(viewSource), parent)
    , _navigator(new HistoryScreenNavigator(this))
    , _transitionManager(new CustomScreenSlidingStackTransitionManager(_navigator))
{
    // Both clips cut off screens that slide beyond the column or the frame.
    setClip(true);
    _navigator->setObjectName("column");
    _navigator->setClip(true);
    // The column's first screen appears in place.
    _transitionManager->skipNextTransition = true;
    connect(_navigator, &ScreenNavigator::activeScreenChanged, this, [this] { onNavigatorChange(); });
}

void ASubHeaderNavigatorScreen::onReachedStage()
{
    AScreen::onReachedStage();
    _subHeader = new SubHeader(subHeaderContext());
    // Parented on the stage after it is made, so that it makes its view.
    _subHeader->setParent(this);
    _subHeader->setParentItem(this);
    _subHeader->setObjectName("subHeader");
    connect(_subHeader, &SubHeader::back, this, [this] { onBack(); });
    connect(_subHeader, &SubHeader::requestLayoutChange, this,
            [this](const QString& layout) { onRequestLayoutChange(layout); });
    connect(_subHeader, &QQuickItem::heightChanged, this, [this] { invalidateSize(); });
    connect(_subHeader, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
    // The passes before this one laid the column out from the top edge; with the bar in place it
    // has to move down.
    invalidateSize();
}

void ASubHeaderNavigatorScreen::setContent(ContentPtr content)
{
    if (content == AScreen::content())
        return;
    // `old` refers to the stored content itself, so the parents must be compared before
    // `storeContent` replaces it. Going between two contents with the same `pId` gives false;
    // going to or from null gives true.
    const ContentPtr& old = AScreen::content();
    _contentParentChanged = !content || !old || content->pId != old->pId;
    storeContent(std::move(content));
}

void ASubHeaderNavigatorScreen::draw()
{
    if (isDataInvalid())
        commitData();
    if (isSizeInvalid()) {
        qreal top = 0;
        if (_subHeader) {
            _subHeader->setWidth(width());
            // A bar without a height yet takes its implicit one, so that the column does not slip
            // beneath it.
            if (_subHeader->height() <= 0)
                _subHeader->setHeight(_subHeader->implicitHeight());
            top = _subHeader->height();
        }
        // The width follows the window, or the screen while it has none. With a ratio of a quarter
        // and a maximum of 300, a stage of 1000 gives 250 and one of 2000 gives 300. The height is
        // held at zero or more for a screen lower than its bar.
        const qreal stageWidth = window() ? window()->width() : width();
        _navigator->setPosition({0, top});
        _navigator->setSize({std::min(Theme::MAX_MENU_WIDTH(), stageWidth * Theme::DEFAULT_MENU_RATIO),
                             std::max<qreal>(0, height() - top)});
        commitLayout();
    }
}

void ASubHeaderNavigatorScreen::onBack()
{
    if (_navigator->isHistoryAvailable())
        _navigator->historyBack();
    // Asked again after the step, so the button goes away once the step used up the history.
    setBackButtonVisible(_navigator->isHistoryAvailable());
}

void ASubHeaderNavigatorScreen::setBackButtonVisible(bool visible)
{
    if (_subHeader)
        _subHeader->setIsBackButtonVisible(visible);
}
