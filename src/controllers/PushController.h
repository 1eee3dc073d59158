#pragma once

#include "controllers/AController.h"

#include <QPointer>

class PushService;
enum class PushAuthorisation;

/// Push notifications on phones and tablets: registers the device with the system's push service after
/// each login, tells the server the device's token, and handles each payload that arrives: a message to
/// show, or an action to run. While a full-screen viewer is open, payloads wait; only the last is kept.
///
/// A payload is a JSON object with `action`, or `data` holding `action`, or `aps` holding `alert`, or
/// `notification` holding `body`; an action goes before a message.
class PushController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/pushregister";

    static PushController* instance();

    /// Registers for pushes; after a registration earlier in the run, only uploads the token again.
    void init();
    /// Posts the token for the active user, when both are known. The answer changes nothing.
    void submitPushToken();
    /// The device's token since the first successful registration.
    const std::optional<QString>& pushToken() const { return _pushToken; }

    bool muted() const { return _muted; }
    /// While muted, payloads are held back; unmuting handles the one held back.
    void setMuted(bool muted);

    /// Handles a payload's JSON text.
    void handlePush(const QString& payload);

signals:
    void registrationSuccess(const QString& token);
    void registrationError();
    /// A payload has been handled; its parsed form.
    void notification(const QVariant& payload);

private:
    PushController();

    void onAuthorisationAnswered(PushAuthorisation answer);
    void registerDevice();
    void onRegistered();
    void onRegistrationFailed();
    void stopWaitingForRegistration();
    /// Runs in the background again only while files download.
    void restoreBackgroundRunning();
    void runAction(const QString& action);

    QPointer<PushService> _service;
    bool _setUp = false;
    std::optional<QString> _pushToken;
    std::optional<QString> _heldBack;
    QVariant _lastPayload;
    bool _muted = false;
    QList<QMetaObject::Connection> _registration;
};
