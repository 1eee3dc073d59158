#pragma once

#include <QQuickAsyncImageProvider>
#include <QString>

class QQmlEngine;
class QQuickItem;

/// Serves photos to QML under "image://picture/…": local files, read and decoded on a worker thread, and
/// remote ones, fetched through the app's `NetworkAccessManager`. Each is decoded at the size that covers
/// the size asked for, never above its own. A picture that cannot be had (a file gone with a reset, a
/// server that cannot be reached, a broken file) is traced and gives an image of no size, which the
/// scene shows as nothing and warns of nothing.
class Pictures : public QQuickAsyncImageProvider
{
public:
    static constexpr auto PROVIDER_ID = "picture";
    /// How long a remote picture may take.
    static constexpr int TIMEOUT_MS = 30000;

    /// Adds the provider to `engine`, once.
    static void install(QQmlEngine& engine);
    /// Adds it to the engine of the scene that `item` belongs to, if any.
    static void installFor(const QQuickItem* item);

    /// The address under which the provider serves `source`, a local file's or an HTTP address. `attempt`
    /// makes another address for the same source, which the scene's picture cache does not know yet.
    static QString address(const QString& source, int attempt = 0);
    /// Whether `source` is a picture for this provider: a local file or an HTTP address.
    static bool serves(const QString& source);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    /// The size at which a picture of `natural` size is decoded for a box of `requested` size.
    static QSize decodedSize(QSize natural, QSize requested);
};
