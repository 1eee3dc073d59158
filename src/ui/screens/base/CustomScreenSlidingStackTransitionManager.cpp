/*
 * Answers a navigator's question of how to animate each change by keeping the keys of the screens
 * left behind. A key found on the stack means going back, and an unknown key means going forward;
 * two one-shot flags override this.
 */
#include "ui/screens/base/CustomScreenSlidingStackTransitionManager.h"

CustomScreenSlidingStackTransitionManager::CustomScreenSlidingStackTransitionManager(
    ScreenNavigator* navigator)
    : QObject(navigator)
    , _navigator(navigator)
{
    navigator->setTransitionChooser(
        [this](QQuickItem* leaving, const QString& leavingId, QQuickItem* coming, const QString& comingId) {
            return choose(leaving, leavingId, coming, comingId);
        });
}

CustomScreenSlidingStackTransitionManager::~CustomScreenSlidingStackTransitionManager()
{
    // The chooser captures this object and must not outlive it. When the navigator itself is being
    // destroyed, it deletes this child at a point where the QPointer is already null.
    if (_navigator)
        _navigator->setTransitionChooser({});
}

QString CustomScreenSlidingStackTransitionManager::keyOf(const QQuickItem* screen, const QString& id)
{
    const QString name = screen ? QString::fromLatin1(screen->metaObject()->className()) : QString();
    return id.isEmpty() ? name : name + "~" + id;
}

ScreenNavigator::Transition CustomScreenSlidingStackTransitionManager::choose(QQuickItem* leaving,
                                                                              const QString& leavingId,
                                                                              QQuickItem* coming,
                                                                              const QString& comingId)
{
    // Skipping is checked first, so a pending forced pop survives a skipped change.
    if (std::exchange(skipNextTransition, false))
        return ScreenNavigator::Transition::None;
    // The first screen has nothing to slide against; a forced pop waits for a change that slides.
    if (!leaving)
        return ScreenNavigator::Transition::None;
    const QString key = keyOf(coming, comingId);
    qsizetype position = -1;
    if (std::exchange(forcePopNextTransition, false))
        position = 0;
    else
        position = _stack.indexOf(key);
    if (position < 0) {
        _stack.append(keyOf(leaving, leavingId));
        return ScreenNavigator::Transition::Push;
    }
    // The stack holds screens left behind, not the one shown, so the coming screen's key goes too.
    // After A, B and C it is [A, B]; returning to B leaves [A], and returning to A leaves it
    // empty. A forced pop uses position 0 and empties it even for an unknown key.
    _stack.resize(position);
    return ScreenNavigator::Transition::Pop;
}
