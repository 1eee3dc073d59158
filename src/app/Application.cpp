/*
 * Catches exceptions that leave an event handler and traces them, so that the event counts as
 * unhandled and the event loop goes on.
 */
#include "app/Application.h"

#include "platform/Trace.h"

#include <exception>

Application::Application(int& argc, char** argv)
    : QGuiApplication(argc, argv)
{}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        trace(QString("Uncaught error: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        trace("Uncaught error of an unknown kind");
    }
    return false;
}
