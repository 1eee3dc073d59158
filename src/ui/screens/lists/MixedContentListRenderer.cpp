/*
 * Draws one row of a mixed list, either as a content with date, type and buttons or as a plainer
 * folder row. The content's type picks the factory id first; the data pass then reads that id to
 * decide which fields to fill. Hover and selection only change the colours. The data pass, the
 * state pass and the favourite toggle each end with the drawn signal, on which the view reads the
 * values anew.
 */
#include "ui/screens/lists/MixedContentListRenderer.h"

#include "core/Units.h"
#include "ui/controls/RichText.h"
#include "ui/kit/ViewItem.h"
#include "ui/renderers/ContentItemText.h"
#include "ui/theme/Theme.h"

namespace {

constexpr auto HOVER_COLOR = "sub_header_background";
constexpr auto THUMB_BACKGROUND = "sub_menu_background";
constexpr double HOVER_ALPHA = 0.25;

} // namespace

// Only the four listed types make a content row; any other type falls back to the folder row.
QString MixedContentListRenderer::factoryIdFor(const Content& content)
{
    for (const char* type :
         {Content::TYPE_MOVIE, Content::TYPE_PDF, Content::TYPE_PRESENTATION, Content::TYPE_URL})
        if (content.isType(type))
            return CONTENT_RENDERER;
    return FOLDER_RENDERER;
}

MixedContentListRenderer::MixedContentListRenderer(QQuickItem* parent)
    : AContentRenderer(ViewItem::moduleFile("Kestrova.Screens.Lists", "MixedContentListRendererView.qml"),
                       parent)
    , _thumbBackground(resourceColor(THUMB_BACKGROUND, HOVER_ALPHA))
{}

MixedContentListRenderer::~MixedContentListRenderer() = default;

QColor MixedContentListRenderer::hoverColor() const
{
    return resourceColor(HOVER_COLOR, HOVER_ALPHA);
}

// The picture's height follows from its width and the aspect, and the separator is added before
// the sum is scaled to the screen.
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

void MixedContentListRenderer::onContentChange(const ContentPtr&)
{
    // A row without content counts as a folder row, so the id is never left over from the content
    // before.
    setFactoryId(content() ? factoryIdFor(*content()) : QString(FOLDER_RENDERER));
}

void MixedContentListRenderer::commitData()
{
    // A running fade belongs to the previous picture. All fields are then emptied, so that a row
    // given another content, or none, keeps nothing of the old one.
    _imageFade.stop();
    _titleHtml.clear();
    _subTitleHtml.clear();
    _plainTitle.clear();
    _imageSource.clear();
    _shareVisible = _favorite = _attachmentVisible = false;
    _contentRow = factoryId() == CONTENT_RENDERER;
    if (const ContentPtr& shown = content()) {
        const Content& content = *shown;
        const PresentationModel* model = content.dataAs<PresentationModel>();
        _plainTitle = content.displayedTitle();
        // Escaping comes before the colour tag is put around the title: a title such as "A<B"
        // stays plain text, while the tag still works as markup.
        QString title = _plainTitle.toHtmlEscaped();
        // Only a custom presentation changed after its own date is coloured: date 100 with
        // modified date 200 is, two equal dates are not.
        if (model && model->isCustom && model->date < model->modifiedDate)
            title = "<font color=\"" + uintToHexString(MODIFIED_TITLE_COLOR) + "\">" + title + "</font>";
        _titleHtml = RichText::translateMarkup(title);
        // Folder rows skip this, so their subtitle stays empty and their share, favourite and
        // attachment marks stay off.
        if (_contentRow) {
            const auto [date, type] = ContentItemText::dateAndType(content);
            _subTitleHtml = ContentItemText::dateLine(date, type).toHtmlEscaped();
            _shareVisible = content.share;
            _favorite = content.favorite();
            _attachmentVisible = content.attachment && !content.attachment->isEmpty();
        }
        _imageSource = pictureSource();
    }
    emit drawn();
}

void MixedContentListRenderer::commitState()
{
    // Hover and selection share one look, so a selected row stays highlighted when the pointer
    // leaves it.
    _down = isHover() || isSelected();
    _thumbBackground =
        _down ? resourceColor(HOVER_COLOR, HOVER_ALPHA) : resourceColor(THUMB_BACKGROUND, HOVER_ALPHA);
    emit drawn();
}

// The parts are found by their object names in the view file. A name that is not found is passed
// over silently, so renaming a part there also needs a change here.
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

void MixedContentListRenderer::onFavoriteButtonChange(bool favorite)
{
    if (!content())
        return;
    // The content is toggled first, then the row's own mark follows.
    toggleFavorite(favorite);
    // The rows do not follow their contents' changes; this one shows its own toggle at once.
    _favorite = favorite;
    emit drawn();
}

void MixedContentListRenderer::onShareButtonTriggered()
{
    if (content())
        emit share(content());
}

void MixedContentListRenderer::onThumbComplete(QQuickItem* picture)
{
    if (!picture)
        return;
    // Hidden at once, so that the picture does not flash at full opacity before the first step of
    // the fade. The weak pointer lets the fade run on harmlessly if the view drops the picture
    // meanwhile.
    picture->setOpacity(0);
    const QPointer<QQuickItem> shown = picture;
    _imageFade.start(IMAGE_FADE, QEasingCurve::OutCubic, [shown](double progress) {
        if (shown)
            shown->setOpacity(progress);
    });
}
