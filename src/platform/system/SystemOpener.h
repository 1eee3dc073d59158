#pragma once

#include <QObject>
#include <QUrl>

/// Hands an address to the system: web addresses to the browser, mail and phone addresses to the apps
/// that handle them.
class SystemOpener : public QObject
{
    Q_OBJECT

public:
    static SystemOpener* instance();

    /// Opens an http, https, mailto or tel address. Any other kind is refused, since an address from a
    /// page or a resource could otherwise start a program or open a local file. True when the system
    /// took the address.
    bool open(const QString& address);

    /// Whether `open` would hand the address to the system.
    static bool isOpenable(const QUrl& address);

signals:
    /// The system took the address.
    void opened(const QUrl& address);

private:
    SystemOpener() = default;
};
