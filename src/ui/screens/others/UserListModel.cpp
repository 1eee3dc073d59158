/*
 * Presents the users store as flat rows, so a row number holds only until the store's list
 * changes. A removal has two steps: requestRemoval() merely emits a signal, and removeUserAt()
 * later does the work.
 */
#include "ui/screens/others/UserListModel.h"

#include "core/User.h"

UserListModel::UserListModel(QObject* parent)
    : ItemListModel(parent)
{}

int UserListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(User::users().size());
}

User* UserListModel::userAt(int row) const
{
    const QList<std::shared_ptr<User>>& users = User::users();
    return row >= 0 && row < users.size() ? users.at(row).get() : nullptr;
}

int UserListModel::rowOf(const QString& username) const
{
    const QList<std::shared_ptr<User>>& users = User::users();
    for (int row = 0; row < users.size(); ++row)
        if (users.at(row)->username == username)
            return row;
    return -1;
}

void UserListModel::removeUserAt(int row)
{
    User* user = userAt(row);
    const User* active = User::activeUser();
    // Names are also compared without regard to case: while "anna" is active, a second record
    // "Anna" is refused too. A missing name counts as empty.
    if (!user || user == active
        || (active
            && user->username.value_or(QString()).toLower()
                   == active->username.value_or(QString()).toLower()))
        return;
    // The store removes the record from the list that the rows show: the row goes with it, once.
    const std::shared_ptr<User> kept = User::users().at(row);
    // The bare pointer from userAt() owns nothing; the share in "kept" holds the record alive
    // while the store drops it from the list.
    beginRemoveRows({}, row, row);
    User::removeUser(*kept);
    endRemoveRows();
}

QVariant UserListModel::itemAt(int row) const
{
    const User* user = userAt(row);
    return user ? QVariant(user->username.value_or(QString())) : QVariant();
}
