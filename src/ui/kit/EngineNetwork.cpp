#include "ui/kit/EngineNetwork.h"

#include "platform/net/NetworkAccessManager.h"

#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

namespace {

/// The engine asks for a manager from each thread that loads, its image loader's among them.
class Factory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager* create(QObject* parent) override { return new NetworkAccessManager(parent); }
};

} // namespace

void EngineNetwork::install(QQmlEngine& engine)
{
    // The engine does not own its factory; one serves every engine, and lives as long as the program.
    static Factory factory;
    if (engine.networkAccessManagerFactory() != &factory)
        engine.setNetworkAccessManagerFactory(&factory);
}
