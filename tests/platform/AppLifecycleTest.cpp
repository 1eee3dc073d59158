/*
 * Drives AppLifecycle through state changes and requests, and checks the signals that come out.
 * The first test plays sequences of states into a new object each and records signal names in
 * order; the second counts the signals for idle mode and exit.
 */
#include "platform/runtime/AppLifecycle.h"

#include "support/Test.h"

#include <QSignalSpy>

using testing::ElementsAreArray;

TEST(AppLifecycle, StateChangesBecomeActivationDeactivationAndSuspension)
{
    // The third case goes through Inactive, Inactive, Suspended, Inactive, Active and gives only
    // three events: neither the repeated Inactive nor the one on the way back is announced. Going
    // straight to Suspended still reports the deactivation first. A lone Active gives nothing, so
    // a new lifecycle already counts as active.
    const QList<std::pair<QList<AppState>, QStringList>> cases{
        {{AppState::Inactive, AppState::Active}, {"deactivated", "activated"}},
        {{AppState::Suspended, AppState::Active}, {"deactivated", "suspended", "activated"}},
        {{AppState::Inactive, AppState::Inactive, AppState::Suspended, AppState::Inactive, AppState::Active},
         {"deactivated", "suspended", "activated"}},
        {{AppState::Active}, {}},
    };
    for (const auto& [states, expected] : cases) {
        AppLifecycle lifecycle;
        QStringList events;
        for (const auto& [signal, name] :
             QList<std::pair<void (AppLifecycle::*)(), QString>>{{&AppLifecycle::activated, "activated"},
                                                                 {&AppLifecycle::deactivated, "deactivated"},
                                                                 {&AppLifecycle::suspended, "suspended"}})
            QObject::connect(&lifecycle, signal, &lifecycle, [&events, name = name] { events.append(name); });
        for (const AppState state : states)
            lifecycle.setState(state);
        EXPECT_THAT(events, ElementsAreArray(expected));
        EXPECT_EQ(lifecycle.state(), states.last());
    }
}

TEST(AppLifecycle, KeepsTheDeviceAwakeOnRequestAndAnnouncesTheExitOnce)
{
    AppLifecycle lifecycle;
    QSignalSpy idleModes(&lifecycle, &AppLifecycle::idleModeChanged);
    QSignalSpy exiting(&lifecycle, &AppLifecycle::exiting);

    lifecycle.setIdleMode(IdleMode::KeepAwake);
    lifecycle.setIdleMode(IdleMode::KeepAwake);
    EXPECT_EQ(lifecycle.idleMode(), IdleMode::KeepAwake);
    lifecycle.setIdleMode(IdleMode::Normal);
    // Three calls give two signals, because the second KeepAwake changes nothing.
    EXPECT_EQ(idleModes.size(), 2);

    lifecycle.setRunsInBackground(false);
    EXPECT_FALSE(lifecycle.runsInBackground());

    // Exiting ends the event loops, so this comes last.
    lifecycle.exit(3);
    // Emits the application's quit signal by name. Together with the exit request it must still
    // give a single announcement.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(exiting.size(), 1);
}
