#pragma once

#include "ui/screens/others/SettingsListRenderer.h"

/// A row of the user list: the user's name, the check mark on the signed-in user, and a remove button on
/// every other user's row. Its item is the user's name.
class UserListRenderer : public SettingsListRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto EVENT_REMOVE_USER = "removeUser";

    explicit UserListRenderer(QQuickItem* parent = nullptr);

protected:
    QString textOf(const QVariant& item) const override { return item.toString(); }
    bool isRemovable(const QVariant& item) const override;
    /// The list's rows announce that the row's user is to be removed.
    void onRemoveButtonTriggered() override;
};
