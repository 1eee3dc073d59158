#pragma once

#include "ui/kit/ItemListModel.h"

class User;

/// The stored users as a list's rows: the users store's own list, not a copy, so that removing a row
/// removes that user from the store. A row's item is the user's name.
class UserListModel : public ItemListModel
{
    Q_OBJECT

public:
    explicit UserListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    /// The user of a row; null out of range.
    User* userAt(int row) const;
    /// The row of the user with exactly that name; −1 for none.
    int rowOf(const QString& username) const;

    /// Drops the row's user from the device: record, secrets and folder. Refused for the active user.
    void removeUserAt(int row);

    /// A row's remove button asks to remove its user.
    void requestRemoval(int row) { emit removeUser(row); }

signals:
    void removeUser(int row);

protected:
    QVariant itemAt(int row) const override;
};
