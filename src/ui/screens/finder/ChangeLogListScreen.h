#pragma once

#include "models/ChangeLogEntryModel.h"
#include "ui/screens/base/AListScreen.h"
#include "ui/screens/base/ICalloutScreen.h"

/// The change log of the signed-in user in the user's language, newest entries as the server sent them,
/// one `ChangeLogEntryRenderer` row each; a hint stands in for an empty log. A tap on an entry leads to
/// the content it is about: its viewer, or the main area; a sub-folder opens its parent, whose folder
/// column then selects it. Each time the list has arrived it notes the time of the user's look at the
/// log, against which the menus mark newer entries.
///
/// On tablets and desktops it shows in a callout of its own width, at most as high as the stage less a
/// margin; on phones it fills the content area.
class ChangeLogListScreen : public AListScreen, public ICalloutScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen catalogue makes the change log screen")
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY entriesChanged)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(double hintMargin READ hintMargin CONSTANT)

public:
    static constexpr auto ID = "changeLogListScreen";
    static constexpr auto EVENT_CONTENT_CHANGE = "contentChange";
    /// In design pixels.
    static constexpr double PREFERRED_WIDTH = 800;
    /// What the list leaves of the stage's height outside phones, in design pixels.
    static constexpr double STAGE_MARGIN = 320;
    /// Around the hint, in design pixels.
    static constexpr double HINT_MARGIN = 35;

    ChangeLogListScreen();

    double preferredWidth() const override;
    double preferredHeight() const override { return -1; }

    bool hasEntries() const { return _entryCount > 0; }
    QString hint() const;
    double hintMargin() const;

    /// The content that a tap on the entry shows: the entry's content, but for a folder below the main
    /// menu its parent (on phones only when the folder is empty); none when it is not in the tree. Sets
    /// `forcedSelection` to the folder when the parent is to open with it selected.
    static ContentPtr targetOf(const ChangeLogEntryModel& entry, ContentPtr* forcedSelection = nullptr);

    /// Shows the entry's content as a tap on its row does.
    void open(const ChangeLogEntryModel& entry);

signals:
    void entriesChanged();

protected:
    void onReachedStage() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void commitData() override;
    void commitLayout() override;
    void onChange() override;
    void onTransitionedIn() override;

private:
    int _entryCount = 0;
};
