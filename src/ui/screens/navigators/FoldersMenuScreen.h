#pragma once

#include "platform/Timer.h"
#include "ui/screens/base/AListScreen.h"

class FolderListModel;

/// A folder column of the folder-and-content navigator: the sub-folders of one folder, one entry each.
/// A tap on an entry, also on the one already selected, announces that folder with `contentChange`.
///
/// A folder can be chosen ahead for the next column that builds its data (`setForcedSelectedContent`):
/// that column selects it a moment after it shows, and the navigator walks into it as on a tap. The start
/// screen's tiles and the change log lead to a folder that way.
class FoldersMenuScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "foldersMenuScreen";
    static constexpr auto EVENT_CONTENT_CHANGE = "contentChange";
    static constexpr auto LIST_STYLE_NAME = "subMenu";
    /// How long after its data the column selects the folder chosen ahead.
    static constexpr Clock::Duration FORCED_SELECTION_DELAY = 250ms;

    explicit FoldersMenuScreen(QQuickItem* parent = nullptr);
    ~FoldersMenuScreen() override;

    /// The folder that the next column to build its data selects; taken and cleared by that column.
    static const ContentPtr& forcedSelectedContent();
    static void setForcedSelectedContent(ContentPtr content);

    const ContentList& contents() const { return _contents; }
    /// A column keeps the folders of its first data; a new value only marks the data.
    void setContents(ContentList contents);
    /// Clears the selection without announcing a change.
    void removeSelection() override;
    /// The selected folder, or null.
    ContentPtr selectedContent() const;

protected:
    void onReachedStage() override;
    QQuickItem* createList() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void dataProviderCreated() override;
    void onChange() override;

private:
    void announce();

    ContentList _contents;
    FolderListModel* _rows = nullptr;
    Timer _forcedSelection;
    bool _quiet = false;
};
