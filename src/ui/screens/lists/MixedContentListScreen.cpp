#include "ui/screens/lists/MixedContentListScreen.h"

#include "ui/common/FillIn.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/screens/lists/MixedContentListRenderer.h"
#include "ui/screens/navigators/Action.h"
#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

constexpr auto SHARE_CONNECTED = "screenHearsShare";

} // namespace

MixedContentListScreen::MixedContentListScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{}

ContentList MixedContentListScreen::rowsOf(const ContentPtr& content)
{
    if (!content)
        return {};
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
    // Parented once made: a parent given to the constructor stands on the stage before the item can hear of
    // it, and the fill-in would never make its view.
    _fillIn = new FillIn;
    _fillIn->setParent(this);
    _fillIn->setParentItem(this);
    _fillIn->setObjectName("fillIn");
    _fillIn->setVisible(false);
    AListScreen::onReachedStage();
    if (QQuickItem* rows = list()) {
        rows->setObjectName("contentList");
        DesktopScrollBar::addVerticalScrollbars(rows);
        if (auto* items = rows->property("contentItem").value<QQuickItem*>())
            connect(items, &QQuickItem::childrenChanged, this, &MixedContentListScreen::connectRenderers);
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
    const int picked = model->selectedIndex();
    if (picked >= 0 && picked < model->rowCount())
        emit contentChange(model->at(picked));
}

void MixedContentListScreen::connectRenderers()
{
    const auto* items = list() ? list()->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!items)
        return;
    for (QQuickItem* child : items->childItems()) {
        auto* row = qobject_cast<MixedContentListRenderer*>(child);
        if (!row || row->property(SHARE_CONNECTED).toBool())
            continue;
        row->setProperty(SHARE_CONNECTED, true);
        connect(row, &MixedContentListRenderer::share, this, &AScreen::share);
    }
}
