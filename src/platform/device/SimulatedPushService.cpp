/*
 * Plays a push service whose authorisation and registration answers are queued on the clock and
 * worked out when they fall due. Registration needs a matching setUp and a granted authorisation;
 * its success stores the token, without which deliver refuses payloads.
 */
#include "platform/device/SimulatedPushService.h"

#include "platform/Clock.h"

#include <QCryptographicHash>

SimulatedPushService::SimulatedPushService(PushProvider provider, PushAuthorisation authorisation,
                                           const QString& seed, QObject* parent)
    : PushService(parent)
    , _provider(provider)
    , _seed(seed)
    , _authorisation(authorisation)
{}

void SimulatedPushService::setUp(PushProvider provider, const QString& senderId)
{
    _setUpFor = provider;
    _senderId = senderId;
}

void SimulatedPushService::requestAuthorisation()
{
    answerLater([this] {
        // The question is settled once: later requests repeat the first answer, whatever
        // setUserAnswer says by then.
        if (_authorisation == PushAuthorisation::Undetermined)
            _authorisation = _userAllows ? PushAuthorisation::Authorised : PushAuthorisation::Denied;
        emit authorisationAnswered(_authorisation);
    });
}

void SimulatedPushService::registerDevice()
{
    // The state is read when the answer falls due, so a setUp made after this call but before then
    // still counts. The first obstacle found gives the reason.
    answerLater([this] {
        QString reason;
        if (!_setUpFor)
            reason = "The push service is not set up";
        else if (*_setUpFor != _provider)
            reason = "This device has no such push service";
        else if (_provider == PushProvider::Gcm && _senderId.isEmpty())
            reason = "No sender id";
        else if (_authorisation != PushAuthorisation::Authorised)
            reason = "Push notifications are not allowed";
        else if (_nextFailure)
            reason = *std::exchange(_nextFailure, std::nullopt);
        // An arranged failure is used up only when the checks before it pass, and for one attempt.
        // A token from an earlier registration survives a failure.
        if (!reason.isEmpty()) {
            emit registrationFailed(reason);
            return;
        }
        // The hex form of a SHA-256 hash, so 64 characters whatever the seed's length.
        _token =
            QString::fromLatin1(QCryptographicHash::hash(_seed.toUtf8(), QCryptographicHash::Sha256).toHex());
        emit registered(*_token);
    });
}

bool SimulatedPushService::deliver(const QString& payload)
{
    if (!_token)
        return false;
    _delivered.append(payload);
    emit payloadArrived(payload);
    return true;
}

void SimulatedPushService::answerLater(std::function<void()> answer)
{
    Clock::instance()->callLater(0ms, this, std::move(answer));
}
