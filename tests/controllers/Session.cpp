#include "Session.h"

#include "controllers/AController.h"
#include "core/Cache.h"
#include "core/User.h"
#include "support/Test.h"

#include <QDesktopServices>

namespace {

QJsonObject configFor(const QString& baseDomain, const QJsonObject& more)
{
    QJsonObject config{{"baseDomain", baseDomain}, {"defaultLang", "en"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        config.insert(it.key(), it.value());
    return config;
}

} // namespace

Session::Session(const QString& baseDomain, const QJsonObject& config,
                 const std::optional<DeviceFacts>& facts, DeviceServices services)
    : edition("com.kestrova", "kestrova", configFor(baseDomain, config))
{
    edition.writeDefaultData({});
    edition.start(facts, services);
}

void Session::signIn(const QString& name, const QString& password)
{
    Cache::init(name);
    User::init(
        {{"username", name}, {"password", password}, {"email", name + "@example.com"}, {"language", "en"}});
}

Browser::Browser()
{
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(scheme, this, "take");
}

Browser::~Browser()
{
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void ControllerEvents::follow(AController* controller)
{
    connect(controller, &AController::complete, this, [this](const QVariant& result) {
        lastResult = result;
        lines.append("complete");
    });
    connect(controller, &AController::error, this, [this](const std::optional<QString>& message) {
        lines.append(message ? "error: " + *message : QString("error"));
    });
    connect(controller, &AController::offline, this, [this] { lines.append("offline"); });
}

bool ControllerEvents::waitFor(qsizetype count)
{
    return waitUntil([&] { return lines.size() >= count; });
}
