#pragma once

#include "core/Content.h"

/// The custom presentation that the editor is to open next, chosen in a content list before the list
/// runs the action "editor": to edit it in place, or as a copy that becomes a new custom presentation.
/// The editor takes it when it opens.
class EditorSelection
{
public:
    struct Selection
    {
        ContentPtr presentation;
        bool copy = false;
    };

    static void setSelectedPresentation(const ContentPtr& presentation, bool copy);
    static const std::optional<Selection>& selectedPresentation();
    /// The selection, which is then forgotten.
    static std::optional<Selection> takeSelectedPresentation();

    EditorSelection() = delete;
};
