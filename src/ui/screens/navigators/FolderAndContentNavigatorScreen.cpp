/*
 * Shows one folder as a column of sub-folders beside a list of the folder's contents, with a share
 * panel that can take the column's place. Every move, whether from the column, the bar's back
 * button or the Back key, goes through `setContent` and ends in `commitData`, which updates
 * column, history, bar and list together. `commitLayout` then places the three parts from
 * `_isSharing` and from whether a column exists. Code that changes either of these has to call
 * `invalidateSize`, or the parts stay where they were.
 */
#include "ui/screens/navigators/FolderAndContentNavigatorScreen.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "platform/runtime/Runtime.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/screens/base/CustomScreenSlidingStackTransitionManager.h"
#include "ui/screens/base/IContentAreaScreen.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/FoldersMenuScreen.h"
#include "ui/screens/navigators/SharePanel.h"

#include <QQuickWindow>

FolderAndContentNavigatorScreen::FolderAndContentNavigatorScreen(QQuickItem* parent)
    : ASubHeaderNavigatorScreen({}, parent)
    , _contentNavigator(new ContentNavigator(this))
{
    setObjectName("folderAndContentNavigator");
    _contentNavigator->setObjectName("contentNavigator");
    _contentNavigator->setClip(true);
    connect(_contentNavigator, &ContentNavigator::share, this,
            &FolderAndContentNavigatorScreen::showShareScreen);

    // Made once and kept: closed, it lies beyond the right edge, which the screen clips.
    _shareScreen = SharePanel::make(this, [this] { hideShareScreen(); });

    // iOS and the desktops have no Back key.
    if (!Environment::isIos() && !Environment::isDesktop())
        if (Runtime* runtime = Runtime::instance())
            runtime->keys().listen(KeyPriorities::FOLDER_NAVIGATOR, this,
                                   [this](KeyEvent& event) { onBackKey(event); });
}

SubHeader* FolderAndContentNavigatorScreen::bar() const
{
    return subHeader();
}

FoldersMenuScreen* FolderAndContentNavigatorScreen::column() const
{
    return qobject_cast<FoldersMenuScreen*>(navigator()->activeScreen());
}

QString FolderAndContentNavigatorScreen::subHeaderContext() const
{
    return SubHeader::CONTEXT_LIST;
}

// A folder without sub-folders leaves the column as it is, so its siblings stay in view with the
// picked one selected, and only the content area changes. A folder with sub-folders gets a column
// registered under its own id, which is found again when the user returns.
void FolderAndContentNavigatorScreen::commitData()
{
    const ContentPtr& folder = content();
    if (!folder)
        return;
    // The sub-folders, in the order of the tree.
    const ContentList subFolders = Content::withParentId(folder->id, true, false).value_or(ContentList());
    if (!subFolders.isEmpty()) {
        // This is still the column being left; it is cleared so that it shows no old choice when
        // the user comes back to it.
        if (FoldersMenuScreen* shown = column())
            shown->removeSelection();
        const QString columnId = FoldersMenuScreen::ID + folder->id;
        // Compared before `showScreen`, after which the two ids would match.
        const bool isNew = columnId != navigator()->activeScreenId();
        if (!navigator()->hasScreen(columnId))
            navigator()->addScreen(columnId, [] { return new FoldersMenuScreen; });
        if (isNew)
            navigator()->showScreen(columnId);
        if (FoldersMenuScreen* shown = column()) {
            shown->setContents(subFolders);
            // The same column passes here on each visit; without the unique connection one tap
            // would call `onFolderPicked` several times.
            connect(shown, &AScreen::contentChange, this, &FolderAndContentNavigatorScreen::onFolderPicked,
                    Qt::UniqueConnection);
            if (!isNew)
                shown->removeSelection();
        }
    }

    // A sibling takes its sibling's place; any other move is a step of its own.
    if (!contentParentChanged() && !_contentIdHistory.isEmpty())
        _contentIdHistory.last() = folder->id;
    else
        _contentIdHistory.append(folder->id);

    if (SubHeader* header = bar()) {
        // The same parent lookup as in `onBack`, so the button shows only when there is a folder
        // to go up to.
        header->setIsBackButtonVisible(Content::parentOf(folder, false) != nullptr);
        header->setTitle(Resource::string(folder->title.value_or(QString())));
    }

    // The style must not be Folder: that one can pick this very kind of screen again, nested
    // inside itself.
    _contentNavigator->setContent(folder, ContentNavigator::Style::None);
    if (QQuickItem* shown = _contentNavigator->activeScreen()) {
        // The column did not move: the list is filled now rather than after its start delay.
        if (auto* area = dynamic_cast<IContentAreaScreen*>(shown); area && subFolders.isEmpty())
            area->triggerDelayedCreateDataProviderCall();
        const SubHeader* header = bar();
        // The shown screen may be a new one that does not know the mode chosen in the bar, so it
        // is told on every commit.
        requestLayout(shown, header ? header->requestedViewMode() : QString(SubHeader::LAYOUT_MODE_GRID));
    }
    invalidateSize();
}

void FolderAndContentNavigatorScreen::commitLayout()
{
    const qreal screenWidth = width();
    const qreal columnWidth = navigator()->width();
    const qreal top = navigator()->y();
    const qreal height = navigator()->height();
    const bool columnShown = column() != nullptr;
    const QQuickWindow* stage = window();
    const bool landscape = stage ? stage->width() > stage->height() : width() > this->height();
    // With a column 300 wide on a landscape stage 1024 wide, the list gets 450 and the panel the
    // remaining 574; in portrait the list would get 525.
    const qreal sharingWidth = columnWidth * (landscape ? SHARING_WIDTH_LANDSCAPE : SHARING_WIDTH_PORTRAIT);

    // Without a column, or while sharing, the column's navigator is moved out to the left by its
    // full width.
    navigator()->setX(columnShown && !_isSharing ? 0 : -columnWidth);
    // The closed panel starts at the right edge. Beside a column it keeps the column's width
    // there, otherwise it has none.
    QRectF panel(screenWidth, top, 0, height);
    if (_isSharing) {
        _contentNavigator->setPosition({0, top});
        _contentNavigator->setSize({sharingWidth, height});
        panel = {sharingWidth, top, std::max<qreal>(0, screenWidth - sharingWidth), height};
    } else if (columnShown) {
        _contentNavigator->setPosition({columnWidth, top});
        _contentNavigator->setSize({std::max<qreal>(0, screenWidth - columnWidth), height});
        panel.setWidth(columnWidth);
    } else {
        _contentNavigator->setPosition({0, top});
        _contentNavigator->setSize({screenWidth, height});
    }
    if (_shareScreen) {
        _shareScreen->setPosition(panel.topLeft());
        _shareScreen->setSize(panel.size());
        // Off screen, it takes no keys or taps.
        _shareScreen->setVisible(_isSharing);
    }
}

// Walking up is a step in the history too: from A down to B and up again gives A, B, A, and the
// Back key then returns to B.
void FolderAndContentNavigatorScreen::onBack()
{
    const ContentPtr parent = content() ? Content::parentOf(content(), false) : nullptr;
    if (!parent)
        return;
    // Set before the content changes, because the transition it is meant for follows from that
    // change.
    transitionManager()->forcePopNextTransition = true;
    setContent(parent);
}

void FolderAndContentNavigatorScreen::onRequestLayoutChange(const QString& layout)
{
    if (QQuickItem* shown = _contentNavigator->activeScreen())
        requestLayout(shown, layout);
}

void FolderAndContentNavigatorScreen::requestLayout(QQuickItem* screen, const QString& mode)
{
    if (auto* area = dynamic_cast<IContentAreaScreen*>(screen))
        area->requestLayoutChange(mode);
}

void FolderAndContentNavigatorScreen::onFolderPicked(const ContentPtr& folder)
{
    if (folder && folder->isFolder())
        setContent(folder);
}

// Closing the share panel comes before stepping back through the folders. With fewer than two
// folders visited the event stays unhandled, so that other listeners can act on it.
void FolderAndContentNavigatorScreen::onBackKey(KeyEvent& event)
{
    if (event.key() != Qt::Key_Back || event.isHandled())
        return;
    if (_isSharing) {
        hideShareScreen();
        event.markHandled();
        return;
    }
    if (_contentIdHistory.size() < 2)
        return;
    // Both the current folder and the one before are taken off. For a path A, B, C this leaves A,
    // and committing B makes it A, B; leaving B in would record it twice.
    _contentIdHistory.removeLast();
    const QString previous = _contentIdHistory.takeLast();
    event.markHandled();
    // Committing it records it again.
    if (const ContentPtr folder = Content::withId(previous))
        setContent(folder);
}

void FolderAndContentNavigatorScreen::showShareScreen(const ContentPtr& content)
{
    if (!content || !_shareScreen || (_isSharing && _shareScreen->content() == content))
        return;
    _shareScreen->setContent(content);
    SubHeader* header = bar();
    // Saved only on opening. When another content is shared while the panel is open, the bar is
    // already in list mode, and saving that would lose the user's own choice.
    if (!_isSharing)
        _savedViewMode = header ? header->requestedViewMode() : QString(SubHeader::LAYOUT_MODE_GRID);
    _isSharing = true;
    if (header) {
        header->setContext(SubHeader::CONTEXT_SHARE);
        header->setRequestedViewMode(SubHeader::LAYOUT_MODE_LIST);
    }
    emit sharingChanged();
    invalidateSize();
}

void FolderAndContentNavigatorScreen::hideShareScreen()
{
    if (!_isSharing)
        return;
    _isSharing = false;
    if (_shareScreen)
        _shareScreen->setContent(nullptr);
    if (SubHeader* header = bar()) {
        header->setContext(SubHeader::CONTEXT_LIST);
        // The saved mode is read here and must be reset only afterwards; grid stands in when none
        // was saved.
        header->setRequestedViewMode(_savedViewMode.value_or(SubHeader::LAYOUT_MODE_GRID));
    }
    _savedViewMode.reset();
    emit sharingChanged();
    invalidateSize();
}
