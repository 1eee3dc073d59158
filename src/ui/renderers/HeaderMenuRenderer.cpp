/*
 * Draws a header menu entry and adds behaviour by the entry's action name. `commitData` resets the
 * icon, arms or disarms the favourites drop target, and connects or disconnects the download
 * queue. Drags that the target reports go out as signals of the `MenuListModel`. Spin and pulse
 * share one tween and the icon's rotation and opacity; `stopIcon` ends either and puts the icon
 * back upright and opaque.
 */
#include "ui/renderers/HeaderMenuRenderer.h"

#include "core/Content.h"
#include "net/DownloadQueue.h"
#include "ui/common/DragFormats.h"
#include "ui/common/DragNotifier.h"
#include "ui/renderers/MenuListModel.h"
#include "ui/theme/Theme.h"

namespace {

// Shared by all entries; the `QPointer` turns null when its entry is destroyed, so
// `selectedInstance` never returns a dangling pointer.
QPointer<HeaderMenuRenderer> lastSelected;

ContentPtr draggedContent(const QVariant& value)
{
    return value.value<ContentPtr>();
}

} // namespace

HeaderMenuRenderer::FavoritesTarget::FavoritesTarget(HeaderMenuRenderer* owner)
    : DropTarget(owner)
{
    setFormats({DragFormats::CONTENT});
}

std::optional<QString> HeaderMenuRenderer::FavoritesTarget::acceptedFormatFor(const DragData& data) const
{
    // Each entry makes a target, but `commitData` sets `active` only on the favourites entry; the
    // others refuse the drag.
    if (!active || !data.hasFormat(DragFormats::CONTENT))
        return std::nullopt;
    const ContentPtr content = draggedContent(data.value(DragFormats::CONTENT));
    if (!content || content->favorite())
        return std::nullopt;
    return QString(DragFormats::CONTENT);
}

HeaderMenuRenderer::HeaderMenuRenderer(QQuickItem* parent)
    : MenuRenderer(Theme::STYLE_HEADER_MENU_BUTTON, "HeaderMenuRendererView.qml", parent)
    , _favorites(new FavoritesTarget(this))
{
    // The target covers the whole entry, whatever its size.
    const auto fit = [this] { _favorites->setSize(size()); };
    connect(this, &QQuickItem::widthChanged, this, fit);
    connect(this, &QQuickItem::heightChanged, this, fit);

    // Builds a handler that emits the given model signal with the dragged content. The model is
    // looked up when the drag event comes, so an entry without a `MenuListModel` stays silent.
    const auto announce = [this](void (MenuListModel::*signal)(const ContentPtr&)) {
        return [this, signal](const QString&, const QVariant& value) {
            if (MenuListModel* owner = menuModel())
                emit(owner->*signal)(draggedContent(value));
        };
    };
    connect(_favorites, &DropTarget::dragEntered, this,
            [call = announce(&MenuListModel::favoriteDragEnter)](const QString& format, const QVariant& value,
                                                                 QPointF) { call(format, value); });
    connect(_favorites, &DropTarget::dragExited, this, announce(&MenuListModel::favoriteDragExit));
    connect(_favorites, &DropTarget::dropped, this,
            [call = announce(&MenuListModel::favoriteDrop)](const QString& format, const QVariant& value,
                                                            QPointF) { call(format, value); });

    connect(this, &ItemRenderer::selectedChanged, this, [this] {
        if (isSelected())
            lastSelected = this;
    });

    DragNotifier* notifier = DragNotifier::instance();
    connect(notifier, &DragNotifier::dragStart, this, [this](const QString& format) {
        if (isAction("favorites") && format == DragFormats::CONTENT) {
            stopIcon();
            pulse(true);
        }
    });
    connect(notifier, &DragNotifier::dragComplete, this, [this] {
        // Each entry hears the end of a drag; the check keeps it from stopping the update entry's
        // spin.
        if (_pulsing)
            stopIcon();
    });
}

HeaderMenuRenderer::~HeaderMenuRenderer()
{
    _tween.stop();
}

HeaderMenuRenderer* HeaderMenuRenderer::selectedInstance()
{
    return lastSelected;
}

bool HeaderMenuRenderer::isAction(const char* name) const
{
    const ContentPtr entry = content();
    return entry && entry->isType(Content::TYPE_ACTION) && entry->actionName() == QLatin1String(name);
}

MenuListModel* HeaderMenuRenderer::menuModel() const
{
    return qobject_cast<MenuListModel*>(model());
}

void HeaderMenuRenderer::commitData()
{
    if (!content())
        return;
    // The entry may have been given another content, so the former one's animation must not carry
    // over.
    stopIcon();
    MenuRenderer::commitData();
    _favorites->active = isAction("favorites");
    listenToDownloads(isAction("update"));
    // The queue's signals tell only of later changes, so a download already running is asked for
    // here.
    const DownloadQueue* queue = DownloadQueue::instance();
    if (_listensToDownloads && queue->isRunning() && !queue->isPaused())
        spin();
}

void HeaderMenuRenderer::commitState()
{
    setButtonState(isHover() || isSelected(), true);
}

void HeaderMenuRenderer::listenToDownloads(bool listen)
{
    // Without this check, a second data commit would connect each signal twice.
    if (_listensToDownloads == listen)
        return;
    _listensToDownloads = listen;
    DownloadQueue* queue = DownloadQueue::instance();
    if (!listen) {
        disconnect(queue, nullptr, this, nullptr);
        return;
    }
    connect(queue, &DownloadQueue::progress, this, [this] { spin(); });
    connect(queue, &DownloadQueue::unpaused, this, [this] { spin(); });
    connect(queue, &DownloadQueue::loadComplete, this, [this] { stopIcon(); });
    connect(queue, &DownloadQueue::paused, this, [this] { stopIcon(); });
}

void HeaderMenuRenderer::stopIcon()
{
    _tween.stop();
    _spinning = false;
    _pulsing = false;
    setIcon(0, 1);
}

void HeaderMenuRenderer::spin()
{
    // Each `progress` signal ends up here; an icon that is turning goes on with its turn instead
    // of starting over.
    if (_spinning)
        return;
    _spinning = true;
    _tween.start(
        SPIN_TURN, QEasingCurve::Linear, [this](double progress) { setIcon(360 * progress, _iconOpacity); },
        [this] {
            // One turn after the other, without end.
            _spinning = false;
            spin();
        });
}

void HeaderMenuRenderer::pulse(bool fading)
{
    _pulsing = true;
    _tween.start(
        PULSE_HALF, QEasingCurve::Linear,
        [this, fading](double progress) {
            // Halfway through the fade out, `faded` is 0.75 × 0.5 = 0.375 and the opacity 0.625;
            // the next half runs back from 0.25 to 1.
            const double faded = (1 - PULSE_OPACITY) * (fading ? progress : 1 - progress);
            setIcon(_iconRotation, 1 - faded);
        },
        [this, fading] { pulse(!fading); });
}

void HeaderMenuRenderer::setIcon(qreal rotation, qreal opacity)
{
    if (_iconRotation == rotation && _iconOpacity == opacity)
        return;
    _iconRotation = rotation;
    _iconOpacity = opacity;
    emit iconChanged();
}
