/*
 * Lists folders in a column and emits `contentChange` for the one chosen. `setContents` has to
 * come before the list is built, because the rows are filled once. A choice made ahead is kept in
 * one static slot shared by all columns; the next column to build its rows takes it and applies it
 * after a delay.
 */
#include "ui/screens/navigators/FoldersMenuScreen.h"

#include "ui/screens/navigators/FolderListModel.h"
#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

ContentPtr& forced()
{
    static ContentPtr content;
    return content;
}

} // namespace

FoldersMenuScreen::FoldersMenuScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{
    setObjectName("foldersMenu");
}

FoldersMenuScreen::~FoldersMenuScreen() = default;

const ContentPtr& FoldersMenuScreen::forcedSelectedContent()
{
    return forced();
}

void FoldersMenuScreen::setForcedSelectedContent(ContentPtr content)
{
    forced() = std::move(content);
}

void FoldersMenuScreen::setContents(ContentList contents)
{
    _contents = std::move(contents);
    invalidateData();
}

void FoldersMenuScreen::onReachedStage()
{
    AListScreen::onReachedStage();
    DesktopScrollBar::addVerticalScrollbars(list());
}

QQuickItem* FoldersMenuScreen::createList()
{
    QQuickItem* list = AListScreen::createList();
    if (list) {
        list->setObjectName("folders");
        list->setProperty("styleName", LIST_STYLE_NAME);
    }
    return list;
}

QQmlComponent* FoldersMenuScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Screens.Navigators\n"
                       "FolderMenuRenderer { width: ListView.view.width }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* FoldersMenuScreen::createDataProvider()
{
    // A built column keeps its first folders.
    if (_rows)
        return _rows;
    _rows = new FolderListModel(this);
    _rows->setItems(_contents);
    // Choosing the selected row again changes no index, so `onChange` would not hear of it.
    connect(_rows, &ItemListModel::reselected, this, [this] { announce(); });
    return _rows;
}

void FoldersMenuScreen::dataProviderCreated()
{
    // Taking the choice empties the slot, so it serves one column only, even if that column does
    // not list the folder.
    ContentPtr chosen = std::exchange(forced(), nullptr);
    if (!chosen)
        return;
    _forcedSelection.start(FORCED_SELECTION_DELAY, [this, chosen] {
        // A folder that the column does not list selects nothing.
        if (const int row = _rows ? _rows->indexOf(chosen) : -1; row >= 0)
            _rows->setSelectedIndex(row);
    });
}

void FoldersMenuScreen::removeSelection()
{
    if (!_rows)
        return;
    // Clearing the selection is not a user's choice. Without the flag, `onChange` would stop the
    // timer and a choice made ahead would be lost.
    _quiet = true;
    _rows->setSelectedIndex(-1);
    _quiet = false;
}

ContentPtr FoldersMenuScreen::selectedContent() const
{
    const int row = _rows ? _rows->selectedIndex() : -1;
    // The row is checked against the count as well, so an index beyond the rows gives null.
    return row >= 0 && row < _rows->count() ? _rows->at(row) : nullptr;
}

void FoldersMenuScreen::onChange()
{
    if (_quiet)
        return;
    // A choice of the user's comes before the one made ahead.
    _forcedSelection.stop();
    announce();
}

void FoldersMenuScreen::announce()
{
    // With nothing selected there is nothing to announce, so listeners never receive a null folder
    // from here.
    if (const ContentPtr folder = selectedContent())
        emit contentChange(folder);
}
