#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>

/// One account, as the structure answer's user record shows it.
struct Account
{
    QString username; // lower case
    QString email;
    QJsonObject profile; // language, languages, sharing, features, shareRecipients and the like
    bool activated = true;
};

/// The accounts that the server knows. They live in its state folder, where a derived key stands in place
/// of each password; the sample accounts seed that file at the first start on a new state folder.
class Accounts
{
public:
    enum class Registration { Added, Taken, Invalid };

    /// `seed`: the sample accounts, each with its "username" and "password" in the clear.
    Accounts(QString path, const QJsonArray& seed);

    /// The account whose name (in any case) and password match; none otherwise.
    std::optional<Account> authenticate(const QString& username, const QString& password) const;
    std::optional<Account> withEmail(const QString& email) const;

    bool changePassword(const QString& username, const QString& newPassword);
    bool remove(const QString& username);
    /// A new account named by its e-mail address, as self-registration makes one.
    Registration add(const QString& email, const QString& password, const QJsonObject& profile);

private:
    void save() const;
    static QJsonObject withPassword(QJsonObject record, const QString& password);

    QString _path;
    mutable std::mutex _mutex;
    QJsonArray _records;
};
