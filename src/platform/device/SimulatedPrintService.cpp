/*
 * Holds at most one print job, from an accepted print until closeDialog reports how it ended.
 */
#include "platform/device/SimulatedPrintService.h"

#include <QFileInfo>

bool SimulatedPrintService::print(const QUrl& document, const QRectF& anchor)
{
    if (_open)
        return false;
    const bool printable = document.isLocalFile() ? QFileInfo(document.toLocalFile()).isFile()
                                                  : QStringList{"http", "https"}.contains(document.scheme());
    if (!printable)
        return false;
    _open = Job{document, anchor};
    return true;
}

void SimulatedPrintService::closeDialog(bool printed)
{
    if (!_open)
        return;
    // Emptied before the signal, so that a listener can print again at once.
    _open.reset();
    emit finished(printed);
}
