#pragma once

#include "core/Content.h"
#include "ui/kit/TypedListModel.h"

/// The contents that a content list shows, one `ContentPtr` a row.
class ContentListModel : public TypedListModel<ContentPtr>
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ContentListModel(QObject* parent = nullptr);

    /// Takes the content's row out; false when the list does not show it.
    bool removeContent(const ContentPtr& content);
};
