#pragma once

class QQmlEngine;

/// Makes a QML engine load what it fetches over HTTP (an image's remote source, say) through the app's
/// `NetworkAccessManager`, so that names under "localhost" reach loopback there too, as everywhere else.
class EngineNetwork
{
public:
    /// Gives `engine` the app's network. Before the engine loads anything: it keeps the managers it made.
    static void install(QQmlEngine& engine);
};
