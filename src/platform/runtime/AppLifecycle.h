#pragma once

#include <QObject>

enum class AppState {
    /// In front, with the user's input.
    Active,
    /// Seen, maybe, but without input: in the background, or its windows without the focus.
    Inactive,
    /// In the background and about to be stopped by the system.
    Suspended,
};

/// Whether the device may sleep while nobody touches it.
enum class IdleMode {
    Normal,
    KeepAwake,
};

/// The app's life between start and end, as the system reports it: activation, deactivation, suspension
/// and exit; and what the app asks of the system meanwhile.
class AppLifecycle : public QObject
{
    Q_OBJECT

public:
    explicit AppLifecycle(QObject* parent = nullptr);

    /// From now on the state follows the window system's application state.
    void followWindowSystem();

    AppState state() const { return _state; }
    /// What the system reports; the events follow from the change.
    void setState(AppState state);

    IdleMode idleMode() const { return _idleMode; }
    void setIdleMode(IdleMode mode);

    /// Whether the app goes on running in the background.
    bool runsInBackground() const { return _runsInBackground; }
    void setRunsInBackground(bool runs) { _runsInBackground = runs; }

    /// Announces `exiting`, then ends the process's event loop with `code`.
    void exit(int code = 0);

signals:
    void activated();
    void deactivated();
    /// Always after `deactivated`.
    void suspended();
    /// Once, just before the process ends, however it ends.
    void exiting();
    void idleModeChanged(IdleMode mode);

private:
    void announceExit();

    AppState _state = AppState::Active;
    IdleMode _idleMode = IdleMode::Normal;
    bool _runsInBackground = true;
    bool _exiting = false;
};
