/*
 * A list renderer that cannot be dragged and shows the markers its content calls for at any width,
 * ignoring the restricted-space flag.
 */
#include "ui/renderers/ContentGridListRenderer.h"

#include "ui/kit/ViewItem.h"

ContentGridListRenderer::ContentGridListRenderer(QQuickItem* parent)
    : AContentListRenderer(ViewItem::moduleFile("Kestrova.Renderers", "ContentListRendererView.qml"),
                           MAX_TITLE_LENGTH, MAX_SUB_TITLE_LENGTH, parent)
{
    setDraggable(false);
}

void ContentGridListRenderer::setElementVisibility(bool)
{
    setMarkersVisible(showAttachmentMarker(), showMissingReplacementsMarker());
}
