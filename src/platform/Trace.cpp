/*
 * Sends diagnostic lines to Qt's info log without added quotes.
 */
#include "platform/Trace.h"

#include <QDebug>

void trace(const QString& line)
{
    qInfo().noquote() << line;
}
