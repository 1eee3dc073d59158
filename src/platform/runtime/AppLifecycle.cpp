#include "platform/runtime/AppLifecycle.h"

#include <QGuiApplication>

namespace {

AppState fromWindowSystem(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppState::Active;
    case Qt::ApplicationSuspended:
        return AppState::Suspended;
    case Qt::ApplicationHidden:
    case Qt::ApplicationInactive:
        break;
    }
    return AppState::Inactive;
}

} // namespace

AppLifecycle::AppLifecycle(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &AppLifecycle::announceExit);
}

void AppLifecycle::followWindowSystem()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    // Where the app stands at the start is no change.
    _state = fromWindowSystem(application->applicationState());
    connect(application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setState(fromWindowSystem(state)); });
}

void AppLifecycle::setState(AppState state)
{
    const AppState before = std::exchange(_state, state);
    if (state == before)
        return;
    if (state == AppState::Active) {
        emit activated();
        return;
    }
    if (before == AppState::Active)
        emit deactivated();
    if (state == AppState::Suspended)
        emit suspended();
}

void AppLifecycle::setIdleMode(IdleMode mode)
{
    if (std::exchange(_idleMode, mode) != mode)
        emit idleModeChanged(mode);
}

void AppLifecycle::exit(int code)
{
    announceExit();
    QCoreApplication::exit(code);
}

void AppLifecycle::announceExit()
{
    if (!std::exchange(_exiting, true))
        emit exiting();
}
