/*
 * Turns a menu content into the label, picture address and marker flag that the view reads.
 * `commitData` fills them and emits `drawn`; subclasses set the button's look through
 * `setButtonState`, which emits the same signal. The callback given to `_picture` invalidates the
 * data part, so that the entry's data is committed again.
 */
#include "ui/renderers/MenuRenderer.h"

#include "core/ChangeLog.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "ui/kit/ViewItem.h"
#include "ui/theme/ThemeImages.h"

double MenuRenderer::ICON_WIDTH()
{
    return dip(ICON_DESIGN_SIZE);
}

MenuRenderer::MenuRenderer(QString buttonStyleName, const QString& viewFile, QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Renderers", viewFile), parent)
    , _buttonStyleName(std::move(buttonStyleName))
    , _attentionSource(
          ThemeImages::address(ATTENTION_ICON, QColor::fromRgb(Resource::color(ATTENTION_COLOR))))
{}

ContentPtr MenuRenderer::content() const
{
    return item().value<ContentPtr>();
}

bool MenuRenderer::hasUnseenChanges()
{
    const User* user = User::activeUser();
    // No active user means no marker, and a time equal to the newest entry's counts as seen.
    return user && user->lastChangeLogAccessTime < ChangeLog::latestEntryTimeStamp();
}

std::optional<QString> MenuRenderer::iconSourceFor(const Content& content)
{
    return _picture.address(content.img);
}

void MenuRenderer::setButtonState(bool selected, bool enabled)
{
    _buttonSelected = selected;
    _buttonEnabled = enabled;
    emit drawn();
}

void MenuRenderer::commitData()
{
    const ContentPtr entry = content();
    // Without a content, the entry keeps what it drew last.
    if (!entry)
        return;
    _attentionWanted =
        entry->isType(Content::TYPE_ACTION) && entry->actionName() == "changelog" && hasUnseenChanges();
    _iconSource = iconSourceFor(*entry).value_or(QString());
    _label = Resource::string(entry->title.value_or(QString()));
    emit drawn();
}

void MenuRenderer::onViewMade()
{
    takeNoTouches(view());
}
