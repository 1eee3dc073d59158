#pragma once

#include "platform/Timer.h"
#include "platform/store/Keychain.h"

#include <QMap>
#include <QObject>

#include <memory>
#include <optional>

/// The encrypted local store: small named secrets of the app (the desktop device id, the users'
/// passwords and PINs), kept encrypted in one file of the application-storage folder.
///
/// Its key lies in the system keychain. Where no keychain service answers, it lies in an owner-only
/// file beside the store instead. A keychain that is locked or refuses, or a key that went missing
/// while the store file is there, makes the store unavailable: it keeps its file as it is and refuses
/// writes, so that a new key never takes the place of the one that the stored secrets need.
class SecretStore : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Closed,
        Opening,
        Ready,
        Unavailable,
    };
    Q_ENUM(State)

    /// Why the store is unavailable, or what went wrong on the way to ready.
    enum class Problem {
        None,
        /// The keychain is locked or refused access. Opening again may succeed.
        KeychainRefused,
        /// The keychain has not answered in time; its late answer is still taken.
        KeychainSilent,
        /// The store file is there, but its key is not.
        KeyLost,
        /// A new key could not be kept.
        KeyNotSaved,
        /// The store file is there, but cannot be opened.
        Unreadable,
        /// The store file could not be decrypted. It was moved aside, beside it, and the store began anew.
        Damaged,
        NoCrypto,
    };
    Q_ENUM(Problem)

    /// How long opening waits for the keychain before it goes on without it.
    static constexpr Clock::Duration KEYCHAIN_TIMEOUT = 2s;
    static constexpr auto FILE_NAME = "secrets.bin";
    static constexpr auto KEY_FILE_NAME = "secrets.key";
    /// Of the damaged store file, moved aside.
    static constexpr auto DAMAGED_FILE_NAME = "secrets.bin.damaged";

    /// The store in `folder`, made when missing, with its key under `keychain`.
    SecretStore(const QString& folder, std::unique_ptr<Keychain> keychain, QObject* parent = nullptr);
    /// The store in `folder` with its key in the system keychain, under the service `service`.
    static std::unique_ptr<SecretStore> withSystemKeychain(const QString& folder, const QString& service);
    ~SecretStore() override;

    /// Gets the key and reads the store file. The state changes to ready or unavailable soon after,
    /// at the latest when the keychain time-out has passed; perhaps before this returns. When the store
    /// is unavailable, opening again asks the keychain again.
    void open();

    State state() const { return _state; }
    Problem problem() const { return _problem; }

    /// None when there is no such item, or the store is not ready.
    std::optional<QByteArray> item(const QString& name) const;
    QStringList names() const;
    /// False when the store is not ready: nothing is written then. A write that fails later, on the
    /// writer's thread, is traced.
    bool setItem(const QString& name, const QByteArray& bytes);
    /// True when the item is gone, also when there was none.
    bool removeItem(const QString& name);

    QString filePath() const;
    QString keyFilePath() const;

signals:
    void stateChanged(SecretStore::State state);

private:
    void askKeychain();
    void onKeyRead(quint64 attempt, Keychain::Status status, const QByteArray& key);
    void onKeychainSilent();
    void createKeyInKeychain();
    void createKeyFile();
    void useKey(const QByteArray& key);
    void fail(Problem problem);
    void setState(State state);
    bool storeFileExists() const;
    void save();

    QString _folder;
    std::unique_ptr<Keychain> _keychain;
    State _state = State::Closed;
    Problem _problem = Problem::None;
    /// Answers of an earlier attempt that come late are dropped.
    quint64 _attempt = 0;
    Timer _keychainTimeout;
    QByteArray _key;
    QMap<QString, QByteArray> _items;
};
