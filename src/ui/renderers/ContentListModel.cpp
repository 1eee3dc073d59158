/*
 * Looks a content up by `ContentPtr` equality and removes its first matching row, if any.
 */
#include "ui/renderers/ContentListModel.h"

ContentListModel::ContentListModel(QObject* parent)
    : TypedListModel<ContentPtr>(parent)
{}

bool ContentListModel::removeContent(const ContentPtr& content)
{
    const qsizetype row = items().indexOf(content);
    if (row < 0)
        return false;
    removeAt(int(row));
    return true;
}
