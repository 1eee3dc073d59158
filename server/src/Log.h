#pragma once

#include <QString>

/// The server's log: one line per event, on standard output and in the log file when one is given.
/// Never hand it a password.
namespace Log {

/// Appends to `path` from now on; false when it cannot be opened.
bool openFile(const QString& path);

/// Writes one line; control characters in it become spaces, so that a line is always one line.
void line(const QString& text);

/// `value` quoted when it holds blanks or quotes, for "key=value" fields.
QString field(const QString& value);

} // namespace Log
