#include "Login.h"
#include "Mutator.h"
#include "core/Cache.h"
#include "core/Content.h"
#include "core/Tracker.h"
#include "core/User.h"
#include "platform/amf/Amf3.h"
#include "platform/store/StoreWriter.h"
#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

/// The store files that a login leaves, by path, as the app wrote them.
using Files = QMap<QString, QByteArray>;

Files storeFiles()
{
    StoreWriter::instance()->flush();
    Files files;
    for (const QString& folder : {Cache::root(), Cache::userPath()}) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.dat"}, QDir::Files))
            files.insert(file.filePath(), readFile(file.filePath()));
    }
    return files;
}

/// Puts every store file back as it was, and takes away any that the round added.
void restore(const Files& files)
{
    StoreWriter::instance()->flush();
    for (const QString& folder : {Cache::root(), Cache::userPath()}) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.dat"}, QDir::Files)) {
            if (!files.contains(file.filePath()))
                QFile::remove(file.filePath());
        }
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeFile(file.key(), file.value());
}

/// A value of the file changed, written again as valid AMF3: damage that the readers of the values
/// must take, not the decoder. A dictionary's entries are changed as a list of key and value pairs.
QByteArray mutateValue(Mutator& mutator, const QByteArray& bytes)
{
    const QVariant value = Amf3::read(bytes).value;
    QVariant changed;
    if (value.metaType() == QMetaType::fromType<AmfDictionary>()) {
        QJsonArray pairs;
        for (const auto& [key, entry] : value.value<AmfDictionary>().entries)
            pairs.append(QJsonArray{QJsonValue::fromVariant(key), QJsonValue::fromVariant(entry)});
        AmfDictionary dictionary;
        for (const QJsonValue pair : mutator.mutateJson(pairs).toArray())
            dictionary.entries.append({pair[0].toVariant(), pair[1].toVariant()});
        changed = QVariant::fromValue(dictionary);
    } else {
        changed = mutator.mutateJson(QJsonValue::fromVariant(value)).toVariant();
    }
    const Amf3::WriteResult written = Amf3::write(changed);
    return written.ok() ? written.bytes : mutator.mutate(bytes);
}

/// Edits that the format's own structure makes dangerous, put in at a random place: containers nested
/// far deeper than any file holds, a reference back to a value that is being read, and a length of
/// about 2^28.
QByteArray mutateStructure(Mutator& mutator, QByteArray bytes)
{
    const int at = mutator.below(int(bytes.size()) + 1);
    switch (mutator.below(3)) {
    case 0:
        bytes.insert(at, QByteArray("\x09\x03\x01").repeated(200 + mutator.below(100000)));
        break;
    case 1:
        bytes.insert(at, mutator.chance(50) ? QByteArray("\x09\x00", 2) : QByteArray("\x0a\x00", 2));
        break;
    default:
        bytes.insert(at, QByteArray(mutator.chance(50) ? "\x06" : "\x09") + "\xff\xff\xff\xff");
    }
    return bytes;
}

} // namespace

TEST(StoreFileMutation, DamagedStoreFilesReadBackAsNothingOrAsValuesThatTheNextStartCopesWith)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    Session session(server.baseDomain());
    ASSERT_EQ(loginWithin(session.ui, ANNA, ANNA_PASSWORD, false, 60s), LoginEnd::Complete);
    ASSERT_TRUE(downloadsEnd());
    const qsizetype libraryContents = Content::contents().size();
    Tracker::track(Tracker::Event::View, "pdf_breeze_sheet");
    Tracker::save();
    Files valid = storeFiles();
    for (const char* name : {"users", "content", "resources", "reskeytopathmap", "tracking"})
        ASSERT_TRUE(std::ranges::any_of(valid.keys(), [&](const QString& path) {
            return path.endsWith(QString("/%1.dat").arg(name));
        })) << name;

    forEachRound(16, 300, [&](Mutator& mutator, int) {
        restore(valid);
        const QString path = valid.keys().at(mutator.below(int(valid.size())));
        const QByteArray& original = valid[path];
        const int kind = mutator.below(3);
        const QByteArray damaged = kind == 0   ? mutator.mutate(original)
                                   : kind == 1 ? mutateValue(mutator, original)
                                               : mutateStructure(mutator, original);
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        writeFile(path, damaged);

        // The next start reads them all: the users, the downloaded files' map, the tracking queue, and the
        // library's stored copy at a login without the network.
        QElapsedTimer timer;
        timer.start();
        Cache::init(ANNA);
        User::loadUsers();
        Tracker::putAway();
        Tracker::loadStored();
        const LoginEnd end = loginWithin(session.ui, ANNA, ANNA_PASSWORD, true, 30s);
        ASSERT_NE(end, LoginEnd::None) << "The login hung on a damaged file";
        EXPECT_LT(timer.elapsed(), 30000);
        ASSERT_TRUE(downloadsEnd());

        // The files as they were: the next login works, from them or, after a reset, from the server.
        if (end == LoginEnd::Reset || end == LoginEnd::Alert) {
            ASSERT_EQ(loginWithin(session.ui, ANNA, ANNA_PASSWORD, false, 60s), LoginEnd::Complete);
            ASSERT_TRUE(downloadsEnd());
            Tracker::track(Tracker::Event::View, "pdf_breeze_sheet");
            Tracker::save();
            valid = storeFiles();
        } else {
            restore(valid);
            Cache::init(ANNA);
            ASSERT_EQ(loginWithin(session.ui, ANNA, ANNA_PASSWORD, true, 30s), LoginEnd::Complete);
            ASSERT_TRUE(downloadsEnd());
        }
        EXPECT_EQ(Content::contents().size(), libraryContents);
    });
}
