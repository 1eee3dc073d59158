/*
 * Keeps the pop-ups on show in `_entries`, bottom first, and takes stacking and modality from that
 * order. Adding one notes its former parent and the focused item, takes it over, stacks it and
 * gives it the focus. Removal and the outside destruction of a pop-up both end in `forget`, which
 * drops the entry and its overlay and settles the focus. Sizes follow the stage, and an event
 * filter on the window handles the Tab key.
 */
#include "ui/kit/PopUpManager.h"

#include "ui/kit/ModalOverlay.h"
#include "ui/kit/Stage.h"

#include <QQuickWindow>

PopUpManager::PopUpManager(QQuickItem* stage)
    : QQuickItem(stage)
{
    // Above whatever the app puts on the stage.
    setZ(1000);
    connect(stage, &QQuickItem::widthChanged, this, &PopUpManager::fitStage);
    connect(stage, &QQuickItem::heightChanged, this, &PopUpManager::fitStage);
    fitStage();
}

PopUpManager::~PopUpManager()
{
    // Pop-ups are children, deleted by the base class after `_entries` is gone, so their signals
    // must not reach the handlers that read it.
    for (const Entry& entry : _entries)
        if (entry.popUp)
            disconnect(entry.popUp, nullptr, this, nullptr);
}

PopUpManager* PopUpManager::current()
{
    const Stage* stage = Stage::current();
    return stage ? stage->popUps() : nullptr;
}

void PopUpManager::addPopUp(QQuickItem* popUp, Modality modality, Placement placement)
{
    if (!popUp || indexOf(popUp) >= 0)
        return;
    Entry entry;
    entry.popUp = popUp;
    entry.placement = placement;
    // The parent and the focused item are noted before the calls below change both.
    entry.formerParent = popUp->parent();
    entry.focusBefore = window() ? window()->activeFocusItem() : nullptr;
    entry.isModal = modality != Modality::Modeless;
    if (modality == Modality::Modal) {
        // Parented once made, so that it takes its look on reaching the stage.
        entry.overlay = new ModalOverlay;
        entry.overlay->setParent(this);
        entry.overlay->setParentItem(this);
        entry.overlay->setSize(size());
    }
    popUp->setParent(this);
    popUp->setParentItem(this);
    // Its pointer is null by the time it says so.
    connect(popUp, &QObject::destroyed, this, [this] {
        if (const int index = indexOf(nullptr); index >= 0)
            forget(index);
    });
    if (placement == Placement::Centred) {
        // A pop-up may get its size, or a new one, only after it was added; each change centres it
        // again.
        connect(popUp, &QQuickItem::widthChanged, this, [this, popUp] { centrePopUp(popUp); });
        connect(popUp, &QQuickItem::heightChanged, this, [this, popUp] { centrePopUp(popUp); });
    }
    _entries.push_back(entry);
    restack();
    if (placement == Placement::Centred)
        centrePopUp(popUp);
    popUp->forceActiveFocus(Qt::PopupFocusReason);
    emit countChanged();
    emit popUpAdded(popUp);
}

void PopUpManager::removePopUp(QQuickItem* popUp, bool dispose)
{
    const int index = indexOf(popUp);
    if (index < 0)
        return;
    // Copied out, because `forget` erases the entry. It is null if that parent has died meanwhile,
    // and the pop-up then ends up without one.
    const QPointer<QObject> formerParent = _entries[size_t(index)].formerParent;
    // A pop-up that lives on must no longer be centred by its size changes, and adding it again
    // must not connect it twice.
    disconnect(popUp, nullptr, this, nullptr);
    // Runs while the pop-up is still in the scene, so that `forget` can tell whether the focus
    // lies inside it.
    forget(index);
    popUp->setParentItem(nullptr);
    if (dispose)
        popUp->deleteLater();
    else
        popUp->setParent(formerParent);
}

bool PopUpManager::isPopUp(QQuickItem* item) const
{
    return indexOf(item) >= 0;
}

bool PopUpManager::isTopLevelPopUp(QQuickItem* popUp) const
{
    const int index = indexOf(popUp);
    if (index < 0)
        return false;
    // With a modal A, a modeless B and a modal C added in that order, only C is top level; without
    // C, both A and B are.
    return std::none_of(_entries.begin() + index + 1, _entries.end(),
                        [](const Entry& entry) { return entry.isModal; });
}

void PopUpManager::centrePopUp(QQuickItem* popUp)
{
    if (!popUp)
        return;
    // Rounded to whole coordinates: a width of 801 and a pop-up of 300 give 250.5, so x becomes
    // 251.
    popUp->setPosition(
        {std::round((width() - popUp->width()) / 2), std::round((height() - popUp->height()) / 2)});
}

QList<QQuickItem*> PopUpManager::popUps() const
{
    QList<QQuickItem*> all;
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
        all.append(entry->popUp);
    return all;
}

void PopUpManager::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // The filter moves along with the manager; the window is null when the manager leaves the
    // scene.
    if (_window)
        _window->removeEventFilter(this);
    _window = data.window;
    if (_window)
        _window->installEventFilter(this);
}

bool PopUpManager::eventFilter(QObject*, QEvent* event)
{
    // Under a modal pop-up, Tab and Backtab take the focus round within it, never to what lies beneath.
    // The window hears of the keys before the controls, which would move the focus along the whole chain.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    QQuickItem* modal = topModalPopUp();
    if (!modal || !isTab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    QQuickItem* item = window()->activeFocusItem();
    if (!item)
        item = modal;
    // The whole chain of the window is walked at most once.
    for (int steps = 0; steps < 10000; ++steps) {
        item = item->nextItemInFocusChain(forward);
        if (!item)
            break;
        // `isAncestorOf` leaves out the modal pop-up itself, so only items inside it that accept
        // Tab are chosen.
        if (modal->isAncestorOf(item) && item->activeFocusOnTab()) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
        // Back at the start: no other item inside takes the focus, so it stays where it is.
        if (item == window()->activeFocusItem())
            break;
    }
    // The key is consumed even when no item was found, or the controls would move the focus out of
    // the pop-up.
    return true;
}

void PopUpManager::fitStage()
{
    // The manager's own size comes first, as the overlays and `centrePopUp` read it.
    setSize(parentItem()->size());
    for (const Entry& entry : _entries) {
        if (entry.overlay)
            entry.overlay->setSize(size());
        if (entry.placement == Placement::Centred)
            centrePopUp(entry.popUp);
    }
}

// Null finds an entry whose pop-up has been destroyed; the handler of `destroyed` relies on that.
int PopUpManager::indexOf(const QQuickItem* popUp) const
{
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].popUp == popUp)
            return int(i);
    return -1;
}

void PopUpManager::forget(int index)
{
    Entry entry = _entries[size_t(index)];
    _entries.erase(_entries.begin() + index);
    delete entry.overlay;
    // The focus goes back where it was, or else to the pop-up now on top.
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    // A destroyed pop-up can no longer be asked what it contained, so it counts as having had the
    // focus. If the focus is in another pop-up, as when a lower one is removed, it stays there.
    const bool hadFocus =
        !entry.popUp || !focused || focused == entry.popUp || entry.popUp->isAncestorOf(focused);
    if (hadFocus) {
        if (entry.focusBefore && entry.focusBefore->isVisible())
            entry.focusBefore->forceActiveFocus(Qt::PopupFocusReason);
        else if (!_entries.empty() && _entries.back().popUp)
            _entries.back().popUp->forceActiveFocus(Qt::PopupFocusReason);
    }
    emit countChanged();
    emit popUpRemoved(entry.popUp);
}

// A modal A, a modeless B and a modal C get: overlay 0, A 1, B 2, overlay 3, C 4. Removal leaves
// gaps but keeps the order, so only adding calls this.
void PopUpManager::restack()
{
    qreal z = 0;
    for (const Entry& entry : _entries) {
        if (entry.overlay)
            entry.overlay->setZ(z++);
        if (entry.popUp)
            entry.popUp->setZ(z++);
    }
}

QQuickItem* PopUpManager::topModalPopUp() const
{
    // Modeless pop-ups above a modal one are passed over, so they do not lift its hold on Tab.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
        if (entry->isModal)
            return entry->popUp;
    return nullptr;
}
