#include "ui/renderers/ContentRowListRenderer.h"

#include "core/Environment.h"
#include "core/Units.h"
#include "ui/kit/ViewItem.h"

ContentRowListRenderer::ContentRowListRenderer(QQuickItem* parent)
    : AContentListRenderer(ViewItem::moduleFile("Kestrova.Renderers", "ContentListRendererView.qml"),
                           MAX_TITLE_LENGTH, MAX_SUB_TITLE_LENGTH, parent)
{
    setDraggable(false);
}

qreal ContentRowListRenderer::imageWidth() const
{
    return dip(Environment::isLandscape() ? IMAGE_WIDTH_LANDSCAPE : IMAGE_WIDTH_PORTRAIT);
}

QSizeF ContentRowListRenderer::measure(bool needsWidth, bool needsHeight)
{
    QSizeF size = AContentListRenderer::measure(needsWidth, needsHeight);
    // Where the list gives no height, a row is as high as its picture, or as its texts where they need more.
    if (needsHeight)
        size.setHeight(std::max(imageWidth(), view() ? view()->implicitHeight() : 0.0));
    return size;
}

void ContentRowListRenderer::setElementVisibility(bool spaceRestricted)
{
    setMarkersVisible(showAttachmentMarker() && !spaceRestricted,
                      showMissingReplacementsMarker() && !spaceRestricted);
}
