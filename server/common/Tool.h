#pragma once

#include <QJsonObject>
#include <QString>

/// What the server's two programs share: failing with one line on standard error, and reading a JSON
/// object from a file of their data.
namespace tool {

/// Names the program in the failure lines, and the exit code of its failures.
void setProgram(const char* name, int failureCode);
/// Tells `message` after the program's name and ends the program with its failure code.
[[noreturn]] void fail(const QString& message);
/// The JSON object of the file at `path`; a file that cannot be read or holds no object fails.
QJsonObject readObject(const QString& path);

} // namespace tool
