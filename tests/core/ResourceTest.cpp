/*
 * Checks how the resource registry answers lookups by key, language and type, and how its sliced
 * init cleans up files in the user's folder. The lookup tests use the plain init, whose records
 * can be read as soon as it returns. The file tests go through initSliced, which passes a
 * completion handler and then drains the store writer and the event loop until the clean-up has
 * reached the disk. They need User::init and Cache::init first, and they run several inits in a
 * row, because what gets deleted depends on the key-to-file map that the previous one stored under
 * KEY_RESOURCE_PATHS.
 */
#include "core/Resource.h"

#include "Edition.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/User.h"
#include "platform/amf/AmfDictionary.h"
#include "platform/store/StoreWriter.h"
#include "support/Test.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The tests pass "x" as the language of records that hold for every language.
QVariantMap record(const QString& key, const QString& lang, const QString& type, const QVariant& value)
{
    return {{"key", key}, {"lang", lang}, {"type", type}, {"value", value}};
}

// The file's name on disk is the hash and the extension joined by a dot, so fileRecord("gone",
// "old") stands for old.png.
QVariantMap fileRecord(const QString& key, const QString& hash, const QString& extension = "png")
{
    return record(
        key, "x", "file",
        QVariantMap{{"hash", hash}, {"extension", extension}, {"size", 10}, {"url", "filestorage/" + hash}});
}

void initSliced(const QVariantList& source)
{
    bool done = false;
    Resource::init(source, [&] { done = true; });
    ASSERT_SOON(done);
    // The clean-up waits for the writes before it, then queues its own.
    StoreWriter::instance()->flush();
    runPendingEvents();
    StoreWriter::instance()->flush();
}

} // namespace

TEST(Resource, LooksTextsUpInTheFirstLanguageThatHasRecordsWithoutFallingBackPerKey)
{
    Edition edition;
    edition.start();
    // An unknown key comes back as its own text, so a caller can tell a missing text by comparing
    // the two.
    EXPECT_EQ(Resource::string("dialog_button_ok"), "dialog_button_ok");
    Resource::init({record("ok", "en", "string", "OK"), record("only_en", "en", "string", "Only English"),
                    record("ok", "de", "string", "Gut"), record("ok", "de", "string", "Jawohl"),
                    QVariant("not an object"), QVariant::fromValue(nullptr)});
    // Six entries go in and four count: the plain text and the null are skipped, while both German
    // records of "ok" are kept although only the later one answers.
    EXPECT_EQ(Resource::resourcesLen(), 4);

    Environment::setOverriddenCapabilitiesLanguage("de");
    EXPECT_EQ(Resource::string("ok"), "Jawohl") << "The later record of a key wins";
    EXPECT_EQ(Resource::string("ok", QString("en")), "OK");
    EXPECT_EQ(Resource::string("ok", QString("fr")), "Jawohl")
        << "A language without records gives the current one";
    EXPECT_EQ(Resource::string("only_en"), "only_en") << "The current language has records but lacks the key";
    EXPECT_EQ(Resource::string("only_en", {}, QString("fallback")), "fallback");

    Environment::setOverriddenCapabilitiesLanguage("fr");
    EXPECT_EQ(Resource::string("ok"), "OK") << "Neither asked nor current: the edition's default language";
    EXPECT_EQ(Resource::string("A plain text"), "A plain text");
}

TEST(Resource, ReadsNumbersColoursSizesFormatsAndListsFromTheRecordsForEveryLanguage)
{
    Edition edition;
    edition.start();
    // "brand" appears as a color and as a format, and "langs" in two languages: type and language
    // are part of the lookup, so records with the same key do not replace each other.
    Resource::init({
        record("brand", "x", "color", "#F8AE00"),
        record("brand", "x", "format",
               QVariantMap{{"fontWeight", "BOLD"}, {"textAlign", "Center"}, {"color", "#102030"}}),
        record("sized", "x", "format",
               QVariantMap{{"fontSize", "20px"}, {"fontStyle", "Italic"}, {"textDecoration", 0}}),
        record("garbage", "x", "color", "no digits"),
        record("ratio", "x", "number", "12.5px"),
        record("gap", "x", "dimension", 30),
        record("langs", "en", "collection", QVariantList{"en", "de"}),
        record("langs", "x", "collection", "not a list"),
        fileRecord("AVATAR", "abc"),
    });
    EXPECT_EQ(Resource::color("brand"), 0xF8AE00u);
    // Missing and unreadable differ: no record gives white, while a record without digits gives 0,
    // which is black.
    EXPECT_EQ(Resource::color("missing"), 0xFFFFFFu);
    EXPECT_EQ(Resource::color("garbage"), 0u);
    EXPECT_DOUBLE_EQ(Resource::number("ratio"), 12.5);
    EXPECT_DOUBLE_EQ(Resource::number("missing"), 0);
    EXPECT_DOUBLE_EQ(Resource::dimension("gap"), 15) << "Desktops draw design pixels at half size";
    EXPECT_DOUBLE_EQ(Resource::dimension("missing"), 0);

    const auto brand = Resource::format("brand");
    ASSERT_TRUE(brand);
    EXPECT_TRUE(brand->bold());
    EXPECT_EQ(brand->align, "Center");
    EXPECT_EQ(brand->font, "KRVFont");
    EXPECT_EQ(brand->color, 0x102030u);
    // The record of "brand" has no fontSize, so the default of 20 applies and is halved to 10.
    EXPECT_DOUBLE_EQ(brand->size, 10) << "dip(20) on a desktop";
    const auto sized = Resource::format("sized");
    ASSERT_TRUE(sized);
    EXPECT_TRUE(sized->italic());
    // A textDecoration of 0 instead of a text reads as no underline.
    EXPECT_FALSE(sized->underline());
    EXPECT_EQ(sized->align, "left");
    EXPECT_EQ(Resource::format("missing"), std::nullopt);

    EXPECT_EQ(Resource::collection("langs", QString("en")), (QVariantList{"en", "de"}));
    // The record exists but its value is not a list, so there is no value, rather than an empty
    // list or a list of one.
    EXPECT_EQ(Resource::collection("langs", QString("x")), std::nullopt);
    const auto avatar = Resource::file("AVATAR");
    ASSERT_TRUE(avatar);
    // The relative url of the record, "filestorage/abc", is joined to the address of the edition's
    // server.
    EXPECT_EQ(avatar->url(), "http://login.example.localhost/filestorage/abc");
}

TEST(Resource, APhoneEnlargesGivenFontSizesByAFifteenthButNotTheDefault)
{
    Edition edition;
    edition.start(mobileFacts("Apple iOS", "iPhone OS 17", 6));
    Resource::init({record("sized", "x", "format", QVariantMap{{"fontSize", 20}}),
                    record("plain", "x", "format", QVariantMap{})});
    const double scale = Environment::dpiScale();
    // A given size of 20 counts as 23, which is 15 percent more, before the display scale is
    // applied; "plain" has no size and stays at the default of 20. Adding 0.5 before floor rounds
    // to whole pixels.
    EXPECT_DOUBLE_EQ(Resource::format("sized")->size, std::floor(23 * scale + 0.5));
    EXPECT_DOUBLE_EQ(Resource::format("plain")->size, std::floor(20 * scale + 0.5));
}

TEST(Resource, TheSlicedInitDeletesOnlyFilesThatNoCurrentKeyNamesAndNeverLeavesTheUserFolder)
{
    Edition edition;
    edition.start();
    User::init({{"username", "anna"}, {"password", "secret"}});
    Cache::init("anna");
    const QDir folder(Cache::userPath());
    for (const QString name : {"old.png", "kept.png", "moved.png", "shared.png"})
        writeFile(folder.filePath(name), "x");
    // Lies one level above the user folder, where the "../outside.png" added to the map below
    // would lead.
    writeFile(edition.storageFolder + "/outside.png", "x");
    writeFile(folder.filePath("content.dat"), "x");

    initSliced({fileRecord("gone", "old"), fileRecord("stays", "kept"), fileRecord("changes", "moved"),
                fileRecord("dropped", "shared")});
    EXPECT_EQ(Resource::fileNames().size(), 4);

    // The map of an earlier version may name anything; only plain names in the user folder are touched.
    AmfDictionary hostile = Cache::getObject(Cache::KEY_RESOURCE_PATHS)->value<AmfDictionary>();
    hostile.entries.append({QVariant("escape"), QVariant("../outside.png")});
    hostile.entries.append({QVariant("store"), QVariant("content.dat")});
    Cache::addObject(QVariant::fromValue(hostile), Cache::KEY_RESOURCE_PATHS);

    allowWarning("Refused");
    // Five records go in and three are mapped: "../../escape" would leave the folder, and
    // "users.dat" is the name of a store file. Of the earlier keys, "gone" has vanished and
    // old.png goes with it. "dropped" has vanished too, but its shared.png survives because
    // "now_shared" names it.
    initSliced({fileRecord("stays", "kept"), fileRecord("changes", "new"), fileRecord("now_shared", "shared"),
                fileRecord("bad", "../../escape"), fileRecord("store", "users", "dat")});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("old.png")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("kept.png")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("moved.png"))) << "A key that stays is the queue's affair";
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("shared.png"))) << "Another key names the file now";
    EXPECT_TRUE(QFileInfo::exists(edition.storageFolder + "/outside.png"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("content.dat")));

    const auto stored = Cache::getObject(Cache::KEY_RESOURCE_PATHS)->value<AmfDictionary>();
    EXPECT_EQ(stored.entries.size(), 3) << "Unsafe names get no entry";
    EXPECT_EQ(stored.value("changes"), QVariant("new.png"));

    // No key is left to name kept.png, so it goes, and the stored map becomes empty instead of
    // disappearing.
    initSliced({});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("kept.png")));
    EXPECT_TRUE(Cache::getObject(Cache::KEY_RESOURCE_PATHS)->value<AmfDictionary>().entries.isEmpty());
}

TEST(Resource, KeepsTheFilesOfTheStoredAnswerUntilTheNewAnswerIsStored)
{
    Edition edition;
    edition.start();
    User::init({{"username", "anna"}, {"password", "secret"}});
    Cache::init("anna");
    const QDir folder(Cache::userPath());
    writeFile(folder.filePath("old.png"), "x");
    initSliced({fileRecord("gone", "old")});

    // A folder in the place of the stored answer: its write fails, as on a full disk.
    folder.mkpath("content.dat");
    // addObject still returns true here. The failed write shows only later, when the clean-up
    // finds that the new answer never reached the disk.
    ASSERT_TRUE(Cache::addObject(QVariantMap{{"contents", QVariantList{1}}}, Cache::KEY_CONTENT));
    initSliced({fileRecord("new", "fresh")});
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("old.png"))) << "The stored answer still names it";
    // The entry has to stay in the map together with the file, since the map is what tells the
    // later init that old.png is left to delete.
    EXPECT_EQ(Cache::getObject(Cache::KEY_RESOURCE_PATHS)->value<AmfDictionary>().value("gone"),
              QVariant("old.png"));

    folder.rmdir("content.dat");
    ASSERT_TRUE(Cache::addObject(QVariantMap{{"contents", QVariantList{2}}}, Cache::KEY_CONTENT));
    // The same records as before, but this time the answer can be written, so the file that was
    // spared now goes.
    initSliced({fileRecord("new", "fresh")});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("old.png")));
}

TEST(Resource, ACancelledSlicedInitNeverCallsItsHandler)
{
    Edition edition;
    edition.start();
    QVariantList many;
    for (int i = 0; i < 2000; ++i)
        many.append(record(QString("k%1").arg(i), "en", "string", "v"));
    bool done = false;
    Resource::init(many, [&] { done = true; });
    // One turn of the event loop at a time, so that the build is caught after its first slices.
    for (int turn = 0; turn < 100 && Resource::resourcesLen() == 0; ++turn)
        runPendingEvents();
    // The cancel has to meet a build that has begun but not ended. This checks the first half, and
    // the comparison with 2000 at the end of the test checks the second.
    ASSERT_GT(Resource::resourcesLen(), 0);
    Resource::cancelInit();
    // Cancelling does not empty the registry: the records made so far stay, and their number is
    // the mark to compare with.
    const qsizetype made = Resource::resourcesLen();
    // Gives any slice that is still queued the chance to run, so that a cancel without effect
    // would raise the count or call the handler.
    for (int i = 0; i < 20; ++i)
        runPendingEvents();
    EXPECT_FALSE(done);
    EXPECT_EQ(Resource::resourcesLen(), made);
    EXPECT_LT(made, 2000);
}
