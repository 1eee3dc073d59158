/*
 * Decides which local files web pages may load. install() hooks one guard onto the default
 * profile, and interceptRequest() then blocks file addresses that mayRead() refuses for the
 * current user folder. mayOpen() puts file addresses to the same test before a viewer is pointed
 * at them.
 */
#include "ui/webview/LocalFileGuard.h"

#include "core/Cache.h"
#include "platform/Trace.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWebEngineProfile>

LocalFileGuard* LocalFileGuard::instance()
{
    // Never deleted, so the pointer given to the profile stays valid until the program ends.
    static auto* guard = new LocalFileGuard;
    return guard;
}

void LocalFileGuard::install()
{
    static const bool installed = [] {
        QQuickWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(instance());
        return true;
    }();
    Q_UNUSED(installed)
}

std::optional<QString> LocalFileGuard::userFolder()
{
    // Until a user is signed in the user folder is the root, which holds every user's folder.
    if (Cache::userPath().isEmpty() || Cache::userPath() == Cache::root())
        return std::nullopt;
    return Cache::userPath();
}

bool LocalFileGuard::mayRead(const QUrl& address, const std::optional<QString>& folder)
{
    if (!address.isLocalFile() || !folder)
        return false;
    const QFileInfo file(address.toLocalFile());
    const QString path = file.canonicalFilePath();
    const QString root = QFileInfo(*folder).canonicalFilePath();
    // A canonical path is empty when nothing exists there, so missing files and folders are
    // refused here.
    if (path.isEmpty() || root.isEmpty() || !file.isFile())
        return false;
    const QFileInfo canonical(path);
    // The file must lie directly in the folder: with root "/data/u1", "/data/u1/a.html" can pass
    // but "/data/u1/sub/a.html" cannot. The name tested is that of a link's target.
    return canonical.absolutePath() == root && Cache::isSafeFileName(canonical.fileName());
}

bool LocalFileGuard::mayOpen(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return address.isValid() && !address.host().isEmpty();
    if (scheme == "file")
        return mayRead(address, userFolder());
    return false;
}

void LocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl address = info.requestUrl();
    if (address.scheme().compare("file", Qt::CaseInsensitive) != 0 || mayRead(address, userFolder()))
        return;
    trace("Refused a page the file " + address.toString(QUrl::RemoveQuery | QUrl::RemoveFragment));
    info.block(true);
}
