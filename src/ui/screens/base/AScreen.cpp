/*
 * Ties a screen to the navigator that is its parent item and gathers its changes into one drawing
 * pass. A change of parent sets the owner, which connects the navigator's two transition signals
 * and searches upwards for a holding callout. Setters and resizes set a mark and request a polish;
 * `updatePolish` then calls `draw` and clears the marks.
 */
#include "ui/screens/base/AScreen.h"

#include "core/Units.h"
#include "ui/kit/Callout.h"
#include "ui/kit/ScreenNavigator.h"
#include "ui/screens/base/ShellRoot.h"

AScreen::AScreen(QUrl viewSource, QQuickItem* parent)
    : ViewItem("Screen", std::move(viewSource), parent)
{
    // The screen paints nothing itself; its children do.
    setFlag(ItemHasContents, false);
}

AScreen::~AScreen()
{
    // The ownership ends here because a virtual `itemChange` called by the base destructors no
    // longer reaches this class.
    setOwner(nullptr);
}

void AScreen::setContent(ContentPtr content)
{
    // A node made to show another content stands for that content.
    if (content)
        if (ContentPtr inner = content->actionContent())
            content = std::move(inner);
    // Compared after the inner content was taken, so an action node around the content already
    // shown changes nothing.
    if (content == _content)
        return;
    storeContent(std::move(content));
}

void AScreen::storeContent(ContentPtr content)
{
    _content = std::move(content);
    invalidateData();
    invalidateSize();
}

void AScreen::close()
{
    if (!_callout)
        return;
    // Disconnecting first means that `onCalloutClose` is not run for a close the screen asked for
    // itself. With `_callout` cleared before the root is called, a nested `close` returns at once.
    disconnect(_callout, nullptr, this, nullptr);
    _callout = nullptr;
    emit calloutChanged();
    if (ShellRoot* root = ShellRoot::instance()) {
        root->resetHeaderSelection();
        root->closeCallout();
    }
}

void AScreen::invalidateData()
{
    _dataInvalid = true;
    polish();
}

void AScreen::invalidateStyles()
{
    _stylesInvalid = true;
    polish();
}

void AScreen::invalidateSize()
{
    _sizeInvalid = true;
    polish();
}

void AScreen::updatePolish()
{
    ViewItem::updatePolish();
    if (!_dataInvalid && !_stylesInvalid && !_sizeInvalid)
        return;
    draw();
    // Marks set during `draw` are cleared as well, so `draw` has to finish such work within the
    // same pass.
    _dataInvalid = _stylesInvalid = _sizeInvalid = false;
}

void AScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ViewItem::geometryChange(newGeometry, oldGeometry);
    // A pure move keeps the size and needs no drawing pass.
    if (newGeometry.size() != oldGeometry.size())
        invalidateSize();
}

void AScreen::itemChange(ItemChange change, const ItemChangeData& data)
{
    ViewItem::itemChange(change, data);
    // A navigator that shows the screen is its parent; leaving it ends the ownership.
    if (change == ItemParentHasChanged)
        setOwner(qobject_cast<ScreenNavigator*>(data.item));
}

void AScreen::setOwner(ScreenNavigator* owner)
{
    // Returning for the same owner keeps the signals from being connected twice.
    if (_owner == owner)
        return;
    if (_owner)
        disconnect(_owner, nullptr, this, nullptr);
    if (_callout) {
        disconnect(_callout, nullptr, this, nullptr);
        _callout = nullptr;
        emit calloutChanged();
    }
    _owner = owner;
    if (!_owner)
        return;
    connect(_owner, &ScreenNavigator::activeScreenChanged, this, [this] { onOwnerTransition(true); });
    connect(_owner, &ScreenNavigator::transitionComplete, this, [this] { onOwnerTransition(false); });
    // The nearest callout above the navigator wins. The search runs just when the owner changes,
    // so the navigator must already sit inside its callout when the screen is added to it.
    for (QQuickItem* item = _owner; item; item = item->parentItem()) {
        if (auto* callout = qobject_cast<Callout*>(item)) {
            _callout = callout;
            connect(callout, &Callout::closed, this, [this] { onCalloutClose(); });
            setImplicitWidth(dip(CALLOUT_WIDTH));
            setWidth(dip(CALLOUT_WIDTH));
            emit calloutChanged();
            break;
        }
    }
}

void AScreen::onOwnerTransition(bool started)
{
    // Every screen parented to the navigator hears the signal and sorts itself by whether it is
    // the active one. On a change from A to B, B takes the "in" hook and A the "out" hook, as long
    // as A is still parented there.
    const bool shown = _owner && _owner->activeScreen() == this;
    if (started)
        shown ? onTransitionIn() : onTransitionOut();
    else
        shown ? onTransitionedIn() : onTransitionedOut();
}
