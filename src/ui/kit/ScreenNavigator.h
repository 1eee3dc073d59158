#pragma once

#include "ui/kit/Tween.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

#include <functional>
#include <map>

class QQmlComponent;

/// Shows one screen at a time out of screens registered by id. A screen is made when it is shown and
/// deleted when another takes its place. Changes slide as a stack: a screen not seen before comes in
/// from the right, one that was left earlier comes back from the left, and `back` returns to the screen
/// shown before.
class ScreenNavigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString activeScreenId READ activeScreenId NOTIFY activeScreenChanged)
    Q_PROPERTY(QQuickItem* activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(bool isTransitionActive READ isTransitionActive NOTIFY transitionActiveChanged)
    /// The ids that `back` returns to, oldest first.
    Q_PROPERTY(QStringList history READ history NOTIFY historyChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY historyChanged)
    Q_PROPERTY(int transitionDuration READ transitionDuration WRITE setTransitionDuration NOTIFY
                   transitionDurationChanged)

public:
    enum class Transition {
        /// A push, or a pop when the screen was left earlier and lies in the history.
        Auto,
        /// Slides in from the right; the screen left is added to the history.
        Push,
        /// Slides in from the left; the history is emptied.
        Pop,
        /// In place; the history stays as it is.
        None,
    };
    Q_ENUM(Transition)

    /// Makes a screen; the navigator becomes its parent.
    using Factory = std::function<QQuickItem*()>;
    /// Decides how a change of screens moves, in place of the transition asked for: called for every
    /// change with the screen that leaves (null for none) and the one that comes, and their ids.
    using TransitionChooser = std::function<Transition(QQuickItem* leaving, const QString& leavingId,
                                                       QQuickItem* coming, const QString& comingId)>;

    explicit ScreenNavigator(QQuickItem* parent = nullptr);
    ~ScreenNavigator() override;

    /// `properties` are set on the screen each time it is made, as its initial properties when it comes
    /// from a QML component. An id registered again is replaced.
    void addScreen(const QString& id, Factory factory, const QVariantMap& properties = {});
    Q_INVOKABLE void addScreen(const QString& id, QQmlComponent* component,
                               const QVariantMap& properties = {});
    Q_INVOKABLE bool hasScreen(const QString& id) const { return _screens.contains(id); }
    /// Changes what is set on the screen when it is next made; the screen shown keeps what it has.
    Q_INVOKABLE void setScreenProperties(const QString& id, const QVariantMap& properties);
    /// Removing the active screen deletes it.
    Q_INVOKABLE void removeScreen(const QString& id);
    /// Deletes the active screen and forgets every registration and the history.
    Q_INVOKABLE void removeAllScreens();

    /// Makes the screen and shows it; a transition that still runs ends at once first. Null for an id
    /// that is not registered, or a screen that could not be made.
    Q_INVOKABLE QQuickItem* showScreen(const QString& id,
                                       ScreenNavigator::Transition transition = Transition::Auto);
    /// Slides back to the last screen of the history and takes it off; null when there is none.
    Q_INVOKABLE QQuickItem* back();
    /// The next change shows in place and leaves the history alone.
    Q_INVOKABLE void skipNextTransition() { _skipNextTransition = true; }
    /// None gives the choice back to the callers of `showScreen`.
    void setTransitionChooser(TransitionChooser chooser) { _chooser = std::move(chooser); }

    const QString& activeScreenId() const { return _activeId; }
    QQuickItem* activeScreen() const { return _active; }
    bool isTransitionActive() const { return _tween.isRunning(); }
    const QStringList& history() const { return _history; }
    bool canGoBack() const { return !_history.isEmpty(); }
    int transitionDuration() const { return int(_duration.count()); }
    void setTransitionDuration(int milliseconds);

signals:
    void activeScreenChanged();
    void transitionActiveChanged();
    void historyChanged();
    void transitionDurationChanged();
    /// A change of screens has ended, its slide included.
    void transitionComplete();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Registration
    {
        Factory factory;
        QPointer<QQmlComponent> component;
        QVariantMap properties;
    };

    QQuickItem* make(const QString& id);
    static void retire(QQuickItem* screen);
    void endTransition();

    std::map<QString, Registration> _screens;
    QString _activeId;
    QPointer<QQuickItem> _active;
    QPointer<QQuickItem> _leaving;
    QStringList _history;
    bool _skipNextTransition = false;
    TransitionChooser _chooser;
    Clock::Duration _duration = 300ms;
    Tween _tween;
};
