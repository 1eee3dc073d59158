#include "ui/screens/lists/FavoriteListRenderer.h"

#include "ui/common/DragFormats.h"
#include "ui/kit/ViewItem.h"
#include "ui/renderers/ContentListModel.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

FavoriteListRenderer::FavoriteListRenderer(QQuickItem* parent)
    : CalloutPictureListRenderer("FavoriteListRendererView.qml", parent)
{
    setDraggable(true);
    setDragFormat(DragFormats::CONTENT);
}

QQuickItem* FavoriteListRenderer::createDragView()
{
    QQmlEngine* engine = ViewItem::engineOf(this);
    if (!engine)
        return nullptr;
    // The drag owns its view and lets it go when it ends, so each drag makes its own.
    QQmlComponent component(engine);
    component.setData("import Kestrova.Theme\nFittedImageLoader {}", QUrl());
    QObject* made = component.createWithInitialProperties({{"width", 2 * iconWidth()},
                                                           {"height", 2 * iconHeight()},
                                                           {"opacity", DRAG_VIEW_OPACITY},
                                                           {"source", imageSource()}});
    auto* dragView = qobject_cast<QQuickItem*>(made);
    if (!dragView) {
        delete made;
        return nullptr;
    }
    dragView->setTransformOrigin(QQuickItem::Center);
    return dragView;
}

void FavoriteListRenderer::onDragStart()
{
    setOpacity(0.5);
}

void FavoriteListRenderer::onDragComplete(bool dropped)
{
    setOpacity(1);
    const ContentPtr dragged = content();
    if (dropped || !dragged)
        return;
    dragged->setFavorite(false);
    const QPointer<ContentListModel> rows = qobject_cast<ContentListModel*>(model());
    // The row leaves the list once the store has the change; a failed write keeps it.
    Content::update(dragged, rows, [rows, dragged](bool written) {
        if (written && rows)
            rows->removeContent(dragged);
    });
}
