/*
 * Turns keychain reads and writes into QtKeychain jobs whose outcome reaches the caller through a
 * callback. A request first passes through `whenServiceKnown`, which settles one question for the
 * object's whole life: whether the session bus has a keychain service. Requests that come while
 * the bus is being asked wait in `_waiting` and run in order once the reply is in. Jobs and bus
 * watchers hang on `_context`, so once it goes they give no more answers.
 */
#include "platform/store/SystemKeychain.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <qt6keychain/keychain.h>

namespace {

// The bus names of the keychain services that QtKeychain speaks to.
const QStringList serviceNames{"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6",
                               "org.kde.kwalletd"};

Keychain::Status statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return Keychain::Status::Ok;
    case QKeychain::EntryNotFound:
        return Keychain::Status::NotFound;
    // Both give the status that a failed bus check gives, so the caller sees one outcome for
    // either.
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Keychain::Status::NoService;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return Keychain::Status::Denied;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return Keychain::Status::Failed;
}

} // namespace

SystemKeychain::SystemKeychain(const QString& service)
    : _service(service)
{}

void SystemKeychain::read(const QString& name, Answer answer)
{
    // If the bus is already known to have no service, or there is no bus, `answer` runs before
    // this method returns.
    whenServiceKnown([this, name, answer = std::move(answer)](bool hasService) {
        if (!hasService)
            return answer(Status::NoService, {});
        auto* job = new QKeychain::ReadPasswordJob(_service, &_context);
        job->setKey(name);
        QObject::connect(job, &QKeychain::Job::finished, &_context,
                         [answer, job] { answer(statusOf(job->error()), job->binaryData()); });
        job->start();
    });
}

void SystemKeychain::write(const QString& name, const QByteArray& data, Answer answer)
{
    whenServiceKnown([this, name, data, answer = std::move(answer)](bool hasService) {
        if (!hasService)
            return answer(Status::NoService, {});
        auto* job = new QKeychain::WritePasswordJob(_service, &_context);
        job->setKey(name);
        job->setBinaryData(data);
        // A write passes empty data to `answer` whatever happens; the status tells the outcome.
        QObject::connect(job, &QKeychain::Job::finished, &_context,
                         [answer, job] { answer(statusOf(job->error()), {}); });
        job->start();
    });
}

void SystemKeychain::whenServiceKnown(std::function<void(bool)> then)
{
    if (_hasService)
        return then(*_hasService);
    // The first request in the queue starts the question to the bus; later ones only wait for its
    // reply.
    _waiting.push_back(std::move(then));
    if (_waiting.size() > 1)
        return;

    const auto settle = [this](bool hasService) {
        // Set before the queue is emptied: a callback that asks for another read or write then
        // gets its answer straight away instead of joining the queue again.
        _hasService = hasService;
        for (const auto& waiting : std::exchange(_waiting, {}))
            waiting(hasService);
    };
    if (!QDBusConnection::sessionBus().isConnected())
        return settle(false);
    // A service that runs, else one that the bus would start when asked.
    listNames("ListNames", [this, settle](const QStringList& running) {
        const auto isKeychain = [](const QString& name) { return serviceNames.contains(name); };
        if (std::ranges::any_of(running, isKeychain))
            return settle(true);
        listNames("ListActivatableNames", [settle, isKeychain](const QStringList& startable) {
            settle(std::ranges::any_of(startable, isKeychain));
        });
    });
}

void SystemKeychain::listNames(const QString& method, std::function<void(const QStringList&)> then)
{
    const QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                             "org.freedesktop.DBus", method);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), &_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &_context,
                     [watcher, then = std::move(then)] {
                         watcher->deleteLater();
                         const QDBusPendingReply<QStringList> reply = *watcher;
                         // An error counts as an empty list. If `ListNames` fails, the startable
                         // names are still asked for; if that fails too, the result is no service.
                         then(reply.isError() ? QStringList() : reply.value());
                     });
}
