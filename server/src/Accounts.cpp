/*
 * Holds the accounts as JSON records in memory and writes the whole list to one file after each
 * change. The constructor fills the list from that file, or from the seed when the file cannot be
 * opened. From then on the public methods take the mutex before they touch the list, and the
 * changing ones save while still holding it. Records leave the class only as Account values, from
 * which the key material has been taken out.
 */
#include "Accounts.h"

#include "Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

// The number of rounds is stored with each record, so changing it here affects new passwords only
// and older ones still match. The key length is not stored: changing it would make every stored
// key fail the comparison.
constexpr int iterations = 20000;
constexpr int keyLength = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds,
                                              keyLength);
}

// Compares in a time that does not depend on where the keys differ.
bool sameKey(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differing bits are gathered over the whole length instead of returning at the first
    // difference.
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= char(a[i] ^ b[i]);
    return difference == 0;
}

// The profile is the record without its secrets and its activation flag, so it can go into an
// answer. A record without "activated" counts as activated.
Account accountOf(const QJsonObject& record)
{
    QJsonObject profile = record;
    for (const char* secret : {"salt", "key", "iterations", "activated", "password"})
        profile.remove(secret);
    return Account{record["username"].toString(), record["email"].toString(), profile,
                   record["activated"].toBool(true)};
}

} // namespace

// A file that opens wins over the seed, so later changes to the sample accounts do not reach a
// state folder already in use.
Accounts::Accounts(QString path, const QJsonArray& seed)
    : _path(std::move(path))
{
    QFile file(_path);
    if (file.open(QFile::ReadOnly)) {
        _records = QJsonDocument::fromJson(file.readAll()).object()["accounts"].toArray();
        return;
    }
    for (const QJsonValue value : seed) {
        QJsonObject record = value.toObject();
        // Taking the password out of the record keeps the clear text from being saved. The name is
        // lowered because all lookups compare with a lowered name.
        const QString password = record.take("password").toString();
        record["username"] = record["username"].toString().toLower();
        _records.append(withPassword(record, password));
    }
    save();
}

// Makes a new random salt at each call, so the same password gives different keys in two accounts.
// Salt, rounds and key are replaced together, as one is of no use without the others.
QJsonObject Accounts::withPassword(QJsonObject record, const QString& password)
{
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    record["salt"] = QString::fromLatin1(salt.toBase64());
    record["iterations"] = iterations;
    record["key"] = QString::fromLatin1(derive(password, salt, iterations).toBase64());
    return record;
}

std::optional<Account> Accounts::authenticate(const QString& username, const QString& password) const
{
    QJsonObject record;
    {
        // The lock covers only the search. The slow derivation below works on a copy of the
        // record, so it does not hold up other requests.
        const std::lock_guard lock(_mutex);
        for (const QJsonValue value : _records)
            if (value["username"].toString() == username.toLower())
                record = value.toObject();
    }
    if (record.isEmpty() || password.isEmpty())
        return std::nullopt;
    const QByteArray salt = QByteArray::fromBase64(record["salt"].toString().toLatin1());
    const QByteArray key = QByteArray::fromBase64(record["key"].toString().toLatin1());
    // The rounds come from the record, not from the constant, so that the key is derived just as
    // it was when it was stored.
    if (!sameKey(derive(password, salt, record["iterations"].toInt(iterations)), key))
        return std::nullopt;
    return accountOf(record);
}

// An empty address finds nobody; without that test it would match an account that has no address.
std::optional<Account> Accounts::withEmail(const QString& email) const
{
    const std::lock_guard lock(_mutex);
    for (const QJsonValue value : _records)
        if (!email.isEmpty() && value["email"].toString().compare(email, Qt::CaseInsensitive) == 0)
            return accountOf(value.toObject());
    return std::nullopt;
}

bool Accounts::changePassword(const QString& username, const QString& newPassword)
{
    if (newPassword.isEmpty())
        return false;
    const std::lock_guard lock(_mutex);
    // The reference type writes through to the array. With a plain QJsonValue the new key would go
    // into a copy and be lost.
    for (QJsonValueRef record : _records) {
        if (record.toObject().value("username").toString() == username.toLower()) {
            record = withPassword(record.toObject(), newPassword);
            save();
            return true;
        }
    }
    return false;
}

bool Accounts::remove(const QString& username)
{
    const std::lock_guard lock(_mutex);
    for (qsizetype i = 0; i < _records.size(); ++i) {
        if (_records.at(i)["username"].toString() == username.toLower()) {
            // Removing shifts the later records, which does no harm since the loop ends here.
            _records.removeAt(i);
            save();
            return true;
        }
    }
    return false;
}

Accounts::Registration Accounts::add(const QString& email, const QString& password,
                                     const QJsonObject& profile)
{
    static const QRegularExpression address("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$");
    if (!address.match(email).hasMatch() || password.isEmpty())
        return Registration::Invalid;
    // The lock is held from the search to the append, so two registrations of one address at the
    // same time cannot both succeed.
    const std::lock_guard lock(_mutex);
    for (const QJsonValue value : _records)
        if (value["username"].toString() == email.toLower()
            || value["email"].toString().compare(email, Qt::CaseInsensitive) == 0)
            return Registration::Taken;
    // The name and address are set after the profile is copied, so a profile cannot override them.
    QJsonObject record = profile;
    record["username"] = email.toLower();
    record["email"] = email;
    _records.append(withPassword(record, password));
    save();
    return Registration::Added;
}

// The caller holds the mutex, except for the constructor. A failed write is only logged: the
// change stays in memory, and the old file stays in place.
void Accounts::save() const
{
    QSaveFile file(_path);
    const QByteArray bytes = QJsonDocument(QJsonObject{{"accounts", _records}}).toJson();
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Log::line("error cannot write " + _path);
}
