#include "ui/screens/lists/MixedContentListRenderer.h"

#include "core/Cache.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "ui/controls/RichText.h"
#include "ui/kit/ViewItem.h"
#include "ui/renderers/ContentItemText.h"
#include "ui/theme/Theme.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace {

constexpr auto HOVER_COLOR = "sub_header_background";
constexpr auto THUMB_BACKGROUND = "sub_menu_background";
constexpr double HOVER_ALPHA = 0.25;

QColor resourceColor(const QString& key, double alpha)
{
    QColor color = QColor::fromRgb(Resource::color(key));
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

QString MixedContentListRenderer::factoryIdFor(const Content& content)
{
    for (const char* type :
         {Content::TYPE_MOVIE, Content::TYPE_PDF, Content::TYPE_PRESENTATION, Content::TYPE_URL})
        if (content.isType(type))
            return CONTENT_RENDERER;
    return FOLDER_RENDERER;
}

MixedContentListRenderer::MixedContentListRenderer(QQuickItem* parent)
    : SimpleListRenderer(ViewItem::moduleFile("Kestrova.Screens.Lists", "MixedContentListRendererView.qml"),
                         parent)
    , _thumbBackground(resourceColor(THUMB_BACKGROUND, HOVER_ALPHA))
{
    connect(this, &ItemRenderer::itemChanged, this, &MixedContentListRenderer::takeContent);
}

MixedContentListRenderer::~MixedContentListRenderer()
{
    writePendingFavorite();
}

QColor MixedContentListRenderer::hoverColor() const
{
    return resourceColor(HOVER_COLOR, HOVER_ALPHA);
}

qreal MixedContentListRenderer::thumbRowHeight() const
{
    return dip(THUMB_ASPECT * THUMB_WIDTH + SEPARATOR_HEIGHT);
}

qreal MixedContentListRenderer::folderRowHeight() const
{
    return dip(FOLDER_ROW_HEIGHT);
}

qreal MixedContentListRenderer::separatorHeight() const
{
    return dip(SEPARATOR_HEIGHT);
}

qreal MixedContentListRenderer::padding() const
{
    return Theme::paddingMixedContentListRenderer().right();
}

qreal MixedContentListRenderer::gap() const
{
    return Theme::paddingMixedContentListRenderer().hgap();
}

qreal MixedContentListRenderer::thumbWidth() const
{
    return dip(THUMB_WIDTH);
}

qreal MixedContentListRenderer::iconWidth() const
{
    return dip(FOLDER_THUMB_WIDTH);
}

void MixedContentListRenderer::setAllowImageCreation(bool allow)
{
    if (_allowImageCreation == allow)
        return;
    _allowImageCreation = allow;
    invalidate(Part::Data);
    emit allowImageCreationChanged();
}

void MixedContentListRenderer::takeContent()
{
    const ContentPtr next = item().value<ContentPtr>();
    if (next == _content)
        return;
    // A toggle of the content shown so far is stored now rather than lost with the row.
    writePendingFavorite();
    _content = next;
    setFactoryId(_content ? factoryIdFor(*_content) : QString(FOLDER_RENDERER));
}

void MixedContentListRenderer::commitData()
{
    _imageFade.stop();
    _titleHtml.clear();
    _subTitleHtml.clear();
    _plainTitle.clear();
    _imageSource.clear();
    _shareVisible = _favorite = _attachmentVisible = false;
    _contentRow = factoryId() == CONTENT_RENDERER;
    if (_content) {
        const Content& content = *_content;
        const PresentationModel* model = content.dataAs<PresentationModel>();
        _plainTitle = content.displayedTitle();
        QString title = _plainTitle.toHtmlEscaped();
        if (model && model->isCustom && model->date < model->modifiedDate)
            title = "<font color=\"" + uintToHexString(MODIFIED_TITLE_COLOR) + "\">" + title + "</font>";
        _titleHtml = RichText::translateMarkup(title);
        if (_contentRow) {
            const auto [date, type] = ContentItemText::dateAndType(content);
            _subTitleHtml = ContentItemText::dateLine(date, type).toHtmlEscaped();
            _shareVisible = content.share;
            _favorite = content.favorite();
            _attachmentVisible = content.attachment && !content.attachment->isEmpty();
        }
        if (_allowImageCreation && content.img && !content.img->isEmpty())
            _imageSource =
                Cache::getFileUrlByResKey(*content.img, {.fallbackToUrl = false}).value_or(QString());
    }
    emit drawn();
}

void MixedContentListRenderer::commitState()
{
    _down = isHover() || isSelected();
    _thumbBackground =
        _down ? resourceColor(HOVER_COLOR, HOVER_ALPHA) : resourceColor(THUMB_BACKGROUND, HOVER_ALPHA);
    emit drawn();
}

void MixedContentListRenderer::onViewMade()
{
    if (auto* skin = view()->findChild<QQuickItem*>("skin")) {
        takeNoTouches(skin);
        setTouchTarget(skin);
    }
    for (const char* name :
         {"hover", "thumbBg", "thumb", "titleTf", "subTitleTf", "attachmentMarker", "arrow"})
        if (auto* element = view()->findChild<QQuickItem*>(name))
            takeNoTouches(element);
}

bool MixedContentListRenderer::acceptsPressAt(QPointF scenePosition) const
{
    // The share button and the favourite toggle take their own presses.
    return SimpleListRenderer::acceptsPressAt(scenePosition) && isTapAt(scenePosition);
}

void MixedContentListRenderer::mousePressEvent(QMouseEvent* event)
{
    if (!acceptsPressAt(event->scenePosition())) {
        event->ignore();
        return;
    }
    SimpleListRenderer::mousePressEvent(event);
}

void MixedContentListRenderer::touchEvent(QTouchEvent* event)
{
    const QList<QEventPoint>& points = event->points();
    const bool refused = event->type() == QEvent::TouchBegin
                         && std::none_of(points.begin(), points.end(), [this](const QEventPoint& point) {
                                return acceptsPressAt(point.scenePosition());
                            });
    if (refused) {
        event->ignore();
        return;
    }
    SimpleListRenderer::touchEvent(event);
}

void MixedContentListRenderer::onFavoriteButtonChange(bool favorite)
{
    if (!_content)
        return;
    _content->setFavorite(favorite);
    // The rows do not follow their contents' changes; this one shows its own toggle at once.
    _favorite = favorite;
    emit drawn();
    _pendingFavorite = _content;
    _favoriteMarkerActionTimeout.start(FAVORITE_WRITE_DELAY, [this] { writePendingFavorite(); });
}

void MixedContentListRenderer::writePendingFavorite()
{
    _favoriteMarkerActionTimeout.stop();
    if (const ContentPtr content = std::exchange(_pendingFavorite, nullptr))
        Content::update(content);
}

void MixedContentListRenderer::onShareButtonTriggered()
{
    if (_content)
        emit share(_content);
}

void MixedContentListRenderer::onThumbComplete(QQuickItem* picture)
{
    if (!picture)
        return;
    picture->setOpacity(0);
    const QPointer<QQuickItem> shown = picture;
    _imageFade.start(IMAGE_FADE, QEasingCurve::OutCubic, [shown](double progress) {
        if (shown)
            shown->setOpacity(progress);
    });
}
