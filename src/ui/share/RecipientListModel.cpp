/*
 * Adds only the parent; the list behaviour is the base's.
 */
#include "ui/share/RecipientListModel.h"

RecipientListModel::RecipientListModel(QObject* parent)
    : TypedListModel<QString>(parent)
{}
