#pragma once

#include "ui/kit/ScreenNavigator.h"

/// A screen navigator that remembers the ids of the screens it showed before, so that a Back button can
/// return to them, one by one, however often a screen was shown. Go through its own `showScreen`, which
/// records the screen that it leaves.
class HistoryScreenNavigator : public ScreenNavigator
{
    Q_OBJECT
    QML_ELEMENT
    /// The ids that `historyBack` returns to, oldest first; an id shown again stands in it again.
    Q_PROPERTY(QStringList screenHistory READ screenHistory NOTIFY screenHistoryChanged)
    Q_PROPERTY(bool isHistoryAvailable READ isHistoryAvailable NOTIFY screenHistoryChanged)
    /// The next `showScreen` replaces the screen shown without recording it.
    Q_PROPERTY(bool skipNextHistoryEntry READ skipNextHistoryEntry WRITE setSkipNextHistoryEntry NOTIFY
                   skipNextHistoryEntryChanged)

public:
    explicit HistoryScreenNavigator(QQuickItem* parent = nullptr);

    /// Records the id of the active screen, if there is one, and shows the screen registered as `id`.
    /// Null, recording nothing, for an id that is not registered.
    Q_INVOKABLE QQuickItem* showScreen(const QString& id,
                                       ScreenNavigator::Transition transition = Transition::Push);
    /// Shows the screen recorded last, and takes it off the history; null when there is none.
    Q_INVOKABLE QQuickItem* historyBack(ScreenNavigator::Transition transition = Transition::Pop);

    const QStringList& screenHistory() const { return _screenHistory; }
    bool isHistoryAvailable() const { return !_screenHistory.isEmpty(); }
    bool skipNextHistoryEntry() const { return _skipNextHistoryEntry; }
    void setSkipNextHistoryEntry(bool skip);

signals:
    void screenHistoryChanged();
    void skipNextHistoryEntryChanged();

private:
    QStringList _screenHistory;
    bool _skipNextHistoryEntry = false;
};
