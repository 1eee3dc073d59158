/*
 * Builds the rows of the change log once per data commit, sizes the list and leads a picked row to
 * its content. A pick runs from onChange() through open() to targetOf(), which may swap a folder
 * for its parent; the result goes to a viewer first and to the shell's main area if none takes it.
 * The entry count kept by commitData() decides in commitLayout() whether the rows or the hint give
 * the height.
 */
#include "ui/screens/finder/ChangeLogListScreen.h"

#include "core/ChangeLog.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "platform/Clock.h"
#include "ui/kit/TypedListModel.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/finder/ChangeLogEntryRenderer.h"
#include "ui/screens/navigators/FoldersMenuScreen.h"
#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace {

class EntryModel : public TypedListModel<ChangeLogEntryModel>
{
};

} // namespace

ChangeLogListScreen::ChangeLogListScreen()
    : AListScreen(ViewItem::moduleFile("Kestrova.Screens.Finder", "ChangeLogListScreenView.qml"))
{
    setObjectName(ID);
}

double ChangeLogListScreen::preferredWidth() const
{
    return dip(PREFERRED_WIDTH);
}

QString ChangeLogListScreen::hint() const
{
    return Resource::string("tooltip_history");
}

double ChangeLogListScreen::hintMargin() const
{
    return dip(HINT_MARGIN);
}

void ChangeLogListScreen::onReachedStage()
{
    AListScreen::onReachedStage();
    if (list()) {
        list()->setObjectName("changeLogList");
        DesktopScrollBar::addVerticalScrollbars(list());
    }
    // The view's height changes when its text wraps anew, and the screen has to be measured again
    // then.
    if (QQuickItem* shown = view())
        connect(shown, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
}

QQmlComponent* ChangeLogListScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Screens.Finder\n"
                       "ChangeLogEntryRenderer { width: ListView.view ? ListView.view.width : 0 }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* ChangeLogListScreen::createDataProvider()
{
    const User* user = User::activeUser();
    auto* model = new EntryModel;
    // Without a user, a language or a log the model stays empty rather than null, which hides the
    // list and leaves the hint.
    if (user && user->language)
        model->setItems(
            ChangeLog::getEntriesByLanguage(*user->language).value_or(QList<ChangeLogEntryModel>()));
    return model;
}

void ChangeLogListScreen::commitData()
{
    AListScreen::commitData();
    const int count = dataProvider() ? dataProvider()->rowCount() : 0;
    if (list())
        list()->setVisible(count > 0);
    // Bindings to hasEntries run again only when the count differs, so a refresh with as many
    // entries emits nothing.
    if (count != _entryCount) {
        _entryCount = count;
        emit entriesChanged();
    }
}

void ChangeLogListScreen::commitLayout()
{
    QQuickItem* rows = list();
    if (!rows)
        return;
    rows->setWidth(width());
    if (Environment::isPhone()) {
        rows->setHeight(height());
        return;
    }
    const double stage = window() ? window()->height() : height();
    const double natural = rows->property("contentHeight").toDouble();
    // The list is as high as its rows up to the cap. With a stage of 1000, a margin of 320 and a
    // scale of 1, rows of 900 give 680 and rows of 200 give 200; a stage of 300 gives 0, not a
    // negative height.
    rows->setHeight(std::max(0.0, std::min(natural, stage - dip(STAGE_MARGIN))));
    // Without entries the hint and its margins make the height.
    setImplicitHeight(hasEntries() ? rows->height() : (view() ? view()->implicitHeight() : 0));
}

void ChangeLogListScreen::onChange()
{
    // The cast is unchecked: it holds because createDataProvider() makes no other kind of model,
    // and must change along with it.
    auto* rows = static_cast<EntryModel*>(dataProvider());
    const int picked = rows ? rows->selectedIndex() : -1;
    if (picked < 0 || picked >= rows->rowCount())
        return;
    const ChangeLogEntryModel entry = rows->at(picked);
    // The entry is copied first and the selection cleared before opening, so that the same row can
    // be picked again. A further call caused by the clearing finds -1 and returns.
    rows->setSelectedIndex(-1);
    open(entry);
}

ContentPtr ChangeLogListScreen::targetOf(const ChangeLogEntryModel& entry, ContentPtr* forcedSelection)
{
    ContentPtr content = entry.id ? Content::withId(*entry.id) : nullptr;
    // Non-folders and folders directly in the main menu are shown as they are; only deeper folders
    // go on to the choice below.
    if (!content || !content->isFolder() || content->pId == Content::MAIN_MENU_CONTENT_PARENT_ID)
        return content;
    if (Environment::isPhone()) {
        // A phone's list of an empty folder would show nothing: the folder's parent shows it instead.
        if (Content::withParentIdCount(content->id) == 0)
            return Content::parentOf(content);
        return content;
    }
    // The parent's folder column opens with the folder selected.
    if (forcedSelection)
        *forcedSelection = content;
    return Content::parentOf(content);
}

void ChangeLogListScreen::open(const ChangeLogEntryModel& entry)
{
    ContentPtr forced;
    const ContentPtr content = targetOf(entry, &forced);
    if (!content)
        return;
    // The selection is handed over before the content is shown, so that it is in place when the
    // folder column opens.
    if (forced)
        FoldersMenuScreen::setForcedSelectedContent(forced);
    if (Content::view(content)) {
        close();
        return;
    }
    if (ShellRoot* root = ShellRoot::instance())
        root->delegateContent(content);
}

void ChangeLogListScreen::onTransitionedIn()
{
    AListScreen::onTransitionedIn();
    if (User* user = User::activeUser()) {
        user->lastChangeLogAccessTime = double(Clock::instance()->now());
        // The new access time is saved at once.
        User::saveUsers();
    }
}
