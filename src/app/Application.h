#pragma once

#include <QGuiApplication>

/// The application object: an error that escapes an event handler is traced, and the app goes on.
class Application : public QGuiApplication
{
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
