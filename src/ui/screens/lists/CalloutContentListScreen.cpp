/*
 * Feeds the callout list with the shown content's children; without a content or a hint there is
 * no model.
 */
#include "ui/screens/lists/CalloutContentListScreen.h"

CalloutContentListScreen::CalloutContentListScreen(QQuickItem* parent)
    : CalloutListScreen("CalloutContentListRenderer", std::nullopt, parent)
{}

std::optional<ContentList> CalloutContentListScreen::listContents() const
{
    if (!content())
        return std::nullopt;
    return Content::withParentId(content()->id);
}
