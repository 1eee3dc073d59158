// The main-thread time of one change of a content (a favourite marked) in a large library, against the
// time of parsing the library's structure answer into plain values.

#include "core/Cache.h"
#include "core/Content.h"
#include "core/Environment.h"
#include "core/User.h"
#include "platform/device/DeviceProfile.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/StoreWriter.h"
#include "support/LargeLibrary.h"
#include "support/Measure.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    quietTraces();
    const QGuiApplication application(argc, argv);
    const QTemporaryDir storage;
    DeviceFacts facts;
    facts.desktopOs = true;
    facts.os = "Linux";
    facts.manufacturer = "Linux";
    facts.screenResolution = {1920, 1080};
    facts.stageSize = {1024, 768};
    facts.storageFolder = storage.path();
    facts.documentsFolder = storage.path();
    Runtime runtime(AppDescriptor{"com.kestrova", "1.0.0"}, KESTROVA_APP_FOLDER,
                    std::make_unique<DeviceProfile>(facts, DeviceServices{}));
    Environment::preInit();
    Environment::init();
    Cache::init();
    User::init({{"username", "anna.lind"}, {"password", "harbour-light"}, {"language", "en"}});
    Cache::init("anna.lind");

    const QByteArray text = largeLibraryAnswer();
    constexpr int runs = 9;
    const double floor = medianMilliseconds(runs, [&] {
        const QVariant parsed = QJsonDocument::fromJson(text).toVariant();
        if (!parsed.isValid())
            std::abort();
    });

    // As an accepted login leaves it: the answer stored, the tree built from its contents.
    const QVariantMap answer = QJsonDocument::fromJson(text).toVariant().toMap();
    Cache::addObject(answer, Cache::KEY_CONTENT);
    Content::init(answer.value("contents").toList());
    StoreWriter::instance()->flush();
    QCoreApplication::processEvents();

    int run = 0;
    const double ours = medianMilliseconds(
        runs,
        [&] {
            const ContentPtr content = Content::contents().at(Content::contents().size() / 2 + run++);
            content->setFavorite(!content->favorite());
            if (!Content::update(content))
                std::abort();
        },
        [] {
            // The write ends before the next change, outside the measured time.
            StoreWriter::instance()->flush();
            QCoreApplication::processEvents();
        });
    report("favourite", ours, floor);
    return 0;
}
