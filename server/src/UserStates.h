#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>

/// What each user changed on a device, kept in the state folder so that it comes back at the next login:
/// favourite, viewing and deletion marks on library contents, the user's own presentations, and the
/// devices that the user has signed in from.
class UserStates
{
public:
    explicit UserStates(QString folder);

    /// Takes the contents that a device uploaded; `isLibraryContent` tells the library's ids apart.
    /// Answers how many items it took.
    int merge(const QString& username, const QJsonArray& uploaded,
              const std::function<bool(const QString&)>& isLibraryContent);
    /// The library's contents with the user's marks on them, followed by the user's own presentations.
    QJsonArray apply(const QString& username, const QJsonArray& contents);
    void setPushToken(const QString& username, const QString& token);
    /// Notes a login of the user from that device; answers whether the device had signed the user in
    /// before.
    bool signIn(const QString& username, const QString& deviceId);
    void remove(const QString& username);

private:
    QJsonObject& stateOf(const QString& username);
    QString pathOf(const QString& username) const;
    void save(const QString& username);

    QString _folder;
    std::mutex _mutex;
    QHash<QString, QJsonObject> _states;
};
