/*
 * Runs the menu bar: a selected entry becomes an action, a viewer or a callout. Both selection
 * signals of the model end in onListSelection, which clears a selection that opened no callout,
 * while watchCallout clears it when the open callout closes. An event filter on the window notes
 * presses on the open entry, so that the tap that follows does not open it again. Dragged
 * favourites take a path of their own, in which enter and exit tint and scale the drag view and
 * drop stores the content.
 */
#include "ui/screens/menus/HeaderMenuScreen.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/kit/Callout.h"
#include "ui/kit/DragManager.h"
#include "ui/renderers/HeaderMenuRenderer.h"
#include "ui/renderers/MenuListModel.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/FittedImageLoader.h"

#include <QEvent>
#include <QPointerEvent>

namespace {

HeaderMenuScreen::ActionHandler& actionHandler()
{
    // One handler shared by all instances, made at first use. It is returned by reference so that
    // setActionHandler can replace it, and while empty it tests false.
    static HeaderMenuScreen::ActionHandler handler;
    return handler;
}

} // namespace

HeaderMenuScreen::HeaderMenuScreen(QQuickItem* parent)
    : ViewItem("HeaderMenuScreen", moduleFile("Kestrova.Screens.Menus", "HeaderMenuScreenView.qml"), parent)
    , _model(new MenuListModel(this))
{
    setHeight(dip(BAR_HEIGHT));
    setImplicitHeight(dip(BAR_HEIGHT));
    connect(_model, &ItemListModel::selectionChanged, this, &HeaderMenuScreen::onListSelection);
    connect(_model, &ItemListModel::reselected, this, &HeaderMenuScreen::onListSelection);
    connect(_model, &MenuListModel::favoriteDragEnter, this, &HeaderMenuScreen::onFavoriteEnter);
    connect(_model, &MenuListModel::favoriteDragExit, this, &HeaderMenuScreen::onFavoriteExit);
    connect(_model, &MenuListModel::favoriteDrop, this, &HeaderMenuScreen::onFavoriteDrop);
}

HeaderMenuScreen::~HeaderMenuScreen() = default;

void HeaderMenuScreen::setActionHandler(ActionHandler handler)
{
    actionHandler() = std::move(handler);
}

void HeaderMenuScreen::removeSelection()
{
    // When the model reports this change, onListSelection runs without a content and forgets
    // `_lastSelected`, so the next tap on the same entry opens it afresh.
    _model->setSelectedIndex(-1);
}

void HeaderMenuScreen::onReachedStage()
{
    polish();
}

void HeaderMenuScreen::updatePolish()
{
    ViewItem::updatePolish();
    // Filled once, so that later polish passes do not replace the items under a selection.
    if (!_filled) {
        _filled = true;
        _model->setItems(
            Content::withParentId(Content::HEADER_MENU_CONTENT_PARENT_ID).value_or(ContentList()));
    }
}

void HeaderMenuScreen::onListSelection()
{
    const ContentPtr picked = _model->selectedContent();
    ShellRoot* root = ShellRoot::instance();
    // The exchange runs only for a real pick, so the cleared selection that comes first does not
    // use up the note. Press on open entry A: its callout closes, `_closedByPress` becomes A and
    // the selection is cleared; the tap then picks A, matches, and opens nothing. A tap on another
    // entry also uses up the note, but goes on to open.
    if (picked && picked == std::exchange(_closedByPress, nullptr)) {
        removeSelection();
        return;
    }
    // A second tap on the open entry closes its callout.
    if (picked && picked == _lastSelected) {
        if (root)
            root->closeCallout();
        // Needed as well where there is no root or no watched callout whose closing would clear
        // the selection.
        removeSelection();
        return;
    }
    // Stored before the null check, so that a cleared selection also resets it.
    _lastSelected = picked;
    if (!picked)
        return;
    const std::optional<QString> action =
        picked->isType(Content::TYPE_ACTION) ? picked->actionName() : std::nullopt;
    // A handler that returns false lets the action go on to the root like any other content.
    if (action && actionHandler() && actionHandler()(*action)) {
        removeSelection();
        return;
    }
    // The root closes the callout that is open; its closing no longer concerns the new selection.
    watchCallout(nullptr);
    Delegation how;
    how.useCallout = !picked->dataAs<UrlModel>();
    how.calloutTarget = HeaderMenuRenderer::selectedInstance();
    // Null when no callout opened; the selection is then cleared at once, since no closing would
    // follow to do it.
    Callout* callout = root ? root->delegateContent(picked, how) : nullptr;
    if (callout)
        watchCallout(callout);
    else
        removeSelection();
}

void HeaderMenuScreen::watchCallout(Callout* callout)
{
    // Cuts the former callout off, so that its late closing cannot clear the selection of a newer
    // one.
    if (_callout)
        disconnect(_callout, nullptr, this, nullptr);
    _callout = callout;
    if (!callout)
        return;
    // Before the callout's own watch, which closes it at a press outside it, on its entry too.
    if (window() && !_watchedWindow) {
        _watchedWindow = window();
        _watchedWindow->installEventFilter(this);
    }
    connect(callout, &Callout::closed, this, [this, callout] {
        disconnect(callout, nullptr, this, nullptr);
        if (_callout == callout)
            _callout = nullptr;
        // The tap that this press makes only closes, as a second tap on the open entry does.
        if (_pressOnOpenEntry)
            _closedByPress = _lastSelected;
        // Comes after the note above, because clearing the selection can reset `_lastSelected`.
        removeSelection();
    });
}

bool HeaderMenuScreen::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
        auto* press = static_cast<QPointerEvent*>(event);
        const QPointF at = press->pointCount() > 0 ? press->point(0).scenePosition() : QPointF(-1, -1);
        HeaderMenuRenderer* entry = HeaderMenuRenderer::selectedInstance();
        // The point is in scene coordinates, so it is mapped into the entry first. The flag needs
        // a callout that is still open at the press.
        _pressOnOpenEntry = _callout && entry && entry->contains(entry->mapFromScene(at));
    } else if (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd) {
        _pressOnOpenEntry = false;
        // After the tap that the release makes, if any.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Runs from the event queue, so a tap made by this release still finds the note.
                // The filter goes only when no callout is open; watchCallout installs it again for
                // the next one.
                _closedByPress = nullptr;
                if (!_callout && _watchedWindow) {
                    _watchedWindow->removeEventFilter(this);
                    _watchedWindow = nullptr;
                }
            },
            Qt::QueuedConnection);
    }
    // The filter only observes; the event goes on to its receiver.
    return false;
}

void HeaderMenuScreen::onFavoriteEnter(const ContentPtr&)
{
    _dragView = DragManager::instance()->dragView();
    // A drag view of another kind keeps its colour and is only scaled.
    if (auto* picture = qobject_cast<FittedImageLoader*>(_dragView.data()))
        picture->setColor(QColor::fromRgb(Resource::color("header_background")));
    scaleDragView(SHRUNK_SCALE, SHRINK_TIME);
}

void HeaderMenuScreen::onFavoriteExit()
{
    if (auto* picture = qobject_cast<FittedImageLoader*>(_dragView.data()))
        picture->setColor(Qt::white);
    scaleDragView(1, GROW_TIME);
}

void HeaderMenuScreen::onFavoriteDrop(const ContentPtr& content)
{
    // Stopped first, or a shrink still running would overwrite the scale set below.
    _dragTween.stop();
    if (_dragView) {
        if (auto* picture = qobject_cast<FittedImageLoader*>(_dragView.data()))
            picture->setColor(Qt::white);
        _dragView->setScale(1);
    }
    _dragView = nullptr;
    if (!content)
        return;
    content->setFavorite(true);
    Content::update(content);
}

void HeaderMenuScreen::scaleDragView(double scale, Clock::Duration duration)
{
    if (!_dragView)
        return;
    // Starts from the present scale, so a drag that leaves in the middle of the shrinking does not
    // jump: from 0.6 back to 1, a progress of 0.5 gives 0.8.
    const double from = _dragView->scale();
    _dragTween.start(duration, QEasingCurve::OutQuad, [this, from, scale](double progress) {
        // The drag view can be destroyed while the tween still runs.
        if (_dragView)
            _dragView->setScale(from + (scale - from) * progress);
    });
}
