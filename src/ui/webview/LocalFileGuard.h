#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include <optional>

/// Keeps the pages of the web views away from the files of the device: a page may read local files of
/// the active user's folder only, where its built page and the downloaded files lie, and not the stores
/// or secrets there. Without a web engine this still answers whether an address may be read or opened.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    /// The guard of every web view, set on the engine's profile when the first view is made.
    static LocalFileGuard* instance();
    /// Puts the guard on the engine's profile; later calls do nothing.
    static void install();

    /// Whether a local file may be read by a page: it lies in `folder` (symbolic links resolved) and is
    /// no store file or secret. Without a folder, none may.
    static bool mayRead(const QUrl& address, const std::optional<QString>& folder);
    /// The active user's folder; none while no user folder is open.
    static std::optional<QString> userFolder();

    /// Whether a page viewer may be pointed at the address: a web address, or a local file that a page
    /// may read. Script, data and other kinds of address are refused.
    static bool mayOpen(const QUrl& address);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    LocalFileGuard() = default;
};
