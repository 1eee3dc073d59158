#pragma once

#include "shell/ShellApp.h"
#include "support/LibraryServer.h"

#include <QObject>
#include <QPoint>
#include <QRandomGenerator>
#include <QString>

#include <memory>

class QQuickItem;
class SimulatedDevice;

/// Drives the whole signed-in app with random real input, as an impatient user would: taps and clicks,
/// drags and swipes, the wheel, the Back key, typing, turns of the device, resets and a network that
/// comes and goes, with the event loop running briefly between them. Taps lean towards what the user
/// sees and can press, so that a run reaches menus, tiles, callouts, viewers and dialogs.
///
/// A run fails on any warning (every test does), on a crash and on a hang: a watchdog thread ends the
/// process when the event loop stops turning. Each failure prints the device, the seed, the step and the
/// last events, so that the run can be replayed with that seed; KESTROVA_MONKEY_TRACE=1 prints every
/// event as it comes, to follow a replay.
class Monkey
{
public:
    Monkey(QString device, quint32 seed);
    ~Monkey();
    Q_DISABLE_COPY_MOVE(Monkey)

    /// Starts the app and signs in. False, with a failed test, where that does not work.
    bool start();
    /// Runs `steps` random events; stops at the first step after which the test has failed.
    void run(int steps);

private:
    enum class Kind {
        Tap,
        TapAnywhere,
        Drag,
        Wheel,
        Back,
        Keys,
        SignIn,
        Rotate,
        Reset,
        Network,
        Pause,
    };

    void step();
    Kind pick();
    void tapSomething();
    void tapAt(QPoint at, const QString& what);
    void drag();
    void wheel();
    void back();
    void typeKeys();
    bool signIn();
    void rotate();
    void reset();
    void toggleNetwork();
    /// Lets the app serve its events for a moment, as between two touches of a hand.
    void settle(int milliseconds);
    /// Starts the app afresh after it ended at the user's word, as the next start would.
    void restart();
    void launch();

    QQuickItem* someTarget();
    QPoint pointIn(const QQuickItem* item);
    QPoint anywhere();
    int below(int bound) { return int(_random.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    bool isTouch() const;
    SimulatedDevice* device() const;
    void note(const QString& event);

    const QString _deviceName;
    const quint32 _seed;
    QRandomGenerator _random;
    LibraryServer _server;
    std::unique_ptr<ShellApp> _app;
    std::unique_ptr<QObject> _appContext;
    bool _ended = false;
    bool _offline = false;
    int _step = 0;
};
