#pragma once

#include <QString>

/// Why the app cannot start: a one-line message for the person who started it.
struct LaunchError
{
    QString message;
};
