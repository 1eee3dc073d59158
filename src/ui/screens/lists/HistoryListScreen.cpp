/*
 * Supplies the callout list with the viewing history, asking for at most sixteen contents.
 */
#include "ui/screens/lists/HistoryListScreen.h"

HistoryListScreen::HistoryListScreen(QQuickItem* parent)
    : CalloutListScreen("HistoryListRenderer", QString("tooltip_history"), parent)
{}

std::optional<ContentList> HistoryListScreen::listContents() const
{
    return Content::history(MAXIMUM_COUNT);
}
