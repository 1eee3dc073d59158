/*
 * Switches saving and slide stepping on, sharing and printing off, and redraws only when a
 * different slide is set.
 */
#include "ui/editor/EditorSlidePopUpHeader.h"

EditorSlidePopUpHeader::EditorSlidePopUpHeader(QQuickItem* parent)
    : WebViewPopUpHeader(parent)
{
    setSaveable(true);
    setShareable(false);
    setPrintable(false);
    setNavigatable(true);
}

void EditorSlidePopUpHeader::setSlide(const std::optional<SlideModel>& slide)
{
    if (sameRecord(_slide, slide))
        return;
    _slide = slide;
    redraw();
}
