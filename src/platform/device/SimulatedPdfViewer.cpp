/*
 * Opens a file on a later clock call and then reports it shown or failed. A counter ties each
 * report to its request.
 */
#include "platform/device/SimulatedPdfViewer.h"

#include "platform/Clock.h"

#include <QFile>

void SimulatedPdfViewer::open(const QString& path)
{
    dispose();
    const quint64 opening = ++_opening;
    // A real viewer reads the file after the call returns.
    Clock::instance()->callLater(0ms, this, [this, path, opening] {
        if (opening != _opening)
            return;
        QFile file(path);
        if (!file.open(QFile::ReadOnly)) {
            emit failed("Cannot read " + path);
            return;
        }
        // Only the first five bytes are checked; an empty or shorter file fails here as well.
        if (!file.read(5).startsWith("%PDF-")) {
            emit failed(path + " is no PDF");
            return;
        }
        _shown = path;
        emit fileShown(path);
    });
}

void SimulatedPdfViewer::dispose()
{
    // Makes an open that is still waiting find a newer number and end without a signal.
    ++_opening;
    _shown.reset();
}

void SimulatedPdfViewer::leave()
{
    if (!_shown)
        return;
    dispose();
    emit closed();
}
