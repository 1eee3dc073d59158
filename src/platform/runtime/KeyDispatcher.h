#pragma once

#include "platform/runtime/KeyEvent.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QWindow;

/// Hands key presses to listeners by priority: higher ones first, equal ones in the order in which they
/// began to listen.
class KeyDispatcher : public QObject
{
    Q_OBJECT

public:
    using ListenerId = quint64;
    using Handler = std::function<void(KeyEvent& event)>;

    using QObject::QObject;

    /// The listener ends with `context`.
    ListenerId listen(int priority, QObject* context, Handler handler);
    void stopListening(ListenerId id);

    /// Each pair turns a key of this keyboard into a key that the device has and the keyboard lacks.
    void setAliases(const QHash<int, int>& aliases) { _aliases = aliases; }
    /// The window's key presses go through the listeners from now on; the window sees only those that no
    /// listener handled.
    void watch(QWindow* window);

    /// Calls the listeners in turn. True when one marked the event handled.
    bool dispatch(KeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Listener
    {
        QPointer<QObject> context;
        Handler handler;
    };

    /// Ordered by descending priority, then by the order of listening.
    std::map<std::pair<int, ListenerId>, Listener> _listeners;
    QHash<ListenerId, int> _priorities;
    ListenerId _count = 0;
    QHash<int, int> _aliases;
};
