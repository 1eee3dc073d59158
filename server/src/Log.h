#pragma once

#include <QString>

/// The server's log: one line per event, on standard output and in the log file when one is given.
/// Never hand it a password.
namespace Log {

/// Appends to `path` from now on; false when it cannot be opened.
bool openFile(const QString& path);

/// Writes one line; control characters in it become spaces, so that a line is always one line.
void line(const QString& text);

/// `value` quoted when it holds blanks, quotes, backslashes or control characters, for "key=value" fields;
/// inside the quotes a backslash escapes `\`, `"`, and stands before `n`, `r` and `t` for those characters.
QString field(const QString& value);

} // namespace Log
