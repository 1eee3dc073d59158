#include "ui/renderers/MenuRenderer.h"

#include "core/ChangeLog.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "net/DownloadQueue.h"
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
    return user && user->lastChangeLogAccessTime < ChangeLog::latestEntryTimeStamp();
}

std::optional<QString> MenuRenderer::iconSourceFor(const Content& content) const
{
    if (!content.img || content.img->isEmpty())
        return std::nullopt;
    // Only a picture that lies in the user folder: the server's hosts are not for the display engine.
    Cache::FileUrlOptions options;
    options.fallbackToUrl = false;
    return Cache::getFileUrlByResKey(*content.img, options);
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
    if (!entry)
        return;
    _attentionWanted =
        entry->isType(Content::TYPE_ACTION) && entry->actionName() == "changelog" && hasUnseenChanges();
    const std::optional<QString> icon = iconSourceFor(*entry);
    _iconSource = icon.value_or(QString());
    // A picture that is still on its way shows once the downloads bring it.
    awaitPicture(!icon && entry->img && !entry->img->isEmpty());
    _label = Resource::string(entry->title.value_or(QString()));
    emit drawn();
}

void MenuRenderer::onViewMade()
{
    takeNoTouches(view());
}

void MenuRenderer::awaitPicture(bool await)
{
    if (_awaitingPicture == await)
        return;
    _awaitingPicture = await;
    DownloadQueue* queue = DownloadQueue::instance();
    if (await)
        connect(queue, &DownloadQueue::progress, this, [this] { invalidate(Part::Data); });
    else
        disconnect(queue, &DownloadQueue::progress, this, nullptr);
}
