/*
 * Lays a large library out on disk as if a user had signed in before, then signs that user in and
 * out again on demand. The constructor starts the services, and preparing fills the cache, the
 * resource map and the files, then logs out. After that, login and reset are meant to alternate,
 * each login starting from the stored state. Work that finishes later is waited for by running the
 * event loop, and queued writes are flushed at the end of preparing, resetting and destruction.
 * Any unexpected result aborts the process, so no figure comes from a broken run.
 */
#include "LoginBench.h"

#include "controllers/ContentController.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/FileRecord.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "core/User.h"
#include "net/DownloadQueue.h"
#include "platform/device/DeviceProfile.h"
#include "platform/store/SecretStore.h"
#include "platform/store/StoreWriter.h"
#include "support/LargeLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>

#include <cstdlib>

namespace {

constexpr auto NAME = "anna.lind";
constexpr auto PASSWORD = "harbour-light";

// Tests the condition before sleeping, so one that already holds returns at once. Each pass sleeps
// until an event arrives and there is no time limit, so the change must come with an event.
void waitFor(const std::function<bool()>& condition)
{
    QEventLoop loop;
    while (!condition())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

StoredLibrary::StoredLibrary(const QString& folder, bool prepare)
    : _folder(folder)
{
    DeviceFacts facts;
    facts.desktopOs = true;
    facts.os = "Linux";
    facts.manufacturer = "Linux";
    facts.screenResolution = {1920, 1080};
    facts.stageSize = {1024, 768};
    facts.storageFolder = QDir(folder).filePath("device");
    facts.documentsFolder = facts.storageFolder;
    QDir().mkpath(facts.storageFolder);
    _runtime = std::make_unique<Runtime>(AppDescriptor{"com.kestrova", "1.0.0"}, KESTROVA_APP_FOLDER,
                                         std::make_unique<DeviceProfile>(facts, DeviceServices{}));
    Environment::preInit();
    Environment::init();
    // The secret store may still be opening after init; any other state ends the wait.
    waitFor([] { return Environment::secrets()->state() != SecretStore::State::Opening; });
    Cache::init();
    if (prepare)
        this->prepare();
}

// Needs a folder that was prepared, by this process or an earlier one.
QByteArray StoredLibrary::answer() const
{
    QFile file(QDir(_folder).filePath("answer.json"));
    if (!file.open(QFile::ReadOnly))
        std::abort();
    return file.readAll();
}

void StoredLibrary::prepare()
{
    const QByteArray text = largeLibraryAnswer();
    QFile file(QDir(_folder).filePath("answer.json"));
    if (!file.open(QFile::WriteOnly) || file.write(text) != text.size())
        std::abort();
    const QVariantMap parsed = QJsonDocument::fromJson(text).toVariant().toMap();
    Cache::init(NAME);
    QVariantMap user = parsed.value("user").toMap();
    // The map is a copy, so the password goes to the user only and not into the answer stored
    // below.
    user.insert("password", PASSWORD);
    User::init(user);
    Cache::addObject(parsed, Cache::KEY_CONTENT);
    // Has to come before the loop, which walks the resources created here.
    Resource::init(parsed.value("resources").toList());
    ResourceMap& map = Cache::editResourceMap();
    const QByteArray bytes(2048, 'x');
    for (const Resource& resource : Resource::resources()) {
        const std::optional<FileRecord> record = FileRecord::from(resource);
        // Resources that yield no file record or no file name need no file on disk.
        if (!record || !record->fileName())
            continue;
        QFile cached(QDir(Cache::userPath()).filePath(*record->fileName()));
        if (!cached.open(QFile::WriteOnly) || cached.write(bytes) != bytes.size())
            std::abort();
        // Entered only after its file was written, so the map names no file that is absent.
        map.insert(*record);
    }
    if (!Cache::storeResourceMap())
        std::abort();
    // Leaves no user signed in, so that the first login starts from the stored copy.
    User::logout();
    StoreWriter::instance()->flush();
    QCoreApplication::processEvents();
}

StoredLibrary::~StoredLibrary()
{
    // Runs before the members are destroyed, so the runtime still exists while the last writes
    // end.
    StoreWriter::instance()->flush();
}

void StoredLibrary::login()
{
    ContentController* controller = ContentController::instance();
    bool completed = false;
    bool failed = false;
    // Both handlers set locals by reference, so they must be disconnected before this function
    // returns. Connecting before the call also catches a signal sent during it.
    const QMetaObject::Connection complete =
        QObject::connect(controller, &AController::complete, [&] { completed = true; });
    const QMetaObject::Connection error =
        QObject::connect(controller, &AController::error, [&] { failed = true; });
    controller->login(NAME, PASSWORD, true);
    waitFor([&] { return completed || failed; });
    QObject::disconnect(complete);
    QObject::disconnect(error);
    // The whole library is there, and nothing was left to download.
    if (failed || Content::contentsLen() < 20000 || Resource::resourcesLen() < 60000
        || !DownloadQueue::instance()->queued().isEmpty() || !User::activeUser())
        std::abort();
}

void StoredLibrary::reset()
{
    ResetController::instance()->reset();
    // Ends the writes still queued from the login and the reset, so that they do not run into the
    // next login.
    StoreWriter::instance()->flush();
    QCoreApplication::processEvents();
}
