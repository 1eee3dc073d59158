/*
 * Shows a slide as an entry of the menu and lets it be dragged. Changes of item or position go
 * through commitData(), which sets label, marker and thumbnail; changes of selection or hover go
 * through commitState(), which only switches the look. Both store their results before emitting
 * drawn(), the signal that tells the view to read them again. The thumbnail's loading is left to
 * _thumb, which asks for a new data pass through its callback.
 */
#include "ui/editor/SlideMenuRenderer.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/common/DragFormats.h"
#include "ui/common/TextFormats.h"
#include "ui/editor/SlideDragImage.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/ThemeImages.h"

SlideMenuRenderer::SlideMenuRenderer(QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Editor", "SlideMenuRendererView.qml"), parent)
{
    const TextFormatLook up = TextFormats::look(FORMAT_UP);
    const TextFormatLook down = TextFormats::look(FORMAT_DOWN);
    // Both looks are kept from the start, so that a change of state only picks between them.
    _upFont = up.font;
    _upColor = up.color;
    _downFont = down.font;
    _downColor = down.color;
    setDraggable(true);
    setDragFormat(DragFormats::SLIDE);
    // The label tells the entry's position.
    connect(this, &ItemRenderer::indexChanged, this, [this] { invalidate(Part::Data); });
}

SlideMenuRenderer::~SlideMenuRenderer() = default;

std::optional<SlideModel> SlideMenuRenderer::slide() const
{
    const QVariant shown = item();
    // An empty entry or an item of another type counts as no slide.
    if (!shown.canConvert<SlideModel>())
        return std::nullopt;
    return shown.value<SlideModel>();
}

qreal SlideMenuRenderer::thumbWidth() const
{
    return dip(THUMB_WIDTH);
}

qreal SlideMenuRenderer::thumbHeight() const
{
    return dip(THUMB_HEIGHT);
}

qreal SlideMenuRenderer::paddingTop() const
{
    return dip(PADDING_TOP);
}

qreal SlideMenuRenderer::paddingBottom() const
{
    return dip(PADDING_BOTTOM);
}

qreal SlideMenuRenderer::paddingLeft() const
{
    return dip(PADDING_LEFT);
}

qreal SlideMenuRenderer::paddingRight() const
{
    return dip(PADDING_RIGHT);
}

qreal SlideMenuRenderer::gap() const
{
    return dip(PADDING_GAP);
}

QUrl SlideMenuRenderer::dragIconSource()
{
    return QUrl(ThemeImages::address(DRAG_ICON));
}

QUrl SlideMenuRenderer::markerSource()
{
    return QUrl(ThemeImages::address(MARKER));
}

void SlideMenuRenderer::setAllowImageCreation(bool allow)
{
    // A new data pass is asked for only when allow() returns true.
    if (_thumb.allow(allow))
        invalidate(Part::Data);
}

void SlideMenuRenderer::commitData()
{
    const std::optional<SlideModel> shown = slide();
    if (shown) {
        // The index counts from 0 and the label from 1, so index 0 fills in "1".
        _label = Resource::string(LABEL_KEY).replace("{0}", QString::number(index() + 1));
        _markerVisible = shown->placeholders && !shown->placeholders->isEmpty();
    } else {
        _label.clear();
        _markerVisible = false;
    }
    // Called without a slide too, so that the thumbnail hears that there is nothing to show.
    _thumb.show(shown ? shown->thumb : std::nullopt);
    emit drawn();
}

void SlideMenuRenderer::commitState()
{
    const bool down = isSelected() || isHover();
    // Moving from hover to selected leaves the look as it is, so the view is not told.
    if (_down == down)
        return;
    _down = down;
    emit drawn();
}

void SlideMenuRenderer::onViewMade()
{
    takeNoTouches(view());
}

void SlideMenuRenderer::thumbLoaded()
{
    _thumb.loaded();
}

QQuickItem* SlideMenuRenderer::createDragView()
{
    // The slide is read when the view is made; an entry without one still gets a frame, with no
    // thumbnail.
    const std::optional<SlideModel> dragged = slide();
    return SlideDragImage::menuFrameFor(SlideMenuRenderer::staticMetaObject.className(),
                                        dragged ? dragged->thumb : std::nullopt);
}

void SlideMenuRenderer::onDragStart()
{
    setOpacity(SlideDragImage::OPACITY);
}

void SlideMenuRenderer::onDragComplete(bool dropped)
{
    Q_UNUSED(dropped)
    setOpacity(1);
}
