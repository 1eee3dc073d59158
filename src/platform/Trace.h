#pragma once

#include <QString>

/// Writes one diagnostic line. Never hand it a password or a PIN.
void trace(const QString& line);
