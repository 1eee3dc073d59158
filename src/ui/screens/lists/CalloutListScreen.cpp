/*
 * Shows a list of contents in a callout and reports picks with contentChange. The subclass
 * supplies the row type and, through listContents(), the data; createDataProvider() wraps the data
 * in a model, commitData() shows either the rows or the hint, and commitLayout() lets the hint set
 * the height when there are no rows. The optional hint is made before the base class sets up the
 * list.
 */
#include "ui/screens/lists/CalloutListScreen.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/kit/ViewItem.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/theme/DesktopScrollBar.h"
#include "ui/theme/Theme.h"

#include <QQmlComponent>
#include <QQmlEngine>

CalloutListScreen::CalloutListScreen(QByteArray rendererType, std::optional<QString> hintKey,
                                     QQuickItem* parent)
    : AListScreen({}, parent)
    , _rendererType(std::move(rendererType))
    , _hintKey(std::move(hintKey))
{}

ContentListModel* CalloutListScreen::rows() const
{
    return qobject_cast<ContentListModel*>(dataProvider());
}

void CalloutListScreen::onReachedStage()
{
    if (_hintKey) {
        if (QQmlEngine* engine = ViewItem::engineOf(parentItem())) {
            QQmlComponent component(engine);
            component.setData("import QtQuick\nimport Kestrova.Kit\n"
                              "Label { styleName: \"defaultMediumText\"; wrapMode: Text.Wrap;"
                              " textFormat: Text.StyledText }\n",
                              QUrl());
            // Without an engine, or if the component fails, the hint stays null, and the later
            // steps check for that.
            _hint = qobject_cast<QQuickItem*>(component.create());
        }
        if (_hint) {
            // The C++ side owns the hint: the parent set below deletes it with the screen, and the
            // QML engine must not collect it earlier.
            QQmlEngine::setObjectOwnership(_hint, QQmlEngine::CppOwnership);
            _hint->setObjectName("hint");
            _hint->setParent(this);
            _hint->setParentItem(this);
            _hint->setProperty("text", Resource::string(*_hintKey));
            _hint->setVisible(false);
            connect(_hint, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
        }
    }
    AListScreen::onReachedStage();
    if (list()) {
        list()->setObjectName("contentList");
        DesktopScrollBar::addVerticalScrollbars(list());
    }
}

QQmlComponent* CalloutListScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    // The row type's name is pasted into QML source, so it has to be a type of the imported lists
    // module.
    component->setData("import QtQuick\nimport Kestrova.Screens.Lists\n" + _rendererType
                           + " { width: ListView.view.width }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* CalloutListScreen::createDataProvider()
{
    const std::optional<ContentList> contents = listContents();
    // No contents and no hint means no model at all. With a hint an empty model is made instead.
    if (!contents && !_hintKey)
        return nullptr;
    auto* model = new ContentListModel;
    model->setItems(contents.value_or(ContentList()));
    // A tap on the row selected already changes no selection, so it needs this signal of its own
    // to be announced.
    connect(model, &ItemListModel::reselected, this, [this] { onChange(); });
    return model;
}

void CalloutListScreen::commitData()
{
    AListScreen::commitData();
    // A missing model counts as empty, so the list and the hint are never both visible.
    const bool hasRows = rows() && rows()->rowCount() > 0;
    if (list())
        list()->setVisible(hasRows);
    if (_hint)
        _hint->setVisible(!hasRows);
    invalidateSize();
}

void CalloutListScreen::commitLayout()
{
    AListScreen::commitLayout();
    if (!_hint || !list())
        return;
    const Padding& padding = Theme::paddingCallout();
    _hint->setPosition({padding.left(), padding.top()});
    // The width goes first because the wrapped text's implicit height depends on it. A screen 400
    // wide with paddings of 20 at each side gives the hint 360.
    _hint->setWidth(std::max(0.0, width() - padding.left() - padding.right()));
    _hint->setHeight(_hint->implicitHeight());
    // Without rows the hint alone gives the callout its height.
    if (!list()->isVisible())
        setImplicitHeight(padding.top() + _hint->height() + padding.bottom());
}

void CalloutListScreen::onChange()
{
    ContentListModel* model = rows();
    if (!model)
        return;
    const int picked = model->selectedIndex();
    // The selection can be -1, which is no pick and announces nothing.
    if (picked >= 0 && picked < model->rowCount())
        emit contentChange(model->at(picked));
}
