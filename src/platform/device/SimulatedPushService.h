#pragma once

#include "platform/device/PushService.h"

#include <QStringList>

/// The push service of a device shown on this desktop. Its answers come on a later turn of the event loop,
/// as a real service's do; the user's answer to the authorisation question and a failing registration
/// can be arranged, and payloads delivered.
class SimulatedPushService : public PushService
{
    Q_OBJECT

public:
    /// `seed` makes the device token: the same seed gives the same token.
    SimulatedPushService(PushProvider provider, PushAuthorisation authorisation, const QString& seed,
                         QObject* parent = nullptr);

    void setUp(PushProvider provider, const QString& senderId) override;
    PushAuthorisation authorisation() const override { return _authorisation; }
    void requestAuthorisation() override;
    void registerDevice() override;
    std::optional<QString> token() const override { return _token; }
    void setBadgeNumber(int number) override { _badgeNumber = number; }
    void removeDeliveredNotifications() override { _delivered.clear(); }

    /// What the user answers when asked.
    void setUserAnswer(bool allows) { _userAllows = allows; }
    /// The next registration fails with this reason.
    void failNextRegistration(const QString& reason) { _nextFailure = reason; }
    /// Sends a payload from the server; only a registered device receives it. False when it did not.
    bool deliver(const QString& payload);

    int badgeNumber() const { return _badgeNumber; }
    /// The payloads that the system shows as notifications.
    const QStringList& deliveredNotifications() const { return _delivered; }

private:
    void answerLater(std::function<void()> answer);

    const PushProvider _provider;
    const QString _seed;
    PushAuthorisation _authorisation;
    std::optional<PushProvider> _setUpFor;
    QString _senderId;
    bool _userAllows = true;
    std::optional<QString> _nextFailure;
    std::optional<QString> _token;
    int _badgeNumber = 0;
    QStringList _delivered;
};
