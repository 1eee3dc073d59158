#pragma once

#include <QObject>

#include <optional>

enum class PushProvider {
    Apns,
    Gcm,
};

enum class PushAuthorisation {
    Authorised,
    Denied,
    /// The user has not been asked yet, or the service cannot tell.
    Undetermined,
};

/// The system's push notification service: registration, the device token and the payloads that arrive.
class PushService : public QObject
{
    Q_OBJECT

public:
    /// `senderId` is needed for Gcm only.
    virtual void setUp(PushProvider provider, const QString& senderId) = 0;
    virtual PushAuthorisation authorisation() const = 0;
    /// Asks the user; `authorisationAnswered` follows.
    virtual void requestAuthorisation() = 0;
    /// `registered` or `registrationFailed` follows.
    virtual void registerDevice() = 0;
    /// The token of the last successful registration.
    virtual std::optional<QString> token() const = 0;
    virtual void setBadgeNumber(int number) = 0;
    /// Removes the app's notifications that the system shows.
    virtual void removeDeliveredNotifications() = 0;

signals:
    void authorisationAnswered(PushAuthorisation answer);
    void registered(const QString& token);
    void registrationFailed(const QString& reason);
    /// The payload's JSON text, as the server sent it.
    void payloadArrived(const QString& payload);

protected:
    using QObject::QObject;
};
