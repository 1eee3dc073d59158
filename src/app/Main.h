#pragma once

#include "app/LaunchImage.h"
#include "platform/Clock.h"
#include "ui/shell/InvokeArgs.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>
#include <optional>

class KRV;
class Preferences;
class QQmlEngine;
class QQuickItem;
class Runtime;
class StageWindow;

/// The process's entry. It prepares the edition before anything is drawn, opens the stage's window at its
/// size, shows the launch image where the device has one, starts the application root on the stage, and
/// then answers the runtime's events for the whole process: invocations, resizes, deactivation, activation
/// and suspension. It is made once the runtime stands.
class Main : public QObject
{
    Q_OBJECT

public:
    /// The preferences store that keeps the desktop window's size.
    static constexpr auto PREFS_KEY = "prefs";
    static constexpr auto PREF_WIDTH = "windowW";
    static constexpr auto PREF_HEIGHT = "windowH";
    static constexpr QSize DEFAULT_WINDOW_SIZE{1024, 768};
    /// A return to the foreground after a longer absence counts as a new activation.
    static constexpr Clock::Duration ACTIVATION_ABSENCE = std::chrono::minutes(30);

    /// Throws `Environment::StartError` when the edition cannot be prepared; nothing shows then.
    Main();
    ~Main() override;
    Q_DISABLE_COPY_MOVE(Main)

    /// The one entry; null before it is made and after it is gone.
    static Main* instance();

    /// The invocation that the application root has not taken yet.
    static const std::optional<InvokeArgs>& invokeArgs();

    /// Milliseconds since 1970 of the last deactivation; none before the first.
    std::optional<qint64> deactivatedOn() const { return _deactivatedOn; }

    StageWindow& window() const { return *_window; }
    /// The application root on the stage.
    KRV* root() const;
    /// The launch image while it shows.
    LaunchImage* launchImage() const { return _launchImage; }

signals:
    /// The root has shown its first dialog, and the launch image is gone.
    void ready();

private:
    void sizeWindow();
    void showLaunchImage();
    void startStage();
    void onResize();
    void onReady();
    void onInvoked(const QStringList& arguments);
    void onDeactivated();
    void onActivated();
    void onSuspended();
    /// Closes the external PDF viewer and deletes the copy that it was given.
    void disposePdfClient();

    Runtime& _runtime;
    std::unique_ptr<StageWindow> _window;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickItem> _stage;
    std::shared_ptr<Preferences> _prefs;
    QPointer<LaunchImage> _launchImage;
    std::optional<qint64> _deactivatedOn;
    /// Activations count only after a deactivation.
    bool _awaitingActivation = false;
};
