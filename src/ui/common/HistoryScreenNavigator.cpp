/*
 * Keeps a stack of the screen ids left through showScreen. historyBack pops the last one and shows
 * it through the same showScreen, with a one-time flag that keeps the screen being left off the
 * stack.
 */
#include "ui/common/HistoryScreenNavigator.h"

#include "platform/Trace.h"

HistoryScreenNavigator::HistoryScreenNavigator(QQuickItem* parent)
    : ScreenNavigator(parent)
{}

QQuickItem* HistoryScreenNavigator::showScreen(const QString& id, Transition transition)
{
    // Checked before anything changes, so a refused id leaves both the history and the skip flag
    // as they were.
    if (!hasScreen(id)) {
        trace("No screen is registered as " + id);
        return nullptr;
    }
    if (_skipNextHistoryEntry) {
        setSkipNextHistoryEntry(false);
    } else if (activeScreen()) {
        // Read before the base class switches screens, while the active id is still that of the
        // screen being left.
        _screenHistory.append(activeScreenId());
        emit screenHistoryChanged();
    }
    return ScreenNavigator::showScreen(id, transition);
}

QQuickItem* HistoryScreenNavigator::historyBack(Transition transition)
{
    if (_screenHistory.isEmpty())
        return nullptr;
    setSkipNextHistoryEntry(true);
    const QString id = _screenHistory.takeLast();
    emit screenHistoryChanged();
    QQuickItem* screen = showScreen(id, transition);
    // A screen that is no longer registered shows nothing, and must not keep the next entry away.
    if (!screen)
        setSkipNextHistoryEntry(false);
    return screen;
}

void HistoryScreenNavigator::setSkipNextHistoryEntry(bool skip)
{
    if (_skipNextHistoryEntry == skip)
        return;
    _skipNextHistoryEntry = skip;
    emit skipNextHistoryEntryChanged();
}
