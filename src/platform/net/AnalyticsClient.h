#pragma once

#include "platform/net/FormFields.h"

#include <QObject>
#include <QSize>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

/// Where analytics go and what they say of the app. The configuration sets it; by default there is
/// no endpoint, and nothing is sent.
struct AnalyticsSettings
{
    std::optional<QUrl> endpoint{};
    /// The property of the analytics service that the events count towards.
    QString trackingId{};
    /// Tells one device from another.
    QString clientId{};
    QString appId{};
    QString appVersion{};
    QString language{};
    /// Left out while empty.
    QSize screenSize{};
    /// Bits per pixel; left out while 0.
    int colorDepth = 0;
};

struct AnalyticsEvent
{
    QString category{};
    QString action{};
    QString label{};
    std::optional<qint64> value{};
};

/// Sends usage events to an analytics service, each as one form post to its endpoint. A failure is
/// traced and goes no further: analytics never hold the app up.
class AnalyticsClient : public QObject
{
    Q_OBJECT

public:
    static AnalyticsClient* instance();

    void configure(const AnalyticsSettings& settings) { _settings = settings; }
    const AnalyticsSettings& settings() const { return _settings; }

    void sendEvent(const AnalyticsEvent& event);
    void sendPageView(const QString& path);

private:
    explicit AnalyticsClient(QNetworkAccessManager* network);

    void send(const FormFields& fields);

    QNetworkAccessManager* _network;
    AnalyticsSettings _settings;
};
