/*
 * Turns events and page views into form fields, adds the fields common to all from the settings,
 * and posts them. Each message has its own FormPost, so several can be under way at once, and
 * nothing is sent again after a failure.
 */
#include "platform/net/AnalyticsClient.h"

#include "platform/Trace.h"
#include "platform/net/FormPost.h"
#include "platform/net/NetworkAccessManager.h"

AnalyticsClient* AnalyticsClient::instance()
{
    // Made at the first call and never deleted, so the pointer stays good until the process ends.
    static auto* client = new AnalyticsClient(NetworkAccessManager::instance());
    return client;
}

AnalyticsClient::AnalyticsClient(QNetworkAccessManager* network)
    : _network(network)
{}

void AnalyticsClient::sendEvent(const AnalyticsEvent& event)
{
    FormFields fields{
        {"type", "event"}, {"category", event.category}, {"action", event.action}, {"label", event.label}};
    // Tests whether a value is present, not what it is: a value of 0 is sent.
    if (event.value)
        fields.set("value", QString::number(*event.value));
    send(fields);
}

void AnalyticsClient::sendPageView(const QString& path)
{
    send({{"type", "pageView"}, {"path", path}});
}

void AnalyticsClient::send(const FormFields& fields)
{
    if (!_settings.endpoint)
        return;

    FormFields all{{"trackingId", _settings.trackingId},
                   {"clientId", _settings.clientId},
                   {"appId", _settings.appId},
                   {"appVersion", _settings.appVersion},
                   {"language", _settings.language}};
    // A default QSize counts as empty; a set one of 1280 by 800 is sent as "1280x800".
    if (!_settings.screenSize.isEmpty())
        all.set("screenSize",
                QStringLiteral("%1x%2").arg(_settings.screenSize.width()).arg(_settings.screenSize.height()));
    if (_settings.colorDepth > 0)
        all.set("colorDepth", QString::number(_settings.colorDepth));
    for (const auto& [name, value] : fields.fields())
        all.set(name, value);

    auto* post = new FormPost(_network, this);
    // Either outcome disposes of the post. deleteLater waits until the signal has been handled, as
    // the post is still emitting it.
    connect(post, &FormPost::completed, post, &QObject::deleteLater);
    connect(post, &FormPost::failed, post, [post](const NetError& error) {
        trace("Analytics not sent: " + error.text);
        post->deleteLater();
    });
    post->send(*_settings.endpoint, all);
}
