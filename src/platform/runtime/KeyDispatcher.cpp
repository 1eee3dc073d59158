#include "platform/runtime/KeyDispatcher.h"

#include <QKeyEvent>
#include <QWindow>

KeyDispatcher::ListenerId KeyDispatcher::listen(int priority, QObject* context, Handler handler)
{
    const ListenerId id = ++_count;
    // Negated, so that the map runs from the highest priority down.
    _listeners.emplace(std::pair(-priority, id), Listener{context, std::move(handler)});
    _priorities.insert(id, priority);
    return id;
}

void KeyDispatcher::stopListening(ListenerId id)
{
    const auto priority = _priorities.find(id);
    if (priority == _priorities.end())
        return;
    _listeners.erase(std::pair(-*priority, id));
    _priorities.erase(priority);
}

void KeyDispatcher::watch(QWindow* window)
{
    window->installEventFilter(this);
}

bool KeyDispatcher::dispatch(KeyEvent& event)
{
    // Those that begin to listen meanwhile wait for the next key; those that stop are skipped.
    std::vector<std::pair<int, ListenerId>> keys;
    for (const auto& [key, listener] : _listeners)
        keys.push_back(key);

    for (const auto& key : keys) {
        const auto found = _listeners.find(key);
        if (found == _listeners.end())
            continue;
        if (!found->second.context) {
            stopListening(key.second);
            continue;
        }
        const Handler handler = found->second.handler;
        handler(event);
        if (event.isStopped())
            break;
    }
    return event.isHandled();
}

bool KeyDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    KeyEvent keyEvent(_aliases.value(press->key(), press->key()), press->modifiers(), press->isAutoRepeat());
    return dispatch(keyEvent);
}
