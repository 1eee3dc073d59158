#include "ui/screens/navigators/PhoneContentNavigatorScreen.h"

#include "core/Environment.h"
#include "platform/runtime/Runtime.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/screens/base/AListScreen.h"
#include "ui/screens/base/CustomScreenSlidingStackTransitionManager.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"

#include <stdexcept>

namespace {

PhoneHeader* header()
{
    ShellRoot* root = ShellRoot::instance();
    return root ? root->phoneHeader() : nullptr;
}

ContentNavigator* mainNavigator()
{
    ShellRoot* root = ShellRoot::instance();
    return root ? root->navigator() : nullptr;
}

} // namespace

PhoneContentNavigatorScreen::PhoneContentNavigatorScreen(QQuickItem* parent)
    : AScreen({}, parent)
{
    if (!Environment::isPhone())
        throw std::logic_error("This screen should only be used on phone devices");
    setObjectName("phoneContentNavigator");
    _contentNavigator = new ContentNavigator(this);
    _contentNavigator->setObjectName("contentNavigator");
    _contentNavigator->setClip(true);
    connect(_contentNavigator, &ContentNavigator::share, this, &PhoneContentNavigatorScreen::onShare);
    _transitionManager = new CustomScreenSlidingStackTransitionManager(_contentNavigator);
    // The first list appears in place.
    _transitionManager->skipNextTransition = true;

    if (!Environment::isIos())
        if (Runtime* runtime = Runtime::instance())
            runtime->keys().listen(KeyPriorities::FOLDER_NAVIGATOR, this,
                                   [this](KeyEvent& event) { onBackKey(event); });
    if (PhoneHeader* bar = header())
        connect(bar, &PhoneHeader::back, this, &PhoneContentNavigatorScreen::onHeaderBack);
}

void PhoneContentNavigatorScreen::setContent(ContentPtr content)
{
    const ContentPtr& current = AScreen::content();
    if (content) {
        if (content->isType(Content::TYPE_SEARCH_RESULT))
            _lastSearchResult = content;
        _contentParentChanged = current && current->pId != content->pId;
    } else {
        content = _lastSearchResult;
        _contentParentChanged = true;
    }
    storeContent(std::move(content));
}

void PhoneContentNavigatorScreen::draw()
{
    if (isDataInvalid())
        redraw();
    _contentNavigator->setSize(size());
}

void PhoneContentNavigatorScreen::redraw()
{
    const ContentPtr shownContent = content();
    QQuickItem* previous = _contentNavigator->activeScreen();
    AScreen* screen = _contentNavigator->setContent(shownContent, ContentNavigator::Style::None, true);
    if (!screen) {
        // A viewer opened, or an action ran by itself: the list stays as it was, without its pick.
        if (auto* list = qobject_cast<AListScreen*>(previous))
            list->removeSelection();
        // Without a new drawing: the marks this sets are cleared when the pass ends.
        storeContent(std::exchange(_lastContent, nullptr));
        return;
    }
    // The phone lists announce the content tapped.
    connect(screen, &AScreen::contentChange, this, &PhoneContentNavigatorScreen::onListPick,
            Qt::UniqueConnection);

    const QString id = shownContent ? shownContent->id : QString(NO_CONTENT_ID);
    if (!_contentParentChanged && !_contentIdHistory.isEmpty())
        _contentIdHistory.last() = id;
    else
        _contentIdHistory.append(id);

    if (PhoneHeader* bar = header()) {
        const ContentNavigator* main = mainNavigator();
        const bool hasParent = shownContent && Content::parentOf(shownContent, true) != nullptr;
        bar->setIsBackButtonVisible(hasParent || (main && main->hasExplicitReturnContent()));
        bar->setContent(shownContent);
        bar->setIsContextMode(_contentNavigator->activeScreenId() == SHARE_SCREEN_ID);
    }
}

void PhoneContentNavigatorScreen::onListPick(const ContentPtr& content)
{
    if (!content)
        return;
    _lastContent = AScreen::content();
    setContent(content);
}

void PhoneContentNavigatorScreen::onShare(const ContentPtr& content)
{
    if (!content)
        return;
    _lastContent = AScreen::content();
    ContentPtr action = Content::createAction(SHARE_ACTION, content->title, content);
    // The form's back leads to the list of the shared content's folder.
    action->pId = content->pId;
    setContent(action);
}

void PhoneContentNavigatorScreen::onHeaderBack()
{
    const ContentPtr& shown = AScreen::content();
    if (const ContentPtr parent = shown ? Content::parentOf(shown, true) : nullptr) {
        _transitionManager->forcePopNextTransition = true;
        setContent(parent);
        return;
    }
    if (ContentNavigator* main = mainNavigator(); main && main->hasExplicitReturnContent())
        main->explicitReturn();
}

void PhoneContentNavigatorScreen::onBackKey(KeyEvent& event)
{
    if (event.key() != Qt::Key_Back || event.isHandled() || _contentIdHistory.size() < 2)
        return;
    _contentIdHistory.removeLast();
    const QString previous = _contentIdHistory.takeLast();
    event.markHandled();
    // A virtual id finds nothing, and so brings the last search result back.
    setContent(Content::withId(previous));
}
