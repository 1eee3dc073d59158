#include "controllers/ContentController.h"

#include "controllers/TrackerController.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/ProgressWatcher.h"
#include "core/Resource.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "models/PlainValue.h"
#include "net/DownloadQueue.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace {

/// A stored item that goes to the server: a real node changed on the device.
bool isUnsynced(const QVariant& item)
{
    if (item.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap content = item.toMap();
    return !plain::truth(content.value("virtual")) && content.contains("synced")
           && !plain::truth(content.value("synced"));
}

QVariantMap answerOf(const QVariant& result)
{
    return result.toMap();
}

} // namespace

ContentController* ContentController::instance()
{
    static auto* controller = new ContentController;
    return controller;
}

ContentController::ContentController()
    : AController(QString(CACHE_KEY))
{
    cancelOnReset();
    // A long enough tracking queue goes to the server by itself from now on.
    TrackerController::instance();
}

void ContentController::login(const QString& username, const QString& password, bool fromCache)
{
    cancel();
    _username = username.toLower();
    _password = password;
    _startScreen.reset();
    // The queue of the user before goes back into that user's folder, and this user's comes out.
    Tracker::putAway();
    Cache::init(username);
    Tracker::loadStored();
    load(URL, structureFields(username, password), fromCache);
}

FormFields ContentController::structureFields(const QString& typedName, const QString& password)
{
    FormFields fields{{"username", typedName}, {"password", password}};
    const std::optional<QVariant> stored = Cache::getObject(Cache::KEY_CONTENT);
    const QVariant contents = stored ? getKeyValue(*stored, "contents") : QVariant();
    if (contents.typeId() == QMetaType::QVariantList) {
        QVariantList unsynced;
        for (const QVariant& item : contents.toList()) {
            if (isUnsynced(item))
                unsynced.append(item);
        }
        fields.set("contents",
                   QString::fromUtf8(
                       QJsonDocument(QJsonArray::fromVariantList(unsynced)).toJson(QJsonDocument::Compact)));
    }
    _tracks = Tracker::batch();
    if (_tracks)
        fields.set("tracks", QString::fromUtf8(_tracks->json));
    return fields;
}

void ContentController::cancel()
{
    stopWaitingForDownloads();
    _updateRecommended = false;
    ++_run;
    AController::cancel();
}

void ContentController::onProgress(qint64 received, std::optional<qint64> expected)
{
    ProgressWatcher::setProgress(ProgressWatcher::Phase::LoadJson, double(received),
                                 expected ? double(*expected) : std::nan(""));
    AController::onProgress(received, expected);
}

std::optional<AController::Refusal> ContentController::parse(const QVariant& result)
{
    const QVariantMap answer = answerOf(result);
    if (const std::optional<QString> error = nonEmptyText(result, "error"))
        return Refusal{error};
    const QVariant contents = answer.value("contents");
    if (contents.typeId() != QMetaType::QVariantList || contents.toList().isEmpty())
        return Refusal{"No contents defined"};
    if (answer.value("resources").typeId() != QMetaType::QVariantList)
        return Refusal{"No resources defined"};
    // Without the user's record there is nobody to sign in.
    if (answer.value("user").typeId() != QMetaType::QVariantMap)
        return Refusal{};
    return std::nullopt;
}

bool ContentController::matchesStoredUser() const
{
    const std::optional<QVariantList> records = User::loadUsers();
    if (!records)
        return false;
    return std::ranges::any_of(*records, [this](const QVariant& record) {
        const QVariantMap fields = record.toMap();
        return plain::text(fields.value("username")).value_or(QString()).toLower() == _username
               && plain::text(fields.value("password")) == _password;
    });
}

bool ContentController::onCompleteHandled()
{
    const bool local = isLastDataLocalData();
    if (local && !matchesStoredUser()) {
        trace("The stored library is not for these credentials");
        emit error(std::nullopt);
        return true;
    }
    const quint64 run = _run;
    const QVariantMap answer = answerOf(lastData());

    QVariantMap user = answer.value("user").toMap();
    user.insert("username", _username);
    user.insert("password", _password);
    User::init(user, local);
    if (User* active = User::activeUser()) {
        const double now = double(Clock::instance()->now());
        if (local) {
            _updateRecommended = std::isfinite(active->lastUpdateTime)
                                 && now - active->lastUpdateTime > TIME_BEFORE_UPDATE_RECOMMENDED;
        } else {
            active->lastUpdateTime = now;
            User::saveUsers();
        }
    }
    emit userInitialized();
    if (run != _run)
        return true;

    const QVariant startScreen =
        getKeyValue(answer.value("startscreen"), Environment::language().value_or(QString()));
    if (plain::truth(startScreen)
        && !(startScreen.typeId() == QMetaType::QVariantMap && startScreen.toMap().isEmpty())
        && !(startScreen.typeId() == QMetaType::QVariantList && startScreen.toList().isEmpty()))
        _startScreen = startScreen;

    Content::init(answer.value("contents").toList(), [this, run] { buildResources(run); });
    return true;
}

void ContentController::buildResources(quint64 run)
{
    if (run != _run)
        return;
    Resource::init(answerOf(lastData()).value("resources").toList(), [this, run] { startDownloads(run); });
}

void ContentController::startDownloads(quint64 run)
{
    if (run != _run)
        return;
    // Entries that went out with an answered request leave the queue; those of the stored copy stay.
    if (!isLastDataLocalData() && _tracks)
        Tracker::confirm(*_tracks);
    _tracks.reset();

    DownloadQueue* downloads = DownloadQueue::instance();
    stopWaitingForDownloads();
    _downloads = {
        connect(downloads, &DownloadQueue::insufficientSpace, this, &ContentController::onInsufficientSpace),
        connect(downloads, &DownloadQueue::preloadComplete, this,
                [this] {
                    stopWaitingForDownloads();
                    emit complete(lastData());
                }),
    };
    downloads->loadResources(Resource::resources(), Content::imgResKeys());
}

void ContentController::stopWaitingForDownloads()
{
    for (const QMetaObject::Connection& connection : std::exchange(_downloads, {}))
        disconnect(connection);
}

void ContentController::onInsufficientSpace(qint64 missingBytes)
{
    stopWaitingForDownloads();
    const QString megabytes = QLocale::system().toString(double(missingBytes) / 1000000, 'f', 2);
    UserInterface::instance().showAlert(
        {"dialog_title_insufficient_space", "dialog_description_insufficient_space", {megabytes}, true},
        [] { User::logout(); });
}
