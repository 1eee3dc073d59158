/*
 * Shows one screen at a time, made anew from its registration on each showing, and keeps the ids
 * to go back to in `_history`. `showScreen` makes the screen, settles the transition and the
 * history, then slides the new screen in while the old one, held in `_leaving`, slides out.
 * `endTransition` closes both the animated and the immediate path and retires the old screen.
 * Changes to the active screen first finish any transition under way.
 */
#include "ui/kit/ScreenNavigator.h"

#include "platform/Trace.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

ScreenNavigator::ScreenNavigator(QQuickItem* parent)
    : QQuickItem(parent)
{
    // During a slide the screens lie partly outside the navigator's bounds and must not be painted
    // there.
    setClip(true);
}

ScreenNavigator::~ScreenNavigator()
{
    _tween.stop();
    // The screens leave while the navigator is still whole: a screen lets go of its navigator as it leaves.
    while (!childItems().isEmpty())
        childItems().constFirst()->setParentItem(nullptr);
}

void ScreenNavigator::addScreen(const QString& id, Factory factory, const QVariantMap& properties)
{
    // An id registered again replaces its old registration; a screen already on show stays as it
    // is.
    _screens[id] = {std::move(factory), nullptr, properties};
}

void ScreenNavigator::addScreen(const QString& id, QQmlComponent* component, const QVariantMap& properties)
{
    _screens[id] = {{}, component, properties};
}

void ScreenNavigator::setScreenProperties(const QString& id, const QVariantMap& properties)
{
    // The new properties apply from the next time the screen is made; an unknown id is ignored.
    if (const auto found = _screens.find(id); found != _screens.end())
        found->second.properties = properties;
}

void ScreenNavigator::removeScreen(const QString& id)
{
    if (id == _activeId) {
        _tween.finish();
        retire(std::exchange(_active, nullptr));
        _activeId.clear();
        emit activeScreenChanged();
    }
    _screens.erase(id);
}

void ScreenNavigator::removeAllScreens()
{
    _tween.finish();
    retire(std::exchange(_active, nullptr));
    _activeId.clear();
    _screens.clear();
    _history.clear();
    emit activeScreenChanged();
    emit historyChanged();
}

QQuickItem* ScreenNavigator::showScreen(const QString& id, Transition transition)
{
    _tween.finish();
    // Made before anything else changes, so that a failure leaves the active screen and the
    // history as they were.
    QQuickItem* screen = make(id);
    if (!screen)
        return nullptr;

    // The chooser overrides the caller's transition, but not the skip or the lack of an active
    // screen, which are checked after it.
    if (_chooser)
        transition = _chooser(_active, _activeId, screen, id);
    // The exchange stands first so that the flag is used up even when no screen is active. With no
    // active screen there is also no id to put on the history.
    if (std::exchange(_skipNextTransition, false) || !_active)
        transition = Transition::None;
    bool slidesBack = false;
    switch (transition) {
    case Transition::Auto:
        // With a history of A, B and C active, showing B cuts the history to A and slides back;
        // showing D instead makes it A, B, C and slides forward.
        if (const qsizetype index = _history.lastIndexOf(id); index >= 0) {
            _history.resize(index);
            slidesBack = true;
        } else {
            _history.append(_activeId);
        }
        break;
    case Transition::Push:
        _history.append(_activeId);
        break;
    case Transition::Pop:
        _history.clear();
        slidesBack = true;
        break;
    case Transition::None:
        break;
    }
    if (transition != Transition::None)
        emit historyChanged();

    _leaving = _active;
    _active = screen;
    _activeId = id;
    emit activeScreenChanged();

    if (transition == Transition::None) {
        endTransition();
        return screen;
    }
    // The new screen comes in from the side it lies on, pushing the old one out of the other side.
    const qreal direction = slidesBack ? -1 : 1;
    // At a width of 400, going forward, the new screen starts at 400 and the old one at 0; at
    // progress 0.25 they are at 300 and -100, at the end at 0 and -400. Going back mirrors the
    // signs.
    screen->setX(direction * width());
    _tween.start(
        _duration, QEasingCurve::OutCubic,
        [this, direction](double progress) {
            // The width is read at each step, so a resize during the slide keeps the two screens
            // side by side.
            const qreal offset = direction * width() * (1 - progress);
            if (_active)
                _active->setX(offset);
            if (_leaving)
                _leaving->setX(offset - direction * width());
        },
        [this] { endTransition(); });
    emit transitionActiveChanged();
    return screen;
}

QQuickItem* ScreenNavigator::back()
{
    if (_history.isEmpty())
        return nullptr;
    // A copy: showing the screen takes it off the history.
    const QString id = _history.last();
    // The id is in the history, so `Auto` cuts the history there and slides back, unless the
    // chooser picks otherwise.
    return showScreen(id, Transition::Auto);
}

void ScreenNavigator::setTransitionDuration(int milliseconds)
{
    if (transitionDuration() == milliseconds)
        return;
    _duration = Clock::Duration(milliseconds);
    emit transitionDurationChanged();
}

void ScreenNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The leaving screen is resized too, as it stays visible until the slide ends.
    for (QQuickItem* screen : {_active.data(), _leaving.data()})
        if (screen)
            screen->setSize(size());
}

QQuickItem* ScreenNavigator::make(const QString& id)
{
    const auto found = _screens.find(id);
    if (found == _screens.end()) {
        trace("No screen is registered as " + id);
        return nullptr;
    }
    const Registration& registration = found->second;
    QQuickItem* screen = nullptr;
    if (registration.component) {
        QQmlComponent& component = *registration.component;
        // The context the component was declared in lets its bindings see the names of that place;
        // the navigator's own serves where there is none.
        QQmlContext* context = component.creationContext() ? component.creationContext() : qmlContext(this);
        QObject* made = component.createWithInitialProperties(registration.properties, context);
        screen = qobject_cast<QQuickItem*>(made);
        if (!screen) {
            qWarning("The screen %s could not be made: %s", qPrintable(id),
                     qPrintable(component.errorString()));
            // The component may have made an object that is no item; it has no owner yet. Deleting
            // null does nothing.
            delete made;
            return nullptr;
        }
    } else if (registration.factory) {
        screen = registration.factory();
        if (!screen)
            return nullptr;
        // Set only after the factory has returned, whereas a component gets its properties while
        // it is being created.
        for (const auto& [name, value] : registration.properties.asKeyValueRange())
            screen->setProperty(name.toUtf8(), value);
    } else {
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting a screen that the navigator still
    // holds.
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    screen->setParent(this);
    screen->setParentItem(this);
    screen->setSize(size());
    return screen;
}

void ScreenNavigator::retire(QQuickItem* screen)
{
    // Later, not at once: the screen may be the one whose button asked for it to go, and its handler is still
    // running.
    if (screen) {
        // Hidden at once, because the deletion waits for the event loop.
        screen->setVisible(false);
        screen->deleteLater();
    }
}

void ScreenNavigator::endTransition()
{
    // Null when no screen was active before, which `retire` accepts.
    retire(_leaving);
    _leaving.clear();
    // Needed after an immediate change as well as a slide: the active screen ends exactly at the
    // left edge.
    if (_active)
        _active->setX(0);
    emit transitionActiveChanged();
    emit transitionComplete();
}
