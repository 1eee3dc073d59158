/*
 * Runs a SecretStore through starts, restarts and failures, and checks what it answers and what
 * lies on disk. The keychain is either the system's or a TestKeychain, whose entries the test
 * holds through a shared pointer and can spoil between two starts. Opening is asynchronous, so the
 * fixture waits for the store to leave the Opening state. Files are written through the shared
 * StoreWriter, which has to be flushed before a test reads or damages one. A restart is a new
 * store on the same folder and, where a TestKeychain is used, the same entries.
 */
#include "platform/store/SecretStore.h"

#include "platform/store/StoreWriter.h"
#include "support/Test.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using testing::ElementsAre;
using Status = Keychain::Status;
using State = SecretStore::State;
using Problem = SecretStore::Problem;

namespace {

/// A keychain whose entries outlive the stores that use it, as the system's do across a restart. It
/// answers on a later turn of the event loop, as the system's does.
class TestKeychain : public Keychain
{
public:
    struct Entries
    {
        QMap<QString, QByteArray> values;
        /// When set, every request gets this answer.
        std::optional<Status> refusal;
        /// Requests wait until `answerHeld`.
        bool silent = false;
    };

    explicit TestKeychain(std::shared_ptr<Entries> entries)
        : _entries(std::move(entries))
    {}

    // The lambda copies name and answer because it runs after this call has returned. It looks at
    // the entries when it runs, so a held request sees values and refusals as they are at the time
    // of the answer.
    void read(const QString& name, Answer answer) override
    {
        respond([this, name, answer] {
            if (_entries->refusal)
                return answer(*_entries->refusal, {});
            // An entry that is absent answers NotFound, while one that holds no bytes would answer
            // Ok.
            if (!_entries->values.contains(name))
                return answer(Status::NotFound, {});
            answer(Status::Ok, _entries->values.value(name));
        });
    }

    void write(const QString& name, const QByteArray& data, Answer answer) override
    {
        respond([this, name, data, answer] {
            // A refused write leaves the entries as they were.
            if (_entries->refusal)
                return answer(*_entries->refusal, {});
            _entries->values.insert(name, data);
            answer(Status::Ok, {});
        });
    }

    void answerHeld()
    {
        // The list is emptied before the first request runs, so a request that leads to another
        // held one adds to a fresh list, not to the one being walked, and a second call answers
        // nothing twice.
        for (const auto& request : std::exchange(_held, {}))
            request();
    }

private:
    // Whether to hold a request is decided when it is made: turning `silent` off later does not
    // release those already held, which is what `answerHeld` is for.
    void respond(const std::function<void()>& request)
    {
        if (_entries->silent)
            _held.push_back(request);
        else
            QMetaObject::invokeMethod(&_context, request, Qt::QueuedConnection);
    }

    std::shared_ptr<Entries> _entries;
    std::vector<std::function<void()>> _held;
    // Target of the queued calls. As the last member it is destroyed first, and Qt drops the calls
    // still queued for it, so none of them runs with a dangling `this`.
    QObject _context;
};

// The permission bits alone: a regular file's 0100600 masked with 0777 gives 0600. If stat fails,
// the expectation reports the path and the zeroed struct gives 0.
int modeOf(const QString& path)
{
    struct stat status = {};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return int(status.st_mode & 0777);
}

class SecretStoreTest : public testing::Test
{
protected:
    /// Opens the store in `folder` as a start of the app does, and waits while it opens.
    std::unique_ptr<SecretStore> start(const std::shared_ptr<TestKeychain::Entries>& entries)
    {
        auto store = std::make_unique<SecretStore>(folder, std::make_unique<TestKeychain>(entries));
        store->open();
        EXPECT_TRUE(waitUntil([&] { return store->state() != State::Opening; }));
        return store;
    }

    // Like `start`, but with the keychain that the system offers. The tests that use it look for
    // the key in a file, so they count on it not being kept in a keychain.
    std::unique_ptr<SecretStore> startWithSystemKeychain()
    {
        auto store = SecretStore::withSystemKeychain(folder, "kestrova-tests");
        store->open();
        EXPECT_TRUE(waitUntil([&] { return store->state() != State::Opening; }));
        return store;
    }

    // Flushes the pending writes first, as the file could otherwise still have its earlier
    // contents. Some tests call it for the flush alone, before they start the next store.
    QByteArray storeFile()
    {
        StoreWriter::instance()->flush();
        return readFile(QDir(folder).filePath(SecretStore::FILE_NAME));
    }

    // Tests that walk through several cases give it a new path for each, so that no case finds the
    // files of another.
    QString folder = scratchPath("data");
    std::shared_ptr<TestKeychain::Entries> keychain = std::make_shared<TestKeychain::Entries>();
};

// Has letters outside ASCII, so a detour through another encoding would change its bytes.
const QByteArray password = "pässwörd & 1234";

} // namespace

TEST_F(SecretStoreTest, WithoutAKeychainTheKeyLiesInAnOwnerOnlyFileAndTheItemsLastAcrossARestart)
{
    auto store = startWithSystemKeychain();
    ASSERT_EQ(store->state(), State::Ready);
    EXPECT_TRUE(store->setItem("krvuuid", "d41d8cd98f00b204"));
    EXPECT_TRUE(store->setItem("anna", password));
    const QByteArray sealed = storeFile();

    EXPECT_EQ(modeOf(store->keyFilePath()), 0600);
    EXPECT_EQ(modeOf(store->filePath()), 0600);
    EXPECT_FALSE(sealed.contains(password));
    EXPECT_FALSE(sealed.contains("d41d8cd98f00b204"));
    EXPECT_FALSE(sealed.contains(readFile(store->keyFilePath())));
    // The same items again, under a fresh nonce.
    store->setItem("anna", password);
    EXPECT_NE(storeFile(), sealed);

    // The new store opens before the assignment destroys the old one, so it depends on the file
    // that was flushed above, not on anything the old one does at its end.
    store = startWithSystemKeychain();
    ASSERT_EQ(store->state(), State::Ready);
    EXPECT_EQ(store->item("anna"), password);
    EXPECT_EQ(store->item("krvuuid"), "d41d8cd98f00b204");
    EXPECT_EQ(store->item("bert"), std::nullopt);
    // The names come sorted: "krvuuid" was stored first and is listed last.
    EXPECT_THAT(store->names(), ElementsAre("anna", "krvuuid"));
    // The password must not reach the trace either.
    for (const QString& line : tracedLines())
        EXPECT_FALSE(line.contains(QString::fromUtf8(password))) << line.toStdString();
}

TEST_F(SecretStoreTest, WithAKeychainTheKeyLiesThereAloneAndTheItemsLastAcrossARestart)
{
    auto store = start(keychain);
    ASSERT_EQ(store->state(), State::Ready);
    store->setItem("anna", password);
    // Flushes, so that the next store finds the item on disk.
    storeFile();
    store = start(keychain);

    EXPECT_EQ(store->state(), State::Ready);
    EXPECT_EQ(store->item("anna"), password);
    EXPECT_FALSE(QFileInfo::exists(store->keyFilePath()));
}

TEST_F(SecretStoreTest, AKeychainThatRefusesOrLostTheKeyLeavesTheStoredSecretsByteForByte)
{
    // With the clock frozen, the keychain's timeout passes when the test advances the clock, not
    // by itself.
    Clock::instance()->freeze();
    struct Case
    {
        const char* name;
        std::function<void(TestKeychain::Entries&)> spoil;
        Problem problem;
    };
    // Two kinds of refusal count as KeychainRefused, which can pass. A keychain that is gone
    // counts as KeyLost, just like one that answers without having the key, since the stored
    // secrets show that there was one.
    const QList<Case> cases{
        {"locked", [](auto& entries) { entries.refusal = Status::Denied; }, Problem::KeychainRefused},
        {"failing", [](auto& entries) { entries.refusal = Status::Failed; }, Problem::KeychainRefused},
        {"silent", [](auto& entries) { entries.silent = true; }, Problem::KeychainSilent},
        {"without the key", [](auto& entries) { entries.values.clear(); }, Problem::KeyLost},
        {"gone", [](auto& entries) { entries.refusal = Status::NoService; }, Problem::KeyLost},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        folder = scratchPath(test.name);
        const auto entries = std::make_shared<TestKeychain::Entries>();
        start(entries)->setItem("anna", password);
        const QByteArray sealed = storeFile();
        // The spoilt copy stays behind as a snapshot, to be compared with the entries once the
        // store has tried to open.
        TestKeychain::Entries spoilt = *entries;
        test.spoil(spoilt);
        *entries = spoilt;

        // The store owns the keychain. The plain pointer is kept to release the held answers
        // later, and is valid as long as the store is.
        auto* keychain = new TestKeychain(entries);
        SecretStore store(folder, std::unique_ptr<TestKeychain>(keychain));
        store.open();
        if (entries->silent)
            Clock::instance()->advance(SecretStore::KEYCHAIN_TIMEOUT);
        ASSERT_TRUE(waitUntil([&] { return store.state() != State::Opening; }));

        EXPECT_EQ(store.state(), State::Unavailable);
        EXPECT_EQ(store.problem(), test.problem);
        EXPECT_EQ(store.item("anna"), std::nullopt);
        // An unavailable store has to turn down changes, since writing without the old key would
        // replace secrets that may still be recovered.
        EXPECT_FALSE(store.setItem("anna", "overwritten"));
        EXPECT_FALSE(store.removeItem("anna"));
        EXPECT_EQ(storeFile(), sealed);
        EXPECT_FALSE(QFileInfo::exists(store.keyFilePath()));
        // No new key took the place of the old one.
        EXPECT_EQ(entries->values, spoilt.values);

        // Once the keychain gives the key after all, the secrets are there again.
        if (test.problem == Problem::KeychainSilent) {
            // The held answer alone brings the store to Ready, without a second `open`. `silent`
            // goes off first, so that any request that follows is answered as well.
            entries->silent = false;
            keychain->answerHeld();
        } else if (test.problem == Problem::KeychainRefused) {
            // A refusal was a complete answer, so here the store has to be opened again to ask
            // anew.
            entries->refusal.reset();
            store.open();
        }
        if (test.problem != Problem::KeyLost) {
            ASSERT_TRUE(waitUntil([&] { return store.state() == State::Ready; }));
            EXPECT_EQ(store.item("anna"), password);
        }
    }
}

TEST_F(SecretStoreTest, AKeychainThatNeverAnswersHoldsUpTheFirstStartOnlyForTheTimeout)
{
    Clock::instance()->freeze();
    keychain->silent = true;
    auto* silentKeychain = new TestKeychain(keychain);
    SecretStore store(folder, std::unique_ptr<TestKeychain>(silentKeychain));
    store.open();
    // One millisecond short of the timeout the store still waits; the next millisecond ends the
    // wait. With no stored secrets to lose, it then makes a key file and is Ready.
    Clock::instance()->advance(SecretStore::KEYCHAIN_TIMEOUT - 1ms);
    EXPECT_EQ(store.state(), State::Opening);
    Clock::instance()->advance(1ms);

    ASSERT_EQ(store.state(), State::Ready);
    EXPECT_EQ(modeOf(store.keyFilePath()), 0600);
    EXPECT_TRUE(store.setItem("anna", password));
    // A late answer changes nothing: the key file is the key from now on.
    keychain->silent = false;
    // A key other than the one in the file. Had the store taken it up, the item sealed under the
    // file's key would be unreadable.
    keychain->values.insert("secret-store-key", QByteArray(32, 'k'));
    silentKeychain->answerHeld();
    EXPECT_EQ(store.item("anna"), password);
    storeFile();
    // This keychain answers at once and has a key, yet the restarted store has to use the key
    // file.
    EXPECT_EQ(start(keychain)->item("anna"), password);
}

TEST_F(SecretStoreTest, ADamagedStoreFileIsAnErrorThatIsSetAsideWhileTheStoreBeginsAnew)
{
    const QList<std::pair<const char*, std::function<QByteArray(QByteArray)>>> damages{
        {"cut short", [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }},
        {"one byte changed",
         [](QByteArray bytes) {
             // Flips one bit and keeps the length, so the damage shows in the contents alone.
             bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x01);
             return bytes;
         }},
        {"empty", [](const QByteArray&) { return QByteArray(); }},
        {"of another kind", [](const QByteArray&) { return QByteArray(300, '\xff'); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        folder = scratchPath(name);
        startWithSystemKeychain()->setItem("anna", password);
        // The flush in `storeFile` comes before the damage is written, so no pending write can
        // cover it up.
        const QByteArray damaged = damage(storeFile());
        writeFile(QDir(folder).filePath(SecretStore::FILE_NAME), damaged);

        auto store = startWithSystemKeychain();
        EXPECT_EQ(store->state(), State::Ready);
        EXPECT_EQ(store->problem(), Problem::Damaged);
        EXPECT_TRUE(store->names().isEmpty());
        EXPECT_EQ(readFile(QDir(folder).filePath(SecretStore::DAMAGED_FILE_NAME)), damaged);
        EXPECT_TRUE(store->setItem("bert", "new"));
        storeFile();
        // The store begun anew has to be readable by the next start too.
        EXPECT_EQ(startWithSystemKeychain()->item("bert"), "new");
    }
}

TEST_F(SecretStoreTest, ADamagedKeyFileNeverMakesWayForANewKeyOverStoredSecrets)
{
    startWithSystemKeychain()->setItem("anna", password);
    const QByteArray sealed = storeFile();
    const QString keyFile = QDir(folder).filePath(SecretStore::KEY_FILE_NAME);
    // Five bytes that cannot serve as the key. The store must leave both files untouched, as a new
    // key would make the sealed items unreadable for good.
    writeFile(keyFile, "short");

    auto store = startWithSystemKeychain();

    EXPECT_EQ(store->state(), State::Unavailable);
    EXPECT_EQ(store->problem(), Problem::KeyLost);
    EXPECT_EQ(storeFile(), sealed);
    EXPECT_EQ(readFile(keyFile), "short");
}

TEST_F(SecretStoreTest, ARemovedItemStaysGoneAfterARestart)
{
    auto store = startWithSystemKeychain();
    store->setItem("anna", password);
    store->setItem("bert", "secret");
    EXPECT_TRUE(store->removeItem("anna"));
    // Removing a name that was never stored succeeds: the result tells whether the store could do
    // it, not whether there was an item.
    EXPECT_TRUE(store->removeItem("never stored"));
    EXPECT_EQ(store->item("anna"), std::nullopt);
    storeFile();

    store = startWithSystemKeychain();
    EXPECT_THAT(store->names(), ElementsAre("bert"));
    EXPECT_EQ(store->item("bert"), "secret");
}
