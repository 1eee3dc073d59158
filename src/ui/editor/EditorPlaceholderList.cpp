/*
 * Holds the shared replacements as list rows and passes a row's edit on as `valueEdited`; a row
 * finds its list by climbing its parents.
 */
#include "ui/editor/EditorPlaceholderList.h"

#include "core/Resource.h"

EditorPlaceholderList::EditorPlaceholderList(QQuickItem* parent)
    : ViewItem(KIND, moduleFile("Kestrova.Editor", "EditorPlaceholderListView.qml"), parent)
    , _rows(new TypedListModel<ReplacementPtr>(this))
{}

void EditorPlaceholderList::setReplacements(const QList<ReplacementPtr>& replacements)
{
    _rows->setItems(replacements);
}

void EditorPlaceholderList::setEditing(bool editing)
{
    if (_editing == editing)
        return;
    _editing = editing;
    // Only opening scrolls, and before `editingChanged`; without a view, or a "list" in it,
    // nothing is scrolled.
    if (_editing)
        if (QQuickItem* list = view() ? view()->findChild<QQuickItem*>("list") : nullptr)
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    emit editingChanged();
}

QColor EditorPlaceholderList::backgroundColor() const
{
    return QColor::fromRgb(Resource::color(BACKGROUND));
}

EditorPlaceholderList* EditorPlaceholderList::owning(const QQuickItem* row)
{
    // Starts at the parent, so the nearest enclosing list wins and a null row gives null.
    for (QQuickItem* item = row ? row->parentItem() : nullptr; item; item = item->parentItem())
        if (auto* list = qobject_cast<EditorPlaceholderList*>(item))
            return list;
    return nullptr;
}

void EditorPlaceholderList::rowEdited(const ReplacementPtr& replacement)
{
    emit valueEdited(replacement);
}
