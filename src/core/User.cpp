/*
 * Keeps the list of known users and the active one in a state shared by the whole process, and
 * mirrors that list in the cache and the encrypted store. init() merges a login record into the
 * stored records, writes them and builds the user objects, and saveUsers() has no effect before
 * that. Each write covers the complete list: writeUsers() moves passwords and PINs into the
 * encrypted store, and loadUsers() joins them to the records again. Switching, logging out and
 * deleting an account change the state first, then save, and then start a reset.
 */
#include "core/User.h"

#include "core/ChangeLog.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/UserInterface.h"
#include "models/PlainValue.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/store/SecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

struct State
{
    QList<std::shared_ptr<User>> users;
    // Tells a list that init() has not built yet from one that is truly empty. Without it, an
    // early save would overwrite the stored users with nothing.
    bool usersBuilt = false;
    // Shares ownership with the list, so the active user outlives its removal from `users`.
    std::shared_ptr<User> active;
};

State& state()
{
    static State theState;
    return theState;
}

// User names are compared in lower case throughout, and a missing name counts as an empty one.
QString lower(const std::optional<QString>& name)
{
    return name.value_or(QString()).toLower();
}

// Lower case here matches the comparison of names, so "ADMIN" and "admin" lead to the same item.
QString secretItem(const QString& username)
{
    return User::SECRET_ITEM_PREFIX + username.toLower();
}

// Null both when there is no store and when it is not ready, so callers need only one test.
SecretStore* readySecrets()
{
    SecretStore* store = Environment::secrets();
    return store && store->state() == SecretStore::State::Ready ? store : nullptr;
}

struct Secrets
{
    QVariant password;
    QVariant pin;
};

// A missing item, unreadable JSON or a value that is no text gives invalid variants, which
// loadUsers() takes to mean that there is no secret to add.
Secrets readSecrets(const QString& username)
{
    SecretStore* store = readySecrets();
    const auto item = store ? store->item(secretItem(username)) : std::nullopt;
    if (!item)
        return {};
    const QJsonObject object = QJsonDocument::fromJson(*item).object();
    const auto value = [&](const char* key) {
        return object.value(key).isString() ? QVariant(object.value(key).toString()) : QVariant();
    };
    return {value("password"), value("pin")};
}

/// Only texts are secrets worth keeping.
QJsonValue secretValue(const QVariant& value)
{
    const auto text = plain::text(value);
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// Not-a-number becomes 0, so the stored record always holds a definite time.
double storedTime(double time)
{
    return std::isnan(time) ? 0 : time;
}

// The fallback stands in only for a field that holds nothing; any other value goes on to the
// number conversion, even if it is no number.
QVariant timeOf(const QVariant& value, double fallback)
{
    return plain::isNothing(value) ? QVariant(fallback) : value;
}

} // namespace

std::shared_ptr<User> User::create(const QVariant& record)
{
    std::shared_ptr<User> user(new User);
    // A value that cannot be read as a map gives no fields, and the user is then built from the
    // defaults below.
    const QVariantMap fields = record.toMap();
    user->username = plain::text(fields.value("username"));
    user->password = plain::text(fields.value("password"));
    user->email = plain::text(fields.value("email"));
    user->pin = plain::text(fields.value("pin"));
    // Anything but a list leaves the languages unset, which reduce() writes as null. An empty list
    // stays an empty list, so the two remain distinct in the store.
    if (fields.value("languages").typeId() == QMetaType::QVariantList) {
        QList<Language> languages;
        for (const QVariant& item : fields.value("languages").toList()) {
            const QVariantMap language = item.toMap();
            languages.append({plain::text(language.value("label")).value_or(""),
                              plain::text(language.value("value")).value_or("")});
        }
        user->languages = languages;
    }
    user->language = plain::text(fields.value("language"));
    user->active = plain::isOne(fields.value("active"));
    user->autoLogin = plain::isOne(fields.value("autoLogin"));
    // Without the offline mode this is on whatever the record says, and the next save writes it as
    // 1.
    user->autoUpdate = plain::isOne(fields.value("autoUpdate")) || !Environment::config().useOfflineMode;
    user->sharing = plain::isOne(fields.value("sharing"));
    if (fields.value("shareRecipients").typeId() == QMetaType::QVariantList) {
        QStringList recipients;
        for (const QVariant& item : fields.value("shareRecipients").toList()) {
            if (const auto address = plain::text(item))
                recipients.append(*address);
        }
        user->shareRecipients = recipients;
    }
    const double delay = plain::leadingInteger(fields.value("autoPlayDelay"));
    // Kept within a 32-bit integer: a stored number out of its range would not convert.
    user->autoPlayDelay =
        std::isfinite(delay) ? int(std::clamp<double>(delay, INT_MIN, INT_MAX)) : DEFAULT_AUTO_PLAY_DELAY;
    user->newsletter = plain::isOne(fields.value("newsletter"));
    // A record without an update time counts as updated now, while one without a change log time
    // starts from 0.
    user->lastUpdateTime =
        plain::toNumber(timeOf(fields.value("lastUpdateTime"), double(Clock::instance()->now())));
    user->lastChangeLogAccessTime = plain::toNumber(timeOf(fields.value("lastChangeLogAccessTime"), 0));
    return user;
}

// The counterpart of create(): flags are written as 1 or 0, the form it reads back. The result
// contains the password and PIN as plain text, so it must reach the cache only through
// writeUsers(), which takes them out.
QVariantMap User::reduce() const
{
    QVariantList languageList;
    for (const Language& language : languages.value_or(QList<Language>()))
        languageList.append(QVariantMap{{"label", language.label}, {"value", language.value}});
    return {
        {"username", plain::fromText(username)},
        {"password", plain::fromText(password)},
        {"email", plain::fromText(email)},
        {"pin", plain::fromText(pin)},
        {"languages", languages ? QVariant(languageList) : plain::null()},
        {"language", plain::fromText(language)},
        {"active", active ? 1 : 0},
        {"autoLogin", autoLogin ? 1 : 0},
        {"autoUpdate", autoUpdate ? 1 : 0},
        {"sharing", sharing ? 1 : 0},
        {"shareRecipients", shareRecipients ? QVariant(*shareRecipients) : plain::null()},
        {"autoPlayDelay", autoPlayDelay},
        {"newsletter", newsletter ? 1 : 0},
        {"lastUpdateTime", storedTime(lastUpdateTime)},
        {"lastChangeLogAccessTime", storedTime(lastChangeLogAccessTime)},
    };
}

// None means that no list is stored or that it is unreadable; an empty list means that no users
// are left. Items that are not maps are dropped.
std::optional<QVariantList> User::loadUsers()
{
    const auto stored = Cache::getObject(Cache::KEY_USERS, Cache::Folder::Root);
    if (!stored || stored->typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QVariantList records;
    bool inClear = false;
    for (const QVariant& item : stored->toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        QVariantMap record = item.toMap();
        const Secrets secrets = readSecrets(plain::text(record.value("username")).value_or(""));
        for (const auto& [key, secret] : {std::pair{"password", secrets.password}, {"pin", secrets.pin}}) {
            // writeUsers() takes both keys out of what it stores, so finding one means that the
            // record was written with its secrets inside. The record's own value then wins over
            // the one in the encrypted store.
            if (record.contains(key))
                inClear = true;
            else if (secret.isValid())
                record.insert(key, secret);
        }
        records.append(record);
    }
    // Rewritten only once the secrets can go where they belong, lest they be lost.
    if (inClear && readySecrets())
        writeUsers(records);
    else if (inClear)
        trace("Stored users still hold secrets; the encrypted store is not open yet");
    return records;
}

// The records must be the complete list of users. Whoever is left out loses not only the cached
// record but also the item in the encrypted store.
void User::writeUsers(const QVariantList& records, Cache::WriteDone done)
{
    SecretStore* store = readySecrets();
    if (!store)
        trace("The encrypted store is not open: passwords and PINs are kept for this run only");
    QVariantList stored;
    QSet<QString> names;
    for (const QVariant& item : records) {
        QVariantMap record = item.toMap();
        const QString name = plain::text(record.value("username")).value_or("");
        // take() removes the secrets from the copy that goes to the cache, whether or not the
        // encrypted store is open. The caller's records keep theirs.
        const QJsonObject secrets{{"password", secretValue(record.take("password"))},
                                  {"pin", secretValue(record.take("pin"))}};
        if (store && !name.isEmpty()) {
            // Noted before the write is tried, so an item that could not be replaced is not
            // removed below as if its user were gone.
            names.insert(secretItem(name));
            const QByteArray bytes = QJsonDocument(secrets).toJson(QJsonDocument::Compact);
            // Comparing first avoids rewriting unchanged secrets at every save. JSON objects keep
            // their keys sorted, so equal secrets give equal bytes.
            if (store->item(secretItem(name)) != bytes && !store->setItem(secretItem(name), bytes))
                trace("The secrets of a user could not be kept");
        }
        stored.append(record);
    }
    if (store) {
        // Drops the items of users who are no longer listed. The prefix test leaves other entries
        // of the store alone.
        for (const QString& item : store->names()) {
            if (item.startsWith(SECRET_ITEM_PREFIX) && !names.contains(item))
                store->removeItem(item);
        }
    }
    // An empty list is a value of its own: no user is left.
    if (!Cache::addObject(stored, Cache::KEY_USERS, Cache::Folder::Root, Cache::instance(), std::move(done)))
        trace("The users could not be stored");
}

// Makes the user of the record the active one. For a known user only the fields set in the loop
// are replaced; others, such as the automatic login or the play delay, keep their stored values.
void User::init(const QVariantMap& serverRecord, bool isLocalData)
{
    QVariantList records = loadUsers().value_or(QVariantList());
    const QString name = lower(plain::text(serverRecord.value("username")));
    bool isNew = true;
    for (QVariant& item : records) {
        QVariantMap record = item.toMap();
        // Every other user is made inactive, so that a single name holds the active mark after the
        // merge.
        if (lower(plain::text(record.value("username"))) != name) {
            record.insert("active", 0);
            item = record;
            continue;
        }
        record.insert("password", serverRecord.value("password"));
        record.insert("languages", serverRecord.value("languages"));
        const QVariant recipients = serverRecord.value("shareRecipients");
        record.insert("shareRecipients", recipients.isValid() ? recipients : plain::null());
        // With local data the language stored for the user is kept, and the record's fills in only
        // when there is none. Data from the server replaces it.
        if (!isLocalData || plain::isNothing(record.value("language")))
            record.insert("language", serverRecord.value("language"));
        record.insert("active", 1);
        const QVariant sharing = serverRecord.value("sharing");
        // An absent value counts as allowed: no field gives 1, a field of 1 gives 1, and a field
        // of 0 gives 0.
        record.insert("sharing", !sharing.isValid() || plain::isOne(sharing) ? 1 : 0);
        item = record;
        isNew = false;
    }
    if (serverRecord.contains("features"))
        Environment::config().parseFeatures(serverRecord.value("features"));
    // A record without a change log leaves the present one in place if it belongs to this user,
    // and otherwise replaces it with an empty one, so that no user sees another's.
    if (serverRecord.contains("changelog"))
        ChangeLog::init(serverRecord.value("changelog"), name);
    else if (ChangeLog::owner() != name)
        ChangeLog::init({}, name);
    if (isNew) {
        // The new record is stored with all the fields it came with. Those that create() does not
        // read disappear at the next saveUsers(), which writes only what reduce() gives.
        QVariantMap record = serverRecord;
        record.insert("active", 1);
        records.append(record);
    }
    writeUsers(records);

    State& s = state();
    // The user objects are built anew, so pointers obtained from activeUser() before this call
    // must not be used after it.
    s.users.clear();
    s.active.reset();
    // The records still hold their secrets here, because writeUsers() removed them from copies
    // only.
    for (const QVariant& record : records) {
        s.users.append(create(record));
        // If several records are marked active, the first one in the list is chosen.
        if (s.users.last()->active && !s.active)
            s.active = s.users.last();
    }
    s.usersBuilt = true;
    if (s.active)
        Environment::setOverriddenCapabilitiesLanguage(s.active->language.value_or(QString()));
}

QList<std::shared_ptr<User>>& User::users()
{
    return state().users;
}

// Null when nobody is active. The state keeps the ownership, so the pointer should not be held
// across init() or the deletion of the account.
User* User::activeUser()
{
    return state().active.get();
}

// The whole list is written whichever user is passed, since a partial list would remove the
// secrets of the others.
void User::save(const User&, Cache::WriteDone done)
{
    saveUsers(std::move(done));
}

void User::saveUsers(Cache::WriteDone done)
{
    // In this case `done` is not called, so a caller must not rely on it before init() has run.
    if (!state().usersBuilt)
        return;
    QVariantList records;
    for (const auto& user : state().users)
        records.append(user->reduce());
    writeUsers(records, std::move(done));
}

void User::removeUser(const User& user)
{
    State& s = state();
    // The active user cannot be removed this way; onAccountDeleted() handles that case, including
    // the reset that must follow.
    if (s.active && lower(s.active->username) == lower(user.username))
        return;
    const auto found = std::ranges::find_if(
        s.users, [&](const auto& each) { return lower(each->username) == lower(user.username); });
    if (found == s.users.end())
        return;
    // The record may be the one passed in.
    const std::shared_ptr<User> removed = *found;
    s.users.erase(found);
    // The shortened list is what makes writeUsers() drop the secrets of the removed user, and the
    // files follow after it.
    saveUsers();
    Cache::deleteUserFiles(*removed);
}

void User::switchUser(const User& user)
{
    State& s = state();
    const QString name = lower(user.username);
    if (s.active && lower(s.active->username) == name)
        return;
    std::shared_ptr<User> chosen;
    for (const auto& each : s.users) {
        // Marks every user anew. If no name matches, all become inactive, nobody is active
        // afterwards, and the reset below keeps the files.
        each->active = lower(each->username) == name;
        if (each->active && !chosen)
            chosen = each;
    }
    s.active = chosen;
    // Saved before the reset begins, so the stored list already names the new user as active.
    saveUsers();
    // Only a user who signs in by itself may be signed in again without the password.
    const bool signsInAfresh = chosen && chosen->autoUpdate && chosen->autoLogin;
    ResetController::instance()->reset(signsInAfresh ? ResetMode::UpdateFiles : ResetMode::KeepFiles);
}

void User::switchLanguage(const QString& language)
{
    // The override applies even when nobody is active; saving and resetting are only for an active
    // user whose language really changes.
    Environment::setOverriddenCapabilitiesLanguage(language);
    User* active = activeUser();
    if (!active || active->language == language)
        return;
    active->language = language;
    saveUsers();
    ResetController::instance()->reset(ResetMode::KeepFiles);
}

// With `instanceOnly` the user is dropped in memory alone: nothing is saved and no reset starts,
// so the stored record keeps its active mark.
void User::logout(bool instanceOnly)
{
    State& s = state();
    if (s.active) {
        s.active->active = false;
        if (!instanceOnly) {
            for (const auto& user : s.users)
                user->active = false;
            saveUsers();
        }
    }
    s.active.reset();
    if (!instanceOnly)
        ResetController::instance()->reset(ResetMode::KeepFiles);
}

void User::onAccountDeleted()
{
    State& s = state();
    if (!s.active)
        return;
    // Keeps the user alive after its removal from the list, as its files are deleted only further
    // down.
    const std::shared_ptr<User> deleted = s.active;
    const auto found = std::ranges::find_if(
        s.users, [&](const auto& each) { return lower(each->username) == lower(deleted->username); });
    if (found != s.users.end())
        s.users.erase(found);
    saveUsers();
    // The handler must disconnect itself after its first run, or the later removal of some other
    // user would also end in a reset. The connection lives on the heap because this method may
    // have returned by then. It is made before the deletion starts, so that a completion reported
    // during that call is not missed.
    auto* connection = new QMetaObject::Connection;
    *connection =
        QObject::connect(Cache::instance(), &Cache::deleteUserFilesComplete, Cache::instance(), [connection] {
            QObject::disconnect(*connection);
            delete connection;
            Environment::hideLoadingIndicator();
            // The active user stays set until the files are gone, although the saved list no
            // longer contains it. It is cleared before the reset, which then starts without a
            // user.
            state().active.reset();
            ResetController::instance()->reset(ResetMode::KeepFiles);
        });
    Cache::deleteUserFiles(*deleted);
}

// Leaves the user, the stored list and the files as they are.
void User::onAccountDeletionFailed()
{
    Environment::hideLoadingIndicator();
    UserInterface::instance().showAlert(
        {"dialog_title_delete_account_error", "dialog_description_delete_account_error", {}, false});
}

void User::removeUsersStore()
{
    // If the encrypted store is not ready, its items stay behind while the list is removed. The
    // next writeUsers() with an open store clears those that belong to no listed user.
    if (SecretStore* store = readySecrets()) {
        for (const QString& item : store->names()) {
            if (item.startsWith(SECRET_ITEM_PREFIX))
                store->removeItem(item);
        }
    }
    Cache::removeObject(Cache::KEY_USERS, Cache::Folder::Root);
}
