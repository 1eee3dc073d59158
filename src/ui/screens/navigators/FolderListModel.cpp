#include "ui/screens/navigators/FolderListModel.h"

FolderListModel::FolderListModel(QObject* parent)
    : TypedListModel<ContentPtr>(parent)
{}

int FolderListModel::indexOf(const ContentPtr& content) const
{
    if (!content)
        return -1;
    // By id: the tree may hold a newer node of the same folder after an update.
    for (int row = 0; row < items().size(); ++row)
        if (items().at(row) && items().at(row)->id == content->id)
            return row;
    return -1;
}
