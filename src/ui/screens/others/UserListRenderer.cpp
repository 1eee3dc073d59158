/*
 * Offers the remove button where the row's name differs from the active user's, and passes a tap
 * on it to the model as a request that removes nothing yet.
 */
#include "ui/screens/others/UserListRenderer.h"

#include "core/User.h"
#include "ui/screens/others/UserListModel.h"

UserListRenderer::UserListRenderer(QQuickItem* parent)
    : SettingsListRenderer(parent)
{}

bool UserListRenderer::isRemovable(const QVariant& item) const
{
    const User* active = User::activeUser();
    return !active || active->username != item.toString();
}

void UserListRenderer::onRemoveButtonTriggered()
{
    if (auto* rows = qobject_cast<UserListModel*>(model()))
        rows->requestRemoval(index());
}
