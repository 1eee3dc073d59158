/*
 * Builds a list when the screen reaches the stage, then fills and sizes it in the drawing pass.
 * Reaching the stage creates the list, hands it the delegate and marks the data, and the pass that
 * follows commits data, styles and layout in that order. Rows are tracked through the children of
 * the list's content item: each change there hands unseen renderers to a hook and, once the
 * transition in has ended, lets waiting rows make their pictures. A missing list turns the later
 * steps into no-ops.
 */
#include "ui/screens/base/AListScreen.h"

#include "core/Units.h"
#include "ui/common/IDeferredImageListRenderer.h"
#include "ui/kit/ItemListModel.h"
#include "ui/kit/ViewItem.h"

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace {

/// Marks a renderer that the screen has seen; the list reuses its renderers.
constexpr auto RENDERER_SEEN = "screenSawRenderer";

} // namespace

AListScreen::AListScreen(QUrl viewSource, QQuickItem* parent)
    : AScreen(std::move(viewSource), parent)
{}

void AListScreen::setDelayDataProviderCreation(bool delay)
{
    if (_delayDataProviderCreation == delay)
        return;
    _delayDataProviderCreation = delay;
    // A pass that ran while creation was delayed left the data alone, yet its mark was cleared
    // with the others. Marking again is what makes the next pass build the rows once the delay is
    // lifted.
    invalidateData();
}

void AListScreen::onReachedStage()
{
    AScreen::onReachedStage();
    _list = createList();
    if (!_list)
        return;
    _list->setParent(this);
    _list->setParentItem(this);
    if (QQmlComponent* renderer = createItemRenderer())
        _list->setProperty("delegate", QVariant::fromValue(renderer));
    // Rows made later learn that they may make their pictures, as those shown already did.
    if (auto* rows = _list->property("contentItem").value<QQuickItem*>())
        connect(rows, &QQuickItem::childrenChanged, this, [this] {
            // The flag stays set after the first arrival, so rows created by later scrolling are
            // released here at once, while rows made during the transition wait for
            // `onTransitionedIn`.
            if (_imagesAllowed)
                allowImages();
            takeNewRenderers();
        });
    // The property is looked up by name because a subclass's `createList` may return an item
    // without `contentHeight`. The list is known here just as a QQuickItem, so the connection has
    // to use the string form.
    connect(_list, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });
    if (_list->metaObject()->indexOfProperty("contentHeight") >= 0)
        connect(_list, SIGNAL(contentHeightChanged()), this, SLOT(onListContentHeightChanged()));
    emit listChanged();
    invalidateData();
}

QQuickItem* AListScreen::createList()
{
    QQmlEngine* engine = ViewItem::engineOf(this);
    // Without an engine there is no list, and `onReachedStage` stops before connecting anything.
    if (!engine)
        return nullptr;
    QQmlComponent component(engine);
    component.setData("import Kestrova.Kit\nVirtualList { pixelAligned: true }\n", QUrl());
    auto* list = qobject_cast<QQuickItem*>(component.create());
    // A failed creation is logged and returned as null. On success C++ ownership keeps the QML
    // garbage collector from deleting an item that the screen holds.
    if (!list)
        qWarning("%s: %s", metaObject()->className(), qPrintable(component.errorString()));
    else
        QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    return list;
}

void AListScreen::draw()
{
    // Data comes before layout because the height inside a callout is read from the filled list.
    // Layout runs in each pass, whichever mark caused it.
    if (isDataInvalid())
        commitData();
    if (isStylesInvalid())
        commitStyles();
    commitLayout();
}

void AListScreen::commitData()
{
    if (_delayDataProviderCreation || !_list)
        return;
    // The list gets the new model before the old one is released, and `deleteLater` keeps the old
    // one alive until control returns to the event loop. The comparison spares a model that
    // `createDataProvider` handed out again.
    QAbstractItemModel* old = _data;
    _data = createDataProvider();
    if (_data) {
        _data->setParent(this);
        if (auto* rows = qobject_cast<ItemListModel*>(_data.data()))
            connect(rows, &ItemListModel::selectionChanged, this, [this] {
                if (!_quietSelection)
                    onChange();
            });
    }
    _list->setProperty("model", QVariant::fromValue<QObject*>(_data.data()));
    if (old && old != _data)
        old->deleteLater();
    dataProviderCreated();
}

void AListScreen::commitLayout()
{
    if (!_list)
        return;
    _list->setWidth(width());
    if (isInCallout()) {
        // The cap is converted from design pixels before the comparison. If `dip(640)` gives 1280,
        // a content height of 900 is kept and one of 1500 becomes 1280. The screen reports the
        // result as its implicit height.
        const double natural = _list->property("contentHeight").toDouble();
        const double height = std::min(natural, dip(MAXIMUM_CALLOUT_LIST_HEIGHT));
        _list->setHeight(height);
        setImplicitHeight(height);
    } else {
        _list->setHeight(this->height());
    }
}

void AListScreen::onTransitionedIn()
{
    AScreen::onTransitionedIn();
    _imagesAllowed = true;
    allowImages();
}

void AListScreen::allowImages()
{
    const auto* rows = _list ? _list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!rows)
        return;
    for (QQuickItem* row : rows->childItems())
        if (auto* deferred = qobject_cast<IDeferredImageListRenderer*>(row);
            deferred && !deferred->allowImageCreation())
            deferred->setAllowImageCreation(true);
}

void AListScreen::takeNewRenderers()
{
    const auto* rows = _list ? _list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!rows)
        return;
    for (QQuickItem* row : rows->childItems()) {
        if (row->property(RENDERER_SEEN).toBool())
            continue;
        // Marked before the hook runs, so a child change caused by the hook itself does not hand
        // over the same row twice.
        row->setProperty(RENDERER_SEEN, true);
        onRendererAdded(row);
    }
}

void AListScreen::onListContentHeightChanged()
{
    // Outside a callout the list takes the screen's height, so a change in its content needs no
    // new layout.
    if (isInCallout())
        invalidateSize();
}

void AListScreen::removeSelection()
{
    auto* rows = qobject_cast<ItemListModel*>(_data.data());
    if (!rows)
        return;
    // The flag mutes `onChange` just for signals sent while `setSelectedIndex` runs, so it must be
    // set back right afterwards.
    _quietSelection = true;
    rows->setSelectedIndex(-1);
    _quietSelection = false;
}
