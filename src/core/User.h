#pragma once

#include "core/Cache.h"
#include "models/IReducible.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/// A user who has signed in on this device, with the settings of that user; and, in its static part, the
/// users store and the signed-in user. The records lie in the root folder's "users" without passwords and
/// PINs, which stand in the encrypted local store, one item per user.
class User : public IReducible
{
public:
    struct Language
    {
        QString label;
        QString value;
        bool operator==(const Language&) const = default;
    };

    static constexpr int DEFAULT_AUTO_PLAY_DELAY = 5;
    /// The encrypted store's item of a user is this followed by the lower-case user name.
    static constexpr auto SECRET_ITEM_PREFIX = "user:";

    /// From a user record; missing fields take their defaults. `autoUpdate` is always on while the edition
    /// has no offline mode.
    static std::shared_ptr<User> create(const QVariant& record);

    /// The user record, secrets included; the users store takes them out before it writes.
    QVariantMap reduce() const override;

    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> email;
    std::optional<QString> pin;
    std::optional<QList<Language>> languages;
    std::optional<QString> language;
    bool active = false;
    bool autoLogin = false;
    bool autoUpdate = false;
    bool sharing = false;
    std::optional<QStringList> shareRecipients;
    int autoPlayDelay = DEFAULT_AUTO_PLAY_DELAY;
    bool newsletter = false;
    /// Milliseconds since 1970.
    double lastUpdateTime = 0;
    double lastChangeLogAccessTime = 0;

    // The users store.

    /// The stored records with their passwords and PINs; none when there is no readable store. Records
    /// that an earlier version wrote with their secrets in clear are rewritten at once without them.
    static std::optional<QVariantList> loadUsers();
    /// Merges the server's user record of an accepted login, whose "username" is the typed name in lower
    /// case and whose "password" is the typed one, into the store, and makes that user the active one.
    static void init(const QVariantMap& serverRecord, bool isLocalData = false);

    /// The users built by the last `init`, in stored order; the list itself, not a copy.
    static QList<std::shared_ptr<User>>& users();
    /// The signed-in user, or null.
    static User* activeUser();

    /// Stores every user of `users`; the argument only names the record that changed.
    static void save(const User& user, Cache::WriteDone done = {});
    /// Stores every user of `users`; nothing when `users` was never built.
    static void saveUsers(Cache::WriteDone done = {});

    /// Nothing for the active user; else forgets that user and deletes the user's folder.
    static void removeUser(const User& user);
    /// Makes another stored user the active one and resets the app: in mode "updateFiles" when that user
    /// updates and signs in automatically, else in mode "keepFiles".
    static void switchUser(const User& user);
    /// Changes the interface language; when the active user's differs, stores it and resets the app.
    static void switchLanguage(const QString& language);
    /// Signs the active user out. `instanceOnly` leaves the store as it is and does not reset.
    static void logout(bool instanceOnly = false);

    /// The device's part of deleting the active user's account, once the server has deleted it: forgets
    /// the user, deletes the folder and, when that has ended, hides the loading indicator and resets.
    static void onAccountDeleted();
    /// The server refused to delete the account: the user stays signed in.
    static void onAccountDeletionFailed();

    /// Deletes the users store and every secret of its users.
    static void removeUsersStore();

private:
    User() = default;

    static void writeUsers(const QVariantList& records, Cache::WriteDone done = {});
};
