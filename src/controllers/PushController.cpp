#include "controllers/PushController.h"

#include "controllers/AppUpdateController.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "net/DownloadQueue.h"
#include "platform/Trace.h"
#include "platform/device/PushService.h"
#include "platform/runtime/Runtime.h"

#include <QJsonDocument>

namespace {

constexpr auto NOT_SUPPORTED = "Push notifications not supported";

AppLifecycle& lifecycle()
{
    return Runtime::instance()->lifecycle();
}

/// The entry `key` of `object` when it is a text that is not empty.
std::optional<QString> textEntry(const QVariant& object, const QString& key)
{
    if (object.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant value = object.toMap().value(key);
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

} // namespace

PushController* PushController::instance()
{
    static auto* controller = new PushController;
    return controller;
}

PushController::PushController()
{
    cancelOnReset();
}

void PushController::init()
{
    if (Environment::isDesktop()) {
        trace(NOT_SUPPORTED);
        return;
    }
    if (_service && _setUp && _pushToken) {
        onRegistered();
        return;
    }
    _service = Runtime::instance()->device().push();
    if (!_service) {
        trace(NOT_SUPPORTED);
        return;
    }
    if (!_setUp) {
        const bool ios = Environment::isIos();
        _service->setUp(ios ? PushProvider::Apns : PushProvider::Gcm,
                        ios ? QString() : Environment::config().gcmSenderId.value_or(QString()));
        _setUp = true;
        // Payloads arrive from now on, whatever becomes of the registrations.
        connect(_service, &PushService::payloadArrived, this, [this](const QString& payload) {
            trace("Push notification " + payload);
            _service->removeDeliveredNotifications();
            _service->setBadgeNumber(0);
            handlePush(payload);
        });
    }
    switch (_service->authorisation()) {
    case PushAuthorisation::Authorised:
        lifecycle().setRunsInBackground(false);
        registerDevice();
        return;
    case PushAuthorisation::Denied:
        emit registrationError();
        return;
    case PushAuthorisation::Undetermined:
        break;
    }
    lifecycle().setRunsInBackground(false);
    connect(_service, &PushService::authorisationAnswered, this, &PushController::onAuthorisationAnswered,
            Qt::SingleShotConnection);
    _service->requestAuthorisation();
}

void PushController::onAuthorisationAnswered(PushAuthorisation answer)
{
    if (answer == PushAuthorisation::Authorised) {
        registerDevice();
        return;
    }
    restoreBackgroundRunning();
    emit registrationError();
}

void PushController::registerDevice()
{
    stopWaitingForRegistration();
    _registration = {
        connect(_service, &PushService::registered, this, &PushController::onRegistered),
        connect(_service, &PushService::registrationFailed, this, &PushController::onRegistrationFailed),
    };
    _service->registerDevice();
}

void PushController::stopWaitingForRegistration()
{
    for (const QMetaObject::Connection& connection : std::exchange(_registration, {}))
        disconnect(connection);
}

void PushController::onRegistrationFailed()
{
    stopWaitingForRegistration();
    restoreBackgroundRunning();
    emit registrationError();
}

void PushController::onRegistered()
{
    stopWaitingForRegistration();
    restoreBackgroundRunning();
    _pushToken = _service->token();
    _service->setBadgeNumber(0);
    emit registrationSuccess(_pushToken.value_or(QString()));
    submitPushToken();
}

void PushController::restoreBackgroundRunning()
{
    lifecycle().setRunsInBackground(DownloadQueue::instance()->isRunning());
}

void PushController::submitPushToken()
{
    const User* user = User::activeUser();
    if (!_pushToken || !user)
        return;
    FormFields fields = credentials(user);
    fields.set("pushToken", *_pushToken);
    load(URL, fields);
}

void PushController::setMuted(bool muted)
{
    if (muted == _muted)
        return;
    _muted = muted;
    if (!_muted && _heldBack)
        handlePush(*std::exchange(_heldBack, std::nullopt));
}

void PushController::handlePush(const QString& payload)
{
    trace("Push data: " + payload);
    if (_muted) {
        _heldBack = payload;
        return;
    }
    _heldBack.reset();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        trace("A push payload that is no JSON object is ignored");
        return;
    }
    _lastPayload = document.toVariant();
    std::optional<QString> action = textEntry(_lastPayload, "action");
    if (!action)
        action = textEntry(_lastPayload.toMap().value("data"), "action");
    if (action) {
        runAction(*action);
    } else {
        std::optional<QString> text = textEntry(_lastPayload.toMap().value("aps"), "alert");
        if (!text)
            text = textEntry(_lastPayload.toMap().value("notification"), "body");
        if (text)
            UserInterface::instance().showAlert({"dialog_title_push", *text, {}, false});
    }
    emit notification(_lastPayload);
}

void PushController::runAction(const QString& action)
{
    if (action == "update" || action == "reset" || action == "logout")
        UserInterface::instance().runAction(action);
    else if (action == "force_update")
        ResetController::instance()->reset(ResetMode::UpdateFiles);
    else if (action == "force_reset")
        ResetController::instance()->reset(ResetMode::ClearFiles);
    else if (action == "force_logout")
        User::logout();
    else if (action == "app_update")
        AppUpdateController::instance()->update(true);
}
