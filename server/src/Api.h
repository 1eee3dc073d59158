#pragma once

#include "Accounts.h"
#include "Library.h"
#include "UserStates.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

/// One answer of the server.
struct Reply
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
};

/// The requests that the app posts to its login host: the login with its structure answer, tracking, sharing,
/// the account requests, push registration, remote control, update and sync. Every request made for a
/// logged-in user must carry that user's name and password.
class Api
{
public:
    struct Setup
    {
        QString stateFolder;
        QJsonArray sampleAccounts;
        QJsonArray languages;        // [{label, value}], offered to every account
        QJsonArray defaultResources; // the edition's own resources, put before the library's
    };

    Api(const Setup& setup, std::shared_ptr<const Library> library);

    void setLibrary(std::shared_ptr<const Library> library);
    std::shared_ptr<const Library> library() const;

    /// The answer to a form post to `path` ("api/structure" and so on) from a user who reached the server at
    /// `domain`; none for a path that is no request of the app.
    std::optional<Reply> handle(const QString& path, const QHash<QString, QString>& form,
                                const QString& domain);

private:
    using Form = QHash<QString, QString>;
    Reply structure(const Form& form, const QString& domain);
    Reply track(const Account& account, const Form& form);
    Reply share(const Account& account, const Form& form);
    Reply changePassword(const Account& account, const Form& form);
    Reply deleteUser(const Account& account);
    Reply resetPassword(const Form& form);
    Reply registerAccount(const Form& form);
    Reply pushRegister(const Account& account, const Form& form);
    Reply appUpdate(const Form& form, const QString& domain);
    Reply setPresentation(const Account& account, const Form& form);
    Reply sync(const Account& account, const Form& form);

    void logTracks(const QString& username, const QString& tracks);
    void takeUpload(const QString& username, const QJsonArray& contents);

    Accounts _accounts;
    UserStates _states;
    QJsonArray _languages;
    QJsonArray _defaultResources;
    mutable std::mutex _mutex;
    std::shared_ptr<const Library> _library;
};
