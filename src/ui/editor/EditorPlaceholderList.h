#pragma once

#include "ui/editor/EditorReplacements.h"
#include "ui/kit/TypedListModel.h"
#include "ui/kit/ViewItem.h"

#include <QColor>

/// The list of the plain placeholders of the editor's slides, one row each with an input for its value,
/// on a flat background. The rows write what the user types straight into the replacements that the
/// editor gave, which it shares, so a typed value is the editor's at once.
class EditorPlaceholderList : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ItemListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool isEditing READ isEditing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)

public:
    static constexpr auto KIND = "EditorPlaceholderList";
    static constexpr auto BACKGROUND = "editor_placeholder_background";

    explicit EditorPlaceholderList(QQuickItem* parent = nullptr);

    /// The replacements that the rows show and edit, in row order.
    const QList<ReplacementPtr>& replacements() const { return _rows->items(); }
    void setReplacements(const QList<ReplacementPtr>& replacements);
    bool hasRows() const { return _rows->rowCount() > 0; }
    ItemListModel* rows() const { return _rows; }

    /// Whether the placeholder editor is open; opening it scrolls the list to its top.
    bool isEditing() const { return _editing; }
    void setEditing(bool editing);

    QColor backgroundColor() const;

    /// The list that `row` lies in; none for a row of another list.
    static EditorPlaceholderList* owning(const QQuickItem* row);
    /// A row tells that the user typed a value.
    void rowEdited(const ReplacementPtr& replacement);

signals:
    void editingChanged();
    /// The user typed the value of `replacement`, which holds it already.
    void valueEdited(const ReplacementPtr& replacement);

private:
    TypedListModel<ReplacementPtr>* _rows;
    bool _editing = false;
};
