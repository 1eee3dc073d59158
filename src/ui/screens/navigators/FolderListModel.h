#pragma once

#include "core/Content.h"
#include "ui/kit/TypedListModel.h"

/// The entries of a folder column: folders, in the order of the content tree.
class FolderListModel : public TypedListModel<ContentPtr>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the folder columns")

public:
    explicit FolderListModel(QObject* parent = nullptr);

    /// The row of a folder; -1 when the column does not list it.
    int indexOf(const ContentPtr& content) const;
};
