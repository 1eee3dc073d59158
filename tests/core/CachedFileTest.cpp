/*
 * Follows a resource key through the user's ResourceMap to a file in the user folder, and from
 * there to a path, an address, bytes or text. The map says what should be on disk, the folder what
 * really is, and Resource knows the server's records; the answers depend on which of the three
 * know the key. The map is kept in memory by Cache, written by storeResourceMap and read again by
 * Cache::init.
 */
#include "Edition.h"
#include "core/Cache.h"
#include "core/Resource.h"
#include "core/User.h"
#include "platform/store/StoreWriter.h"
#include "support/Test.h"

#include <QDir>
#include <QFile>

namespace {

// The language defaults to "x", the one that lookups by key read. The hash serves as the file's
// base name both in the url and on disk.
QVariantMap fileRecord(const QString& key, const QString& hash, const QString& lang = "x")
{
    return {{"key", key},
            {"lang", lang},
            {"type", "file"},
            {"value", QVariantMap{{"hash", hash},
                                  {"extension", "html"},
                                  {"size", 5},
                                  {"type", "html"},
                                  {"url", "filestorage/slides/" + hash + ".html"}}}};
}

/// A signed-in user whose map lists the records, and whose folder holds the files named.
struct CachedFiles
{
    CachedFiles()
        : edition("com.kestrova", "kestrova", {{"baseDomain", "example.localhost"}, {"defaultLang", "en"}})
    {
        // The order matters: the edition sets up the storage folder that Cache::init then uses for
        // the user's own.
        edition.start();
        User::init({{"username", "anna"}, {"password", "secret"}});
        Cache::init("anna");
    }

    // Passing nullopt for the bytes lists a record without creating its file, which stands for a
    // file deleted later. Empty bytes would create an empty file.
    void list(const QVariantMap& record, const std::optional<QByteArray>& bytes)
    {
        Cache::editResourceMap().insert(*FileRecord::create(record));
        if (bytes)
            writeFile(QDir(Cache::userPath()).filePath(record["value"].toMap()["hash"].toString() + ".html"),
                      *bytes);
    }

    Edition edition;
};

} // namespace

TEST(CachedFile, GivesTheListedFileAsPathAddressNameBytesOrText)
{
    CachedFiles cache;
    cache.list(fileRecord("SLIDE", "a1b2"), "Grüße");
    const QString path = QDir(Cache::userPath()).filePath("a1b2.html");
    EXPECT_EQ(Cache::getFileByResKey("SLIDE"), path);
    EXPECT_EQ(Cache::getFileUrlByResKey("SLIDE"), QUrl::fromLocalFile(path).toString());
    EXPECT_EQ(Cache::getFileUrlByResKey("SLIDE", {.nativePath = true}), QDir::toNativeSeparators(path));
    EXPECT_EQ(Cache::getFileUrlByResKey("SLIDE", {.nativePath = true, .excludePath = true}), "a1b2.html");
    // The binary form gives the file's bytes, here UTF-8, while the data form below decodes them
    // to text.
    EXPECT_EQ(Cache::getFileBinaryByResKey("SLIDE"), QString("Grüße").toUtf8());
    EXPECT_EQ(Cache::getFileDataByResKey("SLIDE"), "Grüße");
}

TEST(CachedFile, AnswersForAKeyThatIsNotListedOrWhoseFileIsGone)
{
    CachedFiles cache;
    // Both records are known from the server, but LISTED also enters the map below. This separates
    // "listed without a file" from "not listed at all".
    Resource::init({fileRecord("LISTED", "c3d4"), fileRecord("REMOTE", "e5f6")});
    cache.list(fileRecord("LISTED", "c3d4"), std::nullopt);
    cache.list(fileRecord("GERMAN", "g7h8", "de"), "Hallo");
    cache.list(fileRecord("FALLBACK", "i9j0"), "fallback");

    // Listed, but its file was deleted: no address at all, unless another key stands in.
    EXPECT_EQ(Cache::getFileByResKey("LISTED"), std::nullopt);
    EXPECT_EQ(Cache::getFileUrlByResKey("LISTED"), std::nullopt);
    EXPECT_EQ(Cache::getFileBinaryByResKey("LISTED"), std::nullopt);
    // The fallback key is resolved with the same options, so excludePath reduces its address to
    // the bare file name as well.
    EXPECT_EQ(Cache::getFileUrlByResKey("LISTED", {.excludePath = true, .fallbackResKey = "FALLBACK"}),
              "i9j0.html");

    // Not listed: the server's address, with the relative url as it stands.
    EXPECT_EQ(Cache::getFileUrlByResKey("REMOTE"),
              "http://login.example.localhost/filestorage/slides/e5f6.html");
    // With the server's address ruled out, an unlisted key has no answer left, unless a fallback
    // key is given as in the next call.
    EXPECT_EQ(Cache::getFileUrlByResKey("REMOTE", {.fallbackToUrl = false}), std::nullopt);
    EXPECT_EQ(Cache::getFileUrlByResKey(
                  "REMOTE", {.fallbackToUrl = false, .excludePath = true, .fallbackResKey = "FALLBACK"}),
              "i9j0.html");
    // Neither the map nor the server's records know this key, so there is no url to build an
    // address from.
    EXPECT_EQ(Cache::getFileUrlByResKey("UNKNOWN"), std::nullopt);
    // Only the entries of language "x" are looked at.
    EXPECT_EQ(Cache::getFileByResKey("GERMAN"), std::nullopt);
    EXPECT_EQ(Cache::getFileDataByResKey("GERMAN"), std::nullopt);

    // Without a map every key is unlisted.
    Cache::setResourceMap(std::nullopt);
    EXPECT_EQ(Cache::getFileByResKey("FALLBACK"), std::nullopt);
    // The same key gave no address while it was listed. Without the map it counts as unlisted and
    // gets the server's address.
    EXPECT_EQ(Cache::getFileUrlByResKey("LISTED"),
              "http://login.example.localhost/filestorage/slides/c3d4.html");
}

TEST(CachedFile, TheStoredMapComesBackAsItWasAndAnyOtherStoredValueAsAnEmptyMap)
{
    CachedFiles cache;
    cache.list(fileRecord("SLIDE", "a1b2"), "slide");
    cache.list(fileRecord("GERMAN", "g7h8", "de"), "Hallo");
    // A copy, because Cache::init below replaces the map that the cache holds.
    const ResourceMap map = *Cache::resourceMap();
    ASSERT_TRUE(Cache::storeResourceMap());
    StoreWriter::instance()->flush();
    // Initialising the same user again drops the map in memory and reads the stored one, in both
    // languages.
    Cache::init("anna");
    EXPECT_EQ(Cache::resourceMap(), map);
    EXPECT_EQ(Cache::resourceMap()->size(), 2);

    // Besides values of the wrong type, the last case holds a valid record under "OTHER" whose own
    // key is "SLIDE"; such a mismatch is dropped too.
    for (const QVariant& stored :
         {QVariant("text"), QVariant(QVariantList{1, 2}),
          QVariant(QVariantMap{{"x", QVariantMap{{"SLIDE", "not a record"}}}}),
          QVariant(QVariantMap{{"x", QVariantMap{{"OTHER", fileRecord("SLIDE", "a1b2")}}}})}) {
        // No flush is needed here, since Cache::init can read a value whose write is still
        // pending.
        ASSERT_TRUE(Cache::addObject(stored, Cache::KEY_RESOURCES));
        Cache::init("anna");
        EXPECT_EQ(Cache::resourceMap()->size(), 0) << stored.typeName();
        EXPECT_EQ(Cache::getFileByResKey("SLIDE"), std::nullopt);
    }
}

TEST(FileRecord, NumbersBeyondTheirRangeFromADamagedStoreStayWithinIt)
{
    // Converting a double that does not fit to an integer is undefined in C++, so 1e20 and 1e30
    // must be limited first. The rating ends at INT_MAX and the size stays a large positive number
    // instead of turning negative.
    const auto record = FileRecord::create(QVariantMap{
        {"key", "big"},
        {"type", "file"},
        {"downloadPriorityRating", 1e20},
        {"value", QVariantMap{{"hash", "h"}, {"extension", "png"}, {"size", 1e30}}},
    });
    ASSERT_TRUE(record);
    EXPECT_EQ(record->downloadPriorityRating, INT_MAX);
    EXPECT_GT(record->size(), qint64(1) << 60);
}
