#pragma once

#include <Qt>

/// A key press on its way through the key listeners.
class KeyEvent
{
public:
    explicit KeyEvent(int key, Qt::KeyboardModifiers modifiers = {}, bool isRepeat = false)
        : _key(key)
        , _modifiers(modifiers)
        , _isRepeat(isRepeat)
    {}

    /// A Qt::Key; the device's own keys are among them: Back is Qt::Key_Back.
    int key() const { return _key; }
    Qt::KeyboardModifiers modifiers() const { return _modifiers; }
    /// Sent again because the key is held down.
    bool isRepeat() const { return _isRepeat; }

    /// A listener took the key. Later listeners are still called and skip it; the system does nothing
    /// more with it.
    bool isHandled() const { return _handled; }
    void markHandled() { _handled = true; }
    /// No later listener is called.
    bool isStopped() const { return _stopped; }
    void stop() { _stopped = true; }

private:
    int _key;
    Qt::KeyboardModifiers _modifiers;
    bool _isRepeat;
    bool _handled = false;
    bool _stopped = false;
};
