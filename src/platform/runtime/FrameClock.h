#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

/// Calls its listeners once per frame with the seconds since the last frame. While a display shows, the
/// frames are the display's, at most at the frame rate; else the `Clock` gives them at the frame rate.
class FrameClock : public QObject
{
    Q_OBJECT

public:
    static constexpr double DEFAULT_FRAME_RATE = 60;

    using ListenerId = quint64;
    using Listener = std::function<void(double seconds)>;

    explicit FrameClock(QObject* parent = nullptr);

    /// The listener ends with `context`.
    ListenerId add(QObject* context, Listener listener);
    void remove(ListenerId id);

    double frameRate() const { return _frameRate; }
    /// Frames per second; 0 stops the frames.
    void setFrameRate(double perSecond);

    /// While suspended there are no frames, whatever the rate, which stays as it was.
    bool isSuspended() const { return _suspended; }
    void setSuspended(bool suspended);

    /// Whether a display shows the frames. Then each frame waits for the display's, which `frameWanted`
    /// asks for, unless the display keeps it waiting for a whole frame.
    void setDisplayShowing(bool showing);
    /// The display is drawing a frame.
    void displayFrame();

signals:
    void frameWanted();

private:
    struct Entry
    {
        QPointer<QObject> context;
        Listener listener;
    };

    void restart();
    void tick();
    void runFrame();

    std::map<ListenerId, Entry> _listeners;
    ListenerId _count = 0;
    double _frameRate = DEFAULT_FRAME_RATE;
    bool _suspended = false;
    bool _displayShowing = false;
    bool _waitingForDisplay = false;
    Clock::Duration _lastFrame{};
    Timer _timer;
};
