#pragma once

#include "ui/kit/ScreenNavigator.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

/// Moves the screens of one navigator as a stack: a screen not on the stack slides in from the right, one
/// that was left earlier slides back in from the left, and an owner can make the next change count as
/// going back. A screen's key is its class name, "~" and the id it was shown under, so two folder
/// columns of one class are different screens.
class CustomScreenSlidingStackTransitionManager : public QObject
{
    Q_OBJECT

public:
    /// Takes the choice of transitions over from the navigator's callers, for the navigator's life.
    explicit CustomScreenSlidingStackTransitionManager(ScreenNavigator* navigator);
    ~CustomScreenSlidingStackTransitionManager() override;

    static QString keyOf(const QQuickItem* screen, const QString& id);

    /// The next change shows the new screen in place and leaves the stack alone; then clears itself.
    bool skipNextTransition = false;
    /// The next change empties the stack and slides back; then clears itself.
    bool forcePopNextTransition = false;

    const QStringList& stack() const { return _stack; }

private:
    ScreenNavigator::Transition choose(QQuickItem* leaving, const QString& leavingId, QQuickItem* coming,
                                       const QString& comingId);

    QPointer<ScreenNavigator> _navigator;
    QStringList _stack;
};
