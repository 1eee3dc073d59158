/*
 * Keeps one pending choice for the editor in a function-local static, shared by the whole process:
 * setting replaces it, reading leaves it, and taking empties it in the same step.
 */
#include "ui/renderers/EditorSelection.h"

namespace {

std::optional<EditorSelection::Selection>& selection()
{
    static std::optional<EditorSelection::Selection> value;
    return value;
}

} // namespace

void EditorSelection::setSelectedPresentation(const ContentPtr& presentation, bool copy)
{
    selection() = Selection{presentation, copy};
}

const std::optional<EditorSelection::Selection>& EditorSelection::selectedPresentation()
{
    return selection();
}

std::optional<EditorSelection::Selection> EditorSelection::takeSelectedPresentation()
{
    return std::exchange(selection(), std::nullopt);
}
