/*
 * Turns one content into rows and reports taps on them. createDataProvider asks rowsOf for the
 * contents and puts them in a model; commitData then shows either the list or the fill-in in its
 * place. A repeated tap on the selected row goes through onChange, which emits contentChange with
 * the picked content, and a row's share signal is passed on as this screen's own.
 */
#include "ui/screens/lists/MixedContentListScreen.h"

#include "ui/common/FillIn.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/screens/lists/MixedContentListRenderer.h"
#include "ui/screens/navigators/Action.h"
#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>

MixedContentListScreen::MixedContentListScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{}

ContentList MixedContentListScreen::rowsOf(const ContentPtr& content)
{
    if (!content)
        return {};
    // The order decides: a content that carries a list as its data is shown by that list, whatever
    // its action name or children. One without an action name matches neither comparison below and
    // ends at its children.
    if (const ContentList* hits = content->dataAs<ContentList>())
        return *hits;
    const std::optional<QString> action = content->actionName();
    if (action == Action::FAVORITES)
        return Content::favorites().value_or(ContentList());
    if (action == Action::HISTORY)
        return Content::history().value_or(ContentList());
    return Content::withParentId(content->id).value_or(ContentList());
}

void MixedContentListScreen::onReachedStage()
{
    // Beneath the list, shown in its place when there are no rows.
    _fillIn = FillIn::addTo(this);
    // Hidden until commitData decides; that method returns early while the list or the fill-in is
    // missing.
    _fillIn->setVisible(false);
    AListScreen::onReachedStage();
    if (QQuickItem* rows = list()) {
        rows->setObjectName("contentList");
        DesktopScrollBar::addVerticalScrollbars(rows);
    }
}

QQmlComponent* MixedContentListScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Screens.Lists\n"
                       "MixedContentListRenderer { width: ListView.view.width }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* MixedContentListScreen::createDataProvider()
{
    // Stored before the check for emptiness, so that rows() does not keep the contents of an
    // earlier list.
    _rows = rowsOf(content());
    if (_rows.isEmpty())
        return nullptr;
    auto* model = new ContentListModel;
    model->setItems(_rows);
    // A tap on the selected row announces its content again.
    connect(model, &ItemListModel::reselected, this, [this] { onChange(); });
    return model;
}

void MixedContentListScreen::commitData()
{
    AListScreen::commitData();
    if (!list() || !_fillIn)
        return;
    // A missing model and one with no rows count alike, since createDataProvider returns null for
    // an empty list.
    const bool hasRows = dataProvider() && dataProvider()->rowCount() > 0;
    list()->setVisible(hasRows);
    _fillIn->setVisible(!hasRows);
}

void MixedContentListScreen::commitLayout()
{
    AListScreen::commitLayout();
    if (_fillIn)
        _fillIn->setSize({width(), height()});
}

void MixedContentListScreen::onChange()
{
    auto* model = qobject_cast<ContentListModel*>(dataProvider());
    if (!model)
        return;
    // With nothing selected, or an index past the last row, no content is announced.
    const int picked = model->selectedIndex();
    if (picked >= 0 && picked < model->rowCount())
        emit contentChange(model->at(picked));
}

void MixedContentListScreen::onRendererAdded(QQuickItem* renderer)
{
    if (auto* row = qobject_cast<MixedContentListRenderer*>(renderer))
        connect(row, &MixedContentListRenderer::share, this, &AScreen::share);
}
