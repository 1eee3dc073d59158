#include "ui/editor/EditorSlidePopUpHeader.h"

namespace {

bool sameSlide(const std::optional<SlideModel>& a, const std::optional<SlideModel>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->presentationId == b->presentationId && a->reduce() == b->reduce();
}

} // namespace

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
    if (sameSlide(_slide, slide))
        return;
    _slide = slide;
    redraw();
}
