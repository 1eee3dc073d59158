/*
 * Opens an encrypted map of named byte strings and rewrites it on change. `open` looks for the key
 * in the key file, then in the keychain; a new key is made only when no store file exists. With a
 * key, control goes to `useKey`, which decrypts the file and makes the store ready; a failure ends
 * in `fail`, which drops key and items. Keychain answers arrive by callback, so `_attempt` and
 * `_state` decide whether one still counts. Once ready, reads come from memory and changes queue
 * the whole map with the shared StoreWriter.
 */
#include "platform/store/SecretStore.h"

#include "platform/Trace.h"
#include "platform/store/StoreWriter.h"
#include "platform/store/SystemKeychain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSaveFile>

#include <sodium.h>

namespace {

// The keychain entry that holds the key.
const QString keyName = "secret-store-key";

// A store file: this mark, then the nonce, then the items encrypted with XChaCha20-Poly1305, which
// also authenticates the mark.
constexpr QByteArrayView fileMark = "KRS1";
constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr qsizetype keySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

const auto* asBytes(const char* data)
{
    return reinterpret_cast<const unsigned char*>(data);
}

auto* asBytes(char* data)
{
    return reinterpret_cast<unsigned char*>(data);
}

QByteArray newKey()
{
    QByteArray key(keySize, Qt::Uninitialized);
    crypto_aead_xchacha20poly1305_ietf_keygen(asBytes(key.data()));
    return key;
}

QByteArray encrypt(const QMap<QString, QByteArray>& items, const QByteArray& key)
{
    QByteArray plain;
    QDataStream out(&plain, QIODevice::WriteOnly);
    // Fixed here and in `decrypt`, so that the format does not change with the Qt version in use.
    out.setVersion(QDataStream::Qt_6_0);
    out << items;

    // The mark takes 4 bytes, the nonce 24 and the tag 16. An empty map is a count of 4 bytes, so
    // its file has 4 + 24 + 4 + 16 = 48.
    QByteArray sealed(fileMark.size() + nonceSize + plain.size() + tagSize, Qt::Uninitialized);
    char* nonce = sealed.data() + fileMark.size();
    std::copy(fileMark.begin(), fileMark.end(), sealed.data());
    // The key stays the same from save to save, so each save needs a new nonce: repeating one
    // under the same key would break the encryption. At 24 bytes, random ones do not collide in
    // practice.
    randombytes_buf(nonce, nonceSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        asBytes(nonce + nonceSize), &sealedSize, asBytes(plain.constData()), plain.size(),
        asBytes(fileMark.data()), fileMark.size(), nullptr, asBytes(nonce), asBytes(key.constData()));
    sodium_memzero(plain.data(), plain.size());
    return sealed;
}

std::optional<QMap<QString, QByteArray>> decrypt(const QByteArray& sealed, const QByteArray& key)
{
    // Anything below 44 bytes is turned away first, or the size of `plain` below would be
    // negative.
    if (sealed.size() < fileMark.size() + nonceSize + tagSize || !sealed.startsWith(fileMark))
        return std::nullopt;
    const char* nonce = sealed.constData() + fileMark.size();
    const qsizetype cipherSize = sealed.size() - fileMark.size() - nonceSize;
    QByteArray plain(cipherSize - tagSize, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            asBytes(plain.data()), &plainSize, nullptr, asBytes(nonce + nonceSize), cipherSize,
            asBytes(fileMark.data()), fileMark.size(), asBytes(nonce), asBytes(key.constData()))
        != 0)
        return std::nullopt;

    QMap<QString, QByteArray> items;
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_6_0);
    in >> items;
    // Bytes left over after the map also count as damage, not only a stream that ends early.
    const bool whole = in.status() == QDataStream::Ok && in.atEnd();
    sodium_memzero(plain.data(), plain.size());
    return whole ? std::optional(items) : std::nullopt;
}

template <typename Enum>
QString nameOf(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value));
}

} // namespace

SecretStore::SecretStore(const QString& folder, std::unique_ptr<Keychain> keychain, QObject* parent)
    : QObject(parent)
    , _folder(folder)
    , _keychain(std::move(keychain))
{}

std::unique_ptr<SecretStore> SecretStore::withSystemKeychain(const QString& folder, const QString& service)
{
    return std::make_unique<SecretStore>(folder, std::make_unique<SystemKeychain>(service));
}

SecretStore::~SecretStore()
{
    if (!_key.isEmpty())
        sodium_memzero(_key.data(), _key.size());
}

QString SecretStore::filePath() const
{
    return QDir(_folder).filePath(FILE_NAME);
}

QString SecretStore::keyFilePath() const
{
    return QDir(_folder).filePath(KEY_FILE_NAME);
}

void SecretStore::open()
{
    // A second call while opening or ready changes nothing; from closed or unavailable it starts a
    // new attempt.
    if (_state == State::Opening || _state == State::Ready)
        return;
    _problem = Problem::None;
    setState(State::Opening);
    if (sodium_init() < 0)
        return fail(Problem::NoCrypto);
    QDir().mkpath(_folder);

    // A key file means that the store began without a keychain; it stays the store's key.
    QFile keyFile(keyFilePath());
    if (keyFile.exists()) {
        const QByteArray key = keyFile.open(QFile::ReadOnly) ? keyFile.readAll() : QByteArray();
        if (key.size() == keySize)
            return useKey(key);
        // The key file has the wrong size or cannot be read. A new key could not decrypt an
        // existing store file, so one is made only when there is none.
        if (storeFileExists())
            return fail(Problem::KeyLost);
        return createKeyFile();
    }
    askKeychain();
}

void SecretStore::askKeychain()
{
    // The callback keeps this number. Raising `_attempt` again makes its answer stale, and
    // `onKeyRead` drops it.
    const quint64 attempt = ++_attempt;
    _keychainTimeout.start(KEYCHAIN_TIMEOUT, [this] { onKeychainSilent(); });
    _keychain->read(keyName, [this, attempt](Keychain::Status status, const QByteArray& key) {
        onKeyRead(attempt, status, key);
    });
}

void SecretStore::onKeyRead(quint64 attempt, Keychain::Status status, const QByteArray& key)
{
    // After a time-out with a store file present, the attempt number stays as it was, so a late
    // key can still open the store from the unavailable state.
    const bool waiting =
        _state == State::Opening || (_state == State::Unavailable && _problem == Problem::KeychainSilent);
    if (attempt != _attempt || !waiting)
        return;
    _keychainTimeout.stop();
    switch (status) {
    case Keychain::Status::Ok:
        if (key.size() == keySize)
            return useKey(key);
        // An entry of the wrong size is no usable key and is handled like a missing one.
        [[fallthrough]];
    case Keychain::Status::NotFound:
        return storeFileExists() ? fail(Problem::KeyLost) : createKeyInKeychain();
    case Keychain::Status::NoService:
        // `open` has already found no key file, so with a store file present there is nowhere left
        // to find its key.
        return storeFileExists() ? fail(Problem::KeyLost) : createKeyFile();
    case Keychain::Status::Denied:
    case Keychain::Status::Failed:
        return fail(Problem::KeychainRefused);
    }
}

void SecretStore::onKeychainSilent()
{
    // The time-out of a key write ends here too. With a store file, the key in the keychain is
    // still needed, so the store only reports the silence and waits for the late answer.
    if (storeFileExists())
        return fail(Problem::KeychainSilent);
    // No secrets yet, so none can be lost: go on without the keychain, and for good.
    ++_attempt;
    trace("The keychain has not answered; the secret store keeps its key in a file");
    createKeyFile();
}

void SecretStore::createKeyInKeychain()
{
    const quint64 attempt = ++_attempt;
    const QByteArray key = newKey();
    _keychainTimeout.start(KEYCHAIN_TIMEOUT, [this] { onKeychainSilent(); });
    // The key is used only after the keychain confirms it. If the time-out has moved on to a key
    // file, `_attempt` has been raised and this answer is ignored.
    _keychain->write(keyName, key, [this, attempt, key](Keychain::Status status, const QByteArray&) {
        if (attempt != _attempt || _state != State::Opening)
            return;
        _keychainTimeout.stop();
        if (status == Keychain::Status::Ok)
            return useKey(key);
        if (status == Keychain::Status::NoService)
            return createKeyFile();
        fail(Problem::KeychainRefused);
    });
}

void SecretStore::createKeyFile()
{
    // Written at once, not queued: no secret may be stored under a key that is not kept.
    const QByteArray key = newKey();
    QSaveFile file(keyFilePath());
    // The steps run in order and stop at the first failure. Permissions are narrowed before the
    // key is written, and the file takes its final name only at the commit.
    if (!file.open(QFile::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(key) != key.size() || !file.flush() || !file.commit()) {
        trace(QString("Could not write %1: %2").arg(keyFilePath(), file.errorString()));
        return fail(Problem::KeyNotSaved);
    }
    useKey(key);
}

void SecretStore::useKey(const QByteArray& key)
{
    StoreWriter* writer = StoreWriter::instance();
    const std::optional<QByteArray> sealed = writer->read(filePath());
    // No bytes and no file means a new store, which opens empty. No bytes although the file exists
    // means it could not be read, and going on would let the next save replace it.
    if (!sealed && QFileInfo::exists(filePath())) {
        trace(QString("Could not read %1").arg(filePath()));
        return fail(Problem::Unreadable);
    }

    _key = key;
    _items.clear();
    if (sealed) {
        if (const auto items = decrypt(*sealed, key)) {
            _items = *items;
        } else {
            // Kept aside rather than overwritten: it may still be read with another key.
            writer->flush();
            const QString aside = QDir(_folder).filePath(DAMAGED_FILE_NAME);
            // QFile::rename does not overwrite, so an earlier damaged copy has to go first. Only
            // the latest one is kept.
            QFile::remove(aside);
            if (!QFile::rename(filePath(), aside)) {
                trace(QString("Could not move the damaged %1 aside").arg(filePath()));
                return fail(Problem::Damaged);
            }
            trace(QString("%1 could not be read; moved to %2").arg(filePath(), aside));
            _problem = Problem::Damaged;
        }
    }
    trace("The secret store is open");
    setState(State::Ready);
}

void SecretStore::fail(Problem problem)
{
    _problem = problem;
    if (!_key.isEmpty())
        sodium_memzero(_key.data(), _key.size());
    _key.clear();
    _items.clear();
    trace("The secret store is unavailable: " + nameOf(problem));
    setState(State::Unavailable);
}

void SecretStore::setState(State state)
{
    if (state == _state)
        return;
    // Callers set `_problem` before they come here, so a listener to the signal already sees the
    // reason.
    _state = state;
    emit stateChanged(state);
}

bool SecretStore::storeFileExists() const
{
    // A first save may still be queued with no file on the disk yet; it counts as a store file
    // too.
    return QFileInfo::exists(filePath()) || StoreWriter::instance()->read(filePath());
}

std::optional<QByteArray> SecretStore::item(const QString& name) const
{
    // An item with empty bytes is returned as such; only a missing name or a store that is not
    // ready gives none.
    if (_state != State::Ready || !_items.contains(name))
        return std::nullopt;
    return _items.value(name);
}

QStringList SecretStore::names() const
{
    return _state == State::Ready ? _items.keys() : QStringList();
}

bool SecretStore::setItem(const QString& name, const QByteArray& bytes)
{
    if (_state != State::Ready)
        return false;
    _items.insert(name, bytes);
    save();
    return true;
}

bool SecretStore::removeItem(const QString& name)
{
    if (_state != State::Ready)
        return false;
    // Removing a name that is not there succeeds without writing the file again.
    if (_items.remove(name) > 0)
        save();
    return true;
}

void SecretStore::save()
{
    // Encrypted here, on the caller's thread, so the writer receives only sealed bytes. The file
    // is replaced as a whole, for owner access only.
    StoreWriter::instance()->write(filePath(), encrypt(_items, _key), StoreWriter::Access::OwnerOnly);
}
