/*
 * Filters addresses by scheme through `isOpenable`, hands those that pass to the desktop and emits
 * `opened` only after the system accepted one.
 */
#include "platform/system/SystemOpener.h"

#include "platform/Trace.h"

#include <QDesktopServices>

SystemOpener* SystemOpener::instance()
{
    static auto* opener = new SystemOpener;
    return opener;
}

bool SystemOpener::isOpenable(const QUrl& address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme();
    if (scheme == "http" || scheme == "https")
        return !address.host().isEmpty();
    // These addresses have no host; what follows the scheme is the path, so a bare "mailto:" does
    // not pass.
    return (scheme == "mailto" || scheme == "tel") && !address.path().isEmpty();
}

bool SystemOpener::open(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!isOpenable(url)) {
        // Only the scheme is traced, not the address.
        trace(QString("Refused to open an address of the kind \"%1\"").arg(url.scheme()));
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        trace(QString("The system did not open an address of the kind \"%1\"").arg(url.scheme()));
        return false;
    }
    emit opened(url);
    return true;
}
