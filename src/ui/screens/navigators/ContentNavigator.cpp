/*
 * Chooses a screen for a content node and puts it on display. `pick` decides from the content's
 * children and type, the style and the platform; `setContent` acts on the result by opening a
 * viewer, by handing the content to the screen already shown under that id, or by showing another
 * screen. Before that it records or drops the way back from a search result. `pick` also runs an
 * action's own work, so it is called once per move. Apart from this, the navigator can take its
 * height from whichever screen is active.
 */
#include "ui/screens/navigators/ContentNavigator.h"

#include "core/Environment.h"
#include "core/Tracker.h"
#include "ui/screens/base/AScreen.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

namespace {

bool hasChildren(const Content& content)
{
    // The phone lists its favourites and its history as a folder's children.
    if (Environment::isPhone()) {
        const std::optional<QString> action = content.actionName();
        if (action == Action::FAVORITES || action == Action::HISTORY)
            return true;
    }
    return Content::withParentId(content.id).has_value();
}

// True as soon as one child has no type; a folder without children gives false. In the Folder
// style such a child is enough to get the folder column beside the contents, even below the top
// level.
bool hasUntypedChild(const Content& content)
{
    const auto children = Content::withParentId(content.id);
    return children && std::any_of(children->begin(), children->end(), [](const ContentPtr& child) {
               return !child->isTyped();
           });
}

// The suffix gives each folder a registration of its own: `calloutContentListScreen` for folder
// `f1` is registered as `calloutContentListScreenf1`. Without a suffix, contents with the same
// pick share one id, so `setContent` can hand the next one to the screen already shown.
ContentNavigator::Pick byId(const QString& id, const QString& suffix = {})
{
    return {id, id + suffix, false};
}

} // namespace

ContentNavigator::ContentNavigator(QQuickItem* parent)
    : HistoryScreenNavigator(parent)
{
    connect(this, &ScreenNavigator::activeScreenChanged, this, &ContentNavigator::followScreenHeight);
}

ContentNavigator::~ContentNavigator() = default;

std::optional<ContentNavigator::Pick> ContentNavigator::pick(const ContentPtr& content, Style style)
{
    if (!content)
        return byId(COMMON_FILL_IN_SCREEN);
    const bool phone = Environment::isPhone();
    // Children are tested before the type, so a generic page or an action that has some is shown
    // as a list.
    if (hasChildren(*content)) {
        if (phone)
            return style == Style::None ? byId(MIXED_CONTENT_LIST_SCREEN, content->id)
                                        : byId(PHONE_CONTENT_NAVIGATOR_SCREEN, content->id);
        if (style == Style::Callout)
            return byId(CALLOUT_CONTENT_LIST_SCREEN, content->id);
        if (style == Style::Folder && (Content::depthOf(content) == 0 || hasUntypedChild(*content)))
            return byId(FOLDER_AND_CONTENT_NAVIGATOR_SCREEN);
        return byId(COMPLEX_CONTENT_LIST_SCREEN);
    }
    if (content->isType(Content::TYPE_GENERIC))
        return byId(GENERIC_SCREEN);
    if (content->isType(Content::TYPE_SEARCH_RESULT)) {
        if (phone)
            return byId(style == Style::None ? MIXED_CONTENT_LIST_SCREEN : PHONE_CONTENT_NAVIGATOR_SCREEN);
        return byId(SEARCH_RESULTS_LIST_SCREEN);
    }
    if (content->isType(Content::TYPE_ACTION)) {
        if (Action::handleAction(content->actionName().value_or(QString())))
            return std::nullopt;
        // Reached only when the action did not act by itself; the dereference relies on a screen
        // id being set by then.
        return byId(*Action::screenId());
    }
    if (content->isType(Content::TYPE_CHANGE_LOG_ENTRY))
        return byId(CHANGE_LOG_ENTRY_SCREEN);
    Pick viewable = byId(COMMON_FILL_IN_SCREEN);
    viewable.viewable = true;
    return viewable;
}

AScreen* ContentNavigator::setContent(const ContentPtr& content, Style style, bool keepScreens)
{
    if (content && content->isType(Content::TYPE_SEARCH_RESULT)) {
        _explicitReturn = Return{_content, style};
        emit explicitReturnChanged();
    } else if (_explicitReturn) {
        _explicitReturn.reset();
        emit explicitReturnChanged();
    }
    const std::optional<Pick> picked = pick(content, style);
    if (!picked)
        return nullptr;
    // Returning before `_content` is assigned keeps it in step with the screen still on display.
    // If `view` answers false, the fill-in is shown.
    if (picked->viewable && Content::view(content))
        return nullptr;

    _content = content;
    if (!keepScreens && !isTransitionActive())
        removeAllScreens();
    // The registration keeps the content, so that going back to the id shows the same one again.
    const QString screenId = picked->screenId;
    addScreen(picked->registeredId, [screenId, content]() -> QQuickItem* {
        AScreen* screen = ScreenCatalogue::make(screenId);
        screen->setContent(content);
        return screen;
    });
    if (content)
        Tracker::track(Tracker::Event::AppNavigate, content->id);

    // The screen on display under the same id takes the content itself, keeping its place and history.
    if (auto* shown = activeContentScreen(); shown && activeScreenId() == picked->registeredId) {
        shown->setContent(content);
        return shown;
    }
    auto* screen = qobject_cast<AScreen*>(showScreen(picked->registeredId, Transition::Auto));
    // The screen shown before must stop forwarding, or its `share` would still come out of this
    // navigator.
    disconnect(_screenShare);
    if (screen)
        _screenShare = connect(screen, &AScreen::share, this, &ContentNavigator::share);
    return screen;
}

AScreen* ContentNavigator::activeContentScreen() const
{
    return qobject_cast<AScreen*>(activeScreen());
}

void ContentNavigator::explicitReturn()
{
    if (!_explicitReturn)
        return;
    // Taken out before `setContent` runs, which would otherwise find it set, reset it and signal
    // the change a second time.
    const Return back = *std::exchange(_explicitReturn, std::nullopt);
    emit explicitReturnChanged();
    setContent(back.content, back.style);
}

void ContentNavigator::setFollowsScreenHeight(bool follows)
{
    if (_followsScreenHeight == follows)
        return;
    _followsScreenHeight = follows;
    followScreenHeight();
    emit followsScreenHeightChanged();
}

void ContentNavigator::followScreenHeight()
{
    // Ends the link to the screen followed before, so that a screen no longer active cannot resize
    // the navigator.
    disconnect(_screenHeight);
    QQuickItem* screen = activeScreen();
    if (!_followsScreenHeight || !screen)
        return;
    const auto take = [this, screen] {
        // A screen that has no implicit height yet leaves the navigator at its last height instead
        // of collapsing it.
        if (screen->implicitHeight() > 0)
            setHeight(screen->implicitHeight());
    };
    _screenHeight = connect(screen, &QQuickItem::implicitHeightChanged, this, take);
    take();
}
