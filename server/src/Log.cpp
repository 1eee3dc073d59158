/*
 * Cleans and encodes each event, then writes it under one lock, so that lines from several threads
 * do not mix and the log file can be changed between two of them. The file pointer is shared state
 * behind that lock; while it is null, lines go to standard output alone.
 */
#include "Log.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Log {

namespace {

std::mutex mutex;
QFile* file = nullptr;

} // namespace

bool openFile(const QString& path)
{
    const std::lock_guard lock(mutex);
    auto* opened = new QFile(path);
    if (!opened->open(QFile::WriteOnly | QFile::Append)) {
        delete opened;
        return false;
    }
    // The old file is closed only once the new one is open, so a failed call leaves logging as it
    // was.
    delete file;
    file = opened;
    return true;
}

void line(const QString& text)
{
    QString clean = text;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = ' ';
    const QByteArray bytes = clean.toUtf8() + '\n';
    const std::lock_guard lock(mutex);
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fflush(stdout);
    if (file) {
        file->write(bytes);
        file->flush();
    }
}

QString field(const QString& value)
{
    // An empty value is not plain either and comes out as "", while C:\x becomes "C:\\x".
    const bool plain = !value.isEmpty() && std::ranges::none_of(value, [](QChar c) {
        return c == ' ' || c == '"' || c == '\\' || c.category() == QChar::Other_Control;
    });
    if (plain)
        return value;
    // Line breaks and tabs stay readable and keep the field on its line, so that it reads back as sent.
    QString quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    for (const QChar c : value) {
        if (c == '\\' || c == '"')
            quoted += '\\' + QString(c);
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '\t')
            quoted += "\\t";
        else
            quoted += c;
    }
    return quoted + '"';
}

} // namespace Log
