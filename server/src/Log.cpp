#include "Log.h"

#include <QFile>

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
    if (!value.isEmpty() && !value.contains(' ') && !value.contains('"'))
        return value;
    QString quoted = value;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

} // namespace Log
