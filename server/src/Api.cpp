/*
 * Answers the app's requests by path, each with a JSON reply. Three paths are dealt with first:
 * the structure request checks the login itself, and password reset and registration work without
 * one. The others pass a common login check and then go to their own handler with the account
 * found. Handlers draw on the accounts, on a state kept for each user, and on a library that can
 * be exchanged while requests are running. Where a mail would be due, a log line is written.
 */
#include "Api.h"

#include "Log.h"

#include <QDir>
#include <QJsonDocument>

namespace {

constexpr auto userNotFound = "be_error_user_not_found";
constexpr auto userNotActivated = "be_error_user_not_activated";

// Most refusals keep the status 200 and tell of the failure in the body; the common login check is
// the one that passes 403.
Reply json(const QJsonObject& object, int status = 200)
{
    return Reply{status, "application/json; charset=utf-8",
                 QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

// Text that is not a JSON array gives an empty one, so callers simply loop over nothing.
QJsonArray parseArray(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

// Gives a JSON value as bare text for the log. Fifteen digits let a time in milliseconds such as
// 1700000000000 appear in full instead of with an exponent.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isNull() || value.isUndefined())
        return "null";
    // A QJsonDocument holds only an array or an object, so the value is wrapped in an array and
    // the brackets are cut off again: true becomes [true] and then true.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

/// A refused registration in the words that the app shows as they stand, in the user's language where the
/// server speaks it.
QString registrationRefusal(Accounts::Registration outcome, const QString& language)
{
    // Any language other than "de" gets the English words.
    const bool german = language == "de";
    if (outcome == Accounts::Registration::Taken)
        return german ? QString::fromUtf8("Zu dieser E-Mail-Adresse gibt es schon ein Konto.")
                      : QString("An account with this e-mail address exists already.");
    return german ? QString::fromUtf8("Bitte geben Sie eine gültige E-Mail-Adresse und ein Passwort an.")
                  : QString("Please give a valid e-mail address and a password.");
}

} // namespace

Api::Api(const Setup& setup, std::shared_ptr<const Library> library)
    : _accounts(QDir(setup.stateFolder).filePath("accounts.json"), setup.sampleAccounts)
    , _states(QDir(setup.stateFolder).filePath("users"))
    , _languages(setup.languages)
    , _defaultResources(setup.defaultResources)
    , _library(std::move(library))
{}

// Only the pointer is exchanged under the lock. A request that already holds the earlier library
// keeps it alive until it is done.
void Api::setLibrary(std::shared_ptr<const Library> library)
{
    const std::lock_guard lock(_mutex);
    _library = std::move(library);
}

// Returns a copy of the pointer, so the caller works on without the lock. Code that needs one
// consistent library should call this once and keep the result.
std::shared_ptr<const Library> Api::library() const
{
    const std::lock_guard lock(_mutex);
    return _library;
}

// Returns nothing for a path that is not one of the API's, which leaves the request to the caller.
// A refused login does get a reply.
std::optional<Reply> Api::handle(const QString& path, const Form& form, const QString& domain)
{
    if (path == "api/structure")
        return structure(form, domain);
    if (path == "api/resetpassword")
        return resetPassword(form);
    if (path == "api/register")
        return registerAccount(form);

    // This set and the chain of tests below must agree: a path added here without a test of its
    // own would end up in `sync`.
    static const QSet<QString> forUsers{"api/track",
                                        "api/share",
                                        "api/changepassword",
                                        "api/deleteUser",
                                        "api/pushregister",
                                        "api/appupdate",
                                        "api/remoteControl/setPresentation",
                                        "api/sync"};
    if (!forUsers.contains(path))
        return std::nullopt;
    // The name and password come with each request; no session is kept here.
    const std::optional<Account> account = _accounts.authenticate(form["username"], form["password"]);
    if (!account) {
        Log::line("refused " + path + " user=" + Log::field(form["username"]));
        return json({{"success", false}, {"error", userNotFound}}, 403);
    }
    if (path == "api/track")
        return track(*account, form);
    if (path == "api/share")
        return share(*account, form);
    if (path == "api/changepassword")
        return changePassword(*account, form);
    if (path == "api/deleteUser")
        return deleteUser(*account);
    if (path == "api/pushregister")
        return pushRegister(*account, form);
    if (path == "api/appupdate")
        return appUpdate(form, domain);
    if (path == "api/remoteControl/setPresentation")
        return setPresentation(*account, form);
    // Only "api/sync" is left at this point, since the set let no other path through.
    return sync(*account, form);
}

// The login of the app: it checks the account, takes in what the device sends along, and answers
// with the contents, resources, user record and start screen.
Reply Api::structure(const Form& form, const QString& domain)
{
    const std::optional<Account> account = _accounts.authenticate(form["username"], form["password"]);
    if (!account || !account->activated) {
        Log::line("refused login user=" + Log::field(form["username"]));
        // An account that exists but is not activated gets its own error, which is told only after
        // the password has matched.
        return json({{"error", account ? userNotActivated : userNotFound}});
    }
    // The upload is merged before the answer is put together, so the contents returned below
    // already take it into account.
    if (form.contains("contents"))
        takeUpload(account->username, parseArray(form["contents"]));
    if (form.contains("tracks"))
        logTracks(account->username, form["tracks"]);

    // One pointer serves the whole answer, so its parts belong together even if the library is
    // exchanged meanwhile.
    const std::shared_ptr<const Library> library = this->library();
    const Library::Answer answer = library->answerFor(domain);
    // The default resources are copied, and those of the library's answer for this domain follow
    // them.
    QJsonArray resources = _defaultResources;
    for (const QJsonValue resource : answer.resources)
        resources.append(resource);

    // The profile is the base of the user record, and the account's name and address are written
    // over it. The server's languages fill in only where the account has no list of its own.
    QJsonObject user = account->profile;
    user["username"] = account->username;
    user["email"] = account->email;
    if (!user.contains("languages"))
        user["languages"] = _languages;
    // A device that signs the user in the first time gets the account's language. From then on the app asks
    // in the language that its user chose there, and the answer speaks it where the account offers it: a
    // choice would else be undone at the next login that asks the server.
    const QString asked = form["lang"];
    // `signIn` stands first in the condition so that it runs at every login, even when no language
    // is sent. The language asked for is taken only if an entry of the list has it as its "value";
    // otherwise the account's own stays.
    if (_states.signIn(account->username, form["deviceId"]) && !asked.isEmpty())
        for (const QJsonValue language : user["languages"].toArray())
            if (language["value"].toString() == asked)
                user["language"] = asked;
    user["changelog"] = answer.changeLog;

    Log::line("login user=" + Log::field(account->username)
              + " contents=" + QString::number(answer.contents.size()));
    // The contents pass through the user's state on their way out, while the other parts come
    // straight from the library's answer and the profile.
    return json({{"contents", _states.apply(account->username, answer.contents)},
                 {"resources", resources},
                 {"user", user},
                 {"startscreen", answer.startScreen}});
}

// Hands `merge` a test for whether the library has an id, and logs how many contents came and how
// many were taken. An empty upload leaves no log line.
void Api::takeUpload(const QString& username, const QJsonArray& contents)
{
    const std::shared_ptr<const Library> library = this->library();
    const int taken =
        _states.merge(username, contents, [&](const QString& id) { return library->hasContent(id); });
    if (!contents.isEmpty())
        Log::line(QString("upload user=%1 contents=%2 taken=%3")
                      .arg(Log::field(username))
                      .arg(contents.size())
                      .arg(taken));
}

void Api::logTracks(const QString& username, const QString& tracks)
{
    for (const QJsonValue entry : parseArray(tracks)) {
        // An entry is an array read by position: code, time, value, group and language. A missing
        // position is undefined and shows as "null" in the log.
        const QJsonArray fields = entry.toArray();
        // All texts go into one call of `arg`, which fills the places in a single pass. In a chain
        // of calls, a "%2" inside a user's text would be taken for a place to fill.
        Log::line(QString("track user=%1 code=%2 time=%3 value=%4 group=%5 lang=%6")
                      .arg(Log::field(username), textOf(fields.at(0)), textOf(fields.at(1)),
                           Log::field(textOf(fields.at(2))), Log::field(textOf(fields.at(3))),
                           Log::field(textOf(fields.at(4)))));
    }
}

Reply Api::track(const Account& account, const Form& form)
{
    logTracks(account.username, form["tracks"]);
    return json({{"success", true}});
}

// The share is recorded in the log as the mail it stands for. Recipients come as a JSON array and
// are joined by commas; of the content only its id is logged.
Reply Api::share(const Account& account, const Form& form)
{
    QStringList recipients;
    for (const QJsonValue recipient : parseArray(form["recipient"]))
        recipients.append(recipient.toString());
    const QJsonObject content = QJsonDocument::fromJson(form["content"].toUtf8()).object();
    Log::line(QString("share mail from=%1 to=%2 copySelf=%3 content=%4 lang=%5 subject=%6 message=%7")
                  .arg(Log::field(account.email), Log::field(recipients.join(',')),
                       Log::field(form["copySelf"]), Log::field(textOf(content["id"])),
                       Log::field(form["userLang"]), Log::field(form["subject"]),
                       Log::field(form["message"])));
    return json({{"success", true}});
}

Reply Api::changePassword(const Account& account, const Form& form)
{
    const QString newPassword = form["newPassword"];
    // This fails for an empty new password, and also if the account was removed after the login
    // check.
    if (!_accounts.changePassword(account.username, newPassword))
        return json({{"success", false}, {"error", "be_error_password_invalid"}});
    Log::line("changepassword user=" + Log::field(account.username));
    // The app takes the password of the answer as the one that it sends from now on.
    return json({{"success", true}, {"username", account.username}, {"password", newPassword}});
}

// The account goes first, so that no new request for it passes the login check while its state is
// being removed.
Reply Api::deleteUser(const Account& account)
{
    _accounts.remove(account.username);
    _states.remove(account.username);
    Log::line("deleteuser user=" + Log::field(account.username));
    return json({{"success", 1}});
}

Reply Api::resetPassword(const Form& form)
{
    // Blanks around the address are dropped before it is checked and looked up. The check asks
    // only for an @, since an address that matches no account does no more than add a log line.
    const QString email = form["email"].trimmed();
    if (!email.contains('@'))
        return json({{"success", false}, {"error", "be_error_invalid_email"}});
    // The answer is the same whether or not an account has the address, so that it tells nobody which ones
    // do.
    if (const std::optional<Account> account = _accounts.withEmail(email))
        Log::line("resetpassword mail to=" + Log::field(email) + " user=" + Log::field(account->username));
    else
        Log::line("resetpassword no account for=" + Log::field(email));
    return json({{"success", true}});
}

// The profile is built from a fixed list of fields, so anything else in the form, such as
// "activated", does not get into the record.
Reply Api::registerAccount(const Form& form)
{
    // English is the default only when "lang" is absent; a field sent empty stays empty.
    QJsonObject profile{{"language", form.value("lang", "en")}, {"languages", _languages}, {"sharing", 1}};
    // The fields as they came, for the log: everything but the password.
    QString received;
    for (const char* field :
         {"forename", "surname", "company", "industry", "salutation", "phone", "newsletter"})
        if (form.contains(field)) {
            profile[field] = form[field];
            // Each field is added with a leading space, so the text can follow the address in the
            // log line directly.
            received += QString(" %1=%2").arg(field, Log::field(form[field]));
        }
    // Address and password are checked in `add`, which also decides whether the address is taken.
    const Accounts::Registration outcome = _accounts.add(form["email"].trimmed(), form["password"], profile);
    if (outcome == Accounts::Registration::Added) {
        Log::line("register mail to=" + Log::field(form["email"].trimmed()) + received);
        return json({{"success", 1}});
    }
    // Unlike the login's, these refusals are not looked up by the app: they are shown as sent.
    return json({{"success", 0}, {"error", registrationRefusal(outcome, form.value("lang", "en"))}});
}

// Stores the token as it came, in the user's state and not in the account; the log line leaves it
// out.
Reply Api::pushRegister(const Account& account, const Form& form)
{
    _states.setPushToken(account.username, form["pushToken"]);
    Log::line("pushregister user=" + Log::field(account.username));
    return json({{"success", true}});
}

Reply Api::appUpdate(const Form& form, const QString& domain)
{
    const QJsonObject update = library()->answerFor(domain).update;
    // Without an address in the library's answer, the link is built from the domain of the
    // request.
    const QString url = update["url"].toString("http://login." + domain + "/download/");
    // Without a version in the library's answer, the app gets back the one it sent, so it sees no
    // difference.
    return json({{"url", url}, {"version", update["version"].toString(form["version"])}});
}

// Only the presence of a token is checked. The choice of presentation is logged and not stored,
// and a missing id is logged as empty.
Reply Api::setPresentation(const Account& account, const Form& form)
{
    if (form["token"].isEmpty())
        return json({{"success", false}});
    Log::line(QString("remote user=%1 token=%2 presentation=%3")
                  .arg(Log::field(account.username), Log::field(form["token"]),
                       Log::field(form.value("presentation_id"))));
    return json({{"success", true}});
}

// Takes one content object where the login takes an array, and wraps it so that both go through
// the same merge. An absent, empty or unreadable object changes nothing and still gets a success.
Reply Api::sync(const Account& account, const Form& form)
{
    const QJsonObject content = QJsonDocument::fromJson(form["content"].toUtf8()).object();
    if (!content.isEmpty())
        takeUpload(account.username, QJsonArray{content});
    return json({{"success", true}});
}
