/*
 * Draws a folder entry from its content and its selected or hovered state. `commitData` builds the
 * label and hands over the picture, `commitState` switches between the up and down looks read in
 * the constructor, and both emit `drawn`, on which the view's bindings depend.
 */
#include "ui/screens/navigators/FolderMenuRenderer.h"

#include "core/Resource.h"
#include "core/Units.h"
#include "ui/common/TextFormats.h"
#include "ui/kit/ViewItem.h"

FolderMenuRenderer::FolderMenuRenderer(QQuickItem* parent)
    : FolderMenuRenderer(ViewItem::moduleFile("Kestrova.Screens.Navigators", "FolderMenuRendererView.qml"),
                         parent)
{}

// Derived entries come in here with a view of their own and share the text formats.
FolderMenuRenderer::FolderMenuRenderer(QUrl viewSource, QQuickItem* parent)
    : SimpleListRenderer(std::move(viewSource), parent)
{
    // Read again by every entry, so that a new login's formats show in the next column.
    const TextFormatLook up = TextFormats::look(FORMAT_UP);
    const TextFormatLook down = TextFormats::look(FORMAT_DOWN);
    _upFont = up.font;
    _upColor = up.color;
    _downFont = down.font;
    _downColor = down.color;
}

FolderMenuRenderer::~FolderMenuRenderer() = default;

qreal FolderMenuRenderer::iconWidth() const
{
    return dip(ICON_DESIGN_SIZE);
}

qreal FolderMenuRenderer::paddingLeft() const
{
    return dip(PADDING_LEFT);
}

qreal FolderMenuRenderer::paddingRight() const
{
    return dip(PADDING_RIGHT);
}

qreal FolderMenuRenderer::gap() const
{
    return dip(PADDING_GAP);
}

void FolderMenuRenderer::setAllowImageCreation(bool allow)
{
    // A data pass is asked for only when `allow` reports that one is needed.
    if (_icon.allow(allow))
        invalidate(Part::Data);
}

int FolderMenuRenderer::getContentCount(const Content& content) const
{
    return Content::withParentIdCount(content.id);
}

void FolderMenuRenderer::commitData()
{
    const ContentPtr folder = content();
    // A folder titled Reports with 12 children reads "Reports (12)"; an entry without a folder has
    // an empty label.
    if (folder)
        _label = QString("%1 (%2)")
                     .arg(Resource::string(folder->title.value_or(QString())))
                     .arg(getContentCount(*folder));
    else
        _label.clear();
    _icon.show(folder ? folder->img : std::nullopt);
    emit drawn();
}

void FolderMenuRenderer::commitState()
{
    // Hovering looks the same as being selected, so moving between the two emits nothing.
    const bool down = isSelected() || isHover();
    if (_down == down)
        return;
    _down = down;
    emit drawn();
}

void FolderMenuRenderer::onViewMade()
{
    takeNoTouches(view());
}

void FolderMenuRenderer::iconLoaded()
{
    _icon.loaded();
}
