/*
 * Translates between contents and rows, with -1 for a null or unlisted content and null for a row
 * out of range.
 */
#include "ui/renderers/MenuListModel.h"

MenuListModel::MenuListModel(QObject* parent)
    : TypedListModel<ContentPtr>(parent)
{}

int MenuListModel::indexOf(const ContentPtr& content) const
{
    return content ? int(items().indexOf(content)) : -1;
}

ContentPtr MenuListModel::selectedContent() const
{
    const int row = selectedIndex();
    return row >= 0 && row < count() ? at(row) : nullptr;
}
