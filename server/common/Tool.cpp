/*
 * Keeps the name and failure code for the whole process, with defaults until setProgram is called;
 * readObject fails through fail, so its caller gets an object or never resumes.
 */
#include "Tool.h"

#include <QFile>
#include <QJsonDocument>

#include <cstdlib>
#include <iostream>

namespace tool {

namespace {

const char* programName = "library";
int exitCode = 1;

} // namespace

void setProgram(const char* name, int failureCode)
{
    // The pointer is kept, not the text, so `name` must outlive later failures, as a literal does.
    programName = name;
    exitCode = failureCode;
}

void fail(const QString& message)
{
    std::cerr << programName << ": " << message.toStdString() << '\n';
    std::exit(exitCode);
}

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        fail("cannot read " + path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        fail(path + ": " + error.errorString());
    return document.object();
}

} // namespace tool
