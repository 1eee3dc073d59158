#pragma once

#include "core/Content.h"
#include "ui/kit/TypedListModel.h"

/// The entries of a menu: contents, in the order in which the menu lists them. The header menu's
/// favourites entry tells through it of the contents dragged over it, as the list's own events.
class MenuListModel : public TypedListModel<ContentPtr>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menus")

public:
    explicit MenuListModel(QObject* parent = nullptr);

    /// The row of a content; -1 when the menu does not list it.
    int indexOf(const ContentPtr& content) const;
    /// The content of the first selected row; null for none.
    ContentPtr selectedContent() const;

signals:
    /// A content that is no favourite yet came over the favourites entry, left it again, or was dropped.
    void favoriteDragEnter(const ContentPtr& content);
    void favoriteDragExit(const ContentPtr& content);
    void favoriteDrop(const ContentPtr& content);
};
