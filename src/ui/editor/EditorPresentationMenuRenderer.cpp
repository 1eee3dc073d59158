/*
 * Turns a folder menu entry into one for presentations: the count and the drag picture come from
 * the entry's `PresentationModel`, and the entry changes its opacity for as long as it is dragged.
 */
#include "ui/editor/EditorPresentationMenuRenderer.h"

#include "ui/common/DragFormats.h"
#include "ui/editor/SlideDragImage.h"

EditorPresentationMenuRenderer::EditorPresentationMenuRenderer(QQuickItem* parent)
    : FolderMenuRenderer(parent)
{
    setDraggable(true);
    setDragFormat(DragFormats::PRESENTATION);
}

int EditorPresentationMenuRenderer::getContentCount(const Content& content) const
{
    const PresentationModel* model = content.dataAs<PresentationModel>();
    return model ? int(model->slides.size()) : 0;
}

QQuickItem* EditorPresentationMenuRenderer::createDragView()
{
    const ContentPtr dragged = content();
    const PresentationModel* model = dragged ? dragged->dataAs<PresentationModel>() : nullptr;
    // Stays empty without a presentation or without slides; the drag frame is then asked for
    // without a thumbnail.
    std::optional<QString> thumb;
    if (model && !model->slides.isEmpty())
        thumb = model->slides.first().thumb;
    return SlideDragImage::menuFrameFor(EditorPresentationMenuRenderer::staticMetaObject.className(), thumb);
}

void EditorPresentationMenuRenderer::onDragStart()
{
    setOpacity(SlideDragImage::OPACITY);
}

void EditorPresentationMenuRenderer::onDragComplete(bool dropped)
{
    // Dropped or not, the entry becomes fully opaque again.
    Q_UNUSED(dropped)
    setOpacity(1);
}
