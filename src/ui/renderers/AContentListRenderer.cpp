#include "ui/renderers/AContentListRenderer.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/UserInterface.h"
#include "platform/system/LocaleFormat.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/controls/RichText.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/Stage.h"
#include "ui/renderers/ContentItemText.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/renderers/EditorSelection.h"
#include "ui/renderers/EllipsisCalloutContent.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/Theme.h"

namespace {

constexpr auto IMAGE_BACKGROUND_COLOR = "sub_menu_background";
constexpr auto IMAGE_BACKGROUND_COLOR_DOWN = "sub_header_background";
constexpr auto DATE_LINE_COLOR = "sub_header_background";
constexpr double IMAGE_BACKGROUND_ALPHA_DOWN = 0.25;

QColor resourceColor(const QString& key, double alpha)
{
    QColor color = QColor::fromRgb(Resource::color(key));
    color.setAlphaF(float(alpha));
    return color;
}

/// The date of a content's payload, when it has one, and its type word.
std::pair<std::optional<double>, std::optional<QString>> dateAndType(const Content& content)
{
    const auto date = [](double value) { return std::isnan(value) ? std::nullopt : std::optional(value); };
    if (const auto* presentation = content.dataAs<PresentationModel>())
        return {date(presentation->date), "pptx"};
    if (const auto* pdf = content.dataAs<PdfModel>())
        return {date(pdf->date), "pdf"};
    if (const auto* movie = content.dataAs<MovieModel>())
        return {date(movie->date), "mp4"};
    return {};
}

const LocaleFormat& dateFormatter()
{
    // The device's language, as the user reads dates everywhere else on it.
    static const LocaleFormat format{QString()};
    return format;
}

} // namespace

AContentListRenderer::AContentListRenderer(QUrl viewSource, int maxTitleLength, int maxSubTitleLength,
                                           QQuickItem* parent)
    : SimpleListRenderer(std::move(viewSource), parent)
    , _maxTitleLength(maxTitleLength)
    , _maxSubTitleLength(maxSubTitleLength)
    , _padding(dip(PADDING))
    , _imageBackgroundColor(resourceColor(IMAGE_BACKGROUND_COLOR, 1))
{
    setDragFormat("content");
    setRecyclesView(true);
    setOpacity(0);
    connect(this, &ItemRenderer::itemChanged, this, &AContentListRenderer::takeContent);
}

AContentListRenderer::~AContentListRenderer()
{
    writePendingFavorite();
    closeEllipsisCallout();
}

qreal AContentListRenderer::edge() const
{
    return dip(2);
}

qreal AContentListRenderer::textIndent() const
{
    return dip(20);
}

const PresentationModel* AContentListRenderer::presentation() const
{
    return _content ? _content->dataAs<PresentationModel>() : nullptr;
}

void AContentListRenderer::setAllowImageCreation(bool allow)
{
    if (_allowImageCreation == allow)
        return;
    _allowImageCreation = allow;
    invalidate(Part::Data);
    emit allowImageCreationChanged();
}

void AContentListRenderer::takeContent()
{
    const ContentPtr next = item().value<ContentPtr>();
    if (next == _content)
        return;
    // A toggle of the content shown so far is stored now rather than lost with the row.
    writePendingFavorite();
    closeEllipsisCallout();
    if (_content)
        disconnect(_content.get(), nullptr, this, nullptr);
    _content = next;
    const PresentationModel* model = presentation();
    _showAttachmentMarker = _content && _content->attachment && !_content->attachment->isEmpty();
    _showMissingReplacementsMarker = model && model->hasMissingReplacements;
    if (_content)
        connect(_content.get(), &Content::change, this, [this] { invalidate(Part::Data); });
}

void AContentListRenderer::commitData()
{
    _fade.stop();
    _fadeDelay.stop();
    _titleHtml.clear();
    _subTitleHtml.clear();
    _plainTitle.clear();
    _imageSource.clear();
    _favorite = false;
    _ellipsisVisible = false;
    if (_content) {
        const Content& content = *_content;
        const PresentationModel* model = presentation();
        const Config& config = Environment::config();
        const bool printable = content.share && Environment::isIos() && config.usePrint;
        if (content.share && config.useShare)
            _ellipsisVisible = true;
        else if (model)
            _ellipsisVisible = model->isCustom || printable;
        else
            _ellipsisVisible = content.dataAs<PdfModel>() && printable;

        _favorite = content.favorite();

        if (_allowImageCreation && content.img && !content.img->isEmpty())
            _imageSource =
                Cache::getFileUrlByResKey(*content.img, {.fallbackToUrl = false}).value_or(QString());

        if (content.title) {
            const std::optional<TextFormat> medium = Theme::defaultMediumTextFormat();
            const std::optional<TextFormat> small = Theme::defaultSmallTextFormat();
            const double mediumSize = medium ? medium->size : dip(20);
            const double smallSize = small ? small->size : dip(20);
            const bool modified = model && model->isCustom && model->date < model->modifiedDate;
            const quint32 titleColor = modified ? MODIFIED_TITLE_COLOR : medium ? medium->color : 0;
            _plainTitle = Resource::string(*content.title);
            QString title = ContentItemText::font(ContentItemText::cut(_plainTitle, _maxTitleLength),
                                                  mediumSize, titleColor);
            if (model && model->title)
                title += "<br/>"
                         + ContentItemText::font(ContentItemText::cut(*model->title, _maxSubTitleLength),
                                                 smallSize, small ? small->color : 0);
            _titleHtml = RichText::translateMarkup(title);

            const auto [date, type] = dateAndType(content);
            std::optional<QString> shownDate;
            if (date)
                shownDate = dateFormatter().date(QDateTime::fromMSecsSinceEpoch(qint64(*date)));
            const bool dateAlone = model && model->isCustom && date;
            const QString line = ContentItemText::dateLine(shownDate, dateAlone ? std::nullopt : type);
            if (!line.isEmpty())
                _subTitleHtml = RichText::translateMarkup(
                    ContentItemText::font(line, smallSize, Resource::color(DATE_LINE_COLOR)));
        }
    }
    if (opacity() < 1) {
        _fadeDelay.start(FADE_DELAY, [this] {
            const double from = opacity();
            _fade.start(FADE_DURATION, QEasingCurve::OutCubic,
                        [this, from](double progress) { setOpacity(from + (1 - from) * progress); });
        });
    }
    // The subclass's layout may hide it again.
    _placeholdersMarkerVisible = _showMissingReplacementsMarker;
    emit drawn();
}

void AContentListRenderer::commitState()
{
    _down = isHover() || isSelected();
    _imageBackgroundColor = _down ? resourceColor(IMAGE_BACKGROUND_COLOR_DOWN, IMAGE_BACKGROUND_ALPHA_DOWN)
                                  : resourceColor(IMAGE_BACKGROUND_COLOR, 1);
    emit drawn();
}

QSizeF AContentListRenderer::measure(bool, bool)
{
    return {2 * _padding, 2 * _padding};
}

void AContentListRenderer::layout()
{
    const Stage* stage = Stage::current();
    const bool spaceRestricted = stage && width() < stage->width() / 2;
    setElementVisibility(spaceRestricted);
}

void AContentListRenderer::onListRelease()
{
    // Dropped from the list: as when disposed, though its view may still wait for the next renderer.
    writePendingFavorite();
    closeEllipsisCallout();
}

void AContentListRenderer::setMarkersVisible(bool attachment, bool placeholders)
{
    if (_attachmentMarkerVisible == attachment && _placeholdersMarkerVisible == placeholders)
        return;
    _attachmentMarkerVisible = attachment;
    _placeholdersMarkerVisible = placeholders;
    emit drawn();
}

void AContentListRenderer::onListScrollStart()
{
    SimpleListRenderer::onListScrollStart();
    closeEllipsisCallout();
}

void AContentListRenderer::onViewMade()
{
    // The background is the touch target; the favourite toggle and the ellipsis button take their own.
    if (auto* background = view()->findChild<QQuickItem*>("button")) {
        takeNoTouches(background);
        setTouchTarget(background);
    }
    for (const char* name : {"titleTextField", "subTitleTextField", "image", "imageBackground",
                             "attachmentMarker", "hasPlaceholdersMarker"})
        if (auto* element = view()->findChild<QQuickItem*>(name))
            takeNoTouches(element);
}

bool AContentListRenderer::acceptsPressAt(QPointF scenePosition) const
{
    return SimpleListRenderer::acceptsPressAt(scenePosition) && isTapAt(scenePosition);
}

void AContentListRenderer::mousePressEvent(QMouseEvent* event)
{
    if (!acceptsPressAt(event->scenePosition())) {
        event->ignore();
        return;
    }
    SimpleListRenderer::mousePressEvent(event);
}

void AContentListRenderer::touchEvent(QTouchEvent* event)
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

qreal AContentListRenderer::wholeLinesHeight(const QString& html, const QFont& font, qreal width,
                                             qreal limit) const
{
    return ContentItemText::wholeLinesHeight(html, font, width, limit);
}

void AContentListRenderer::onFavoriteMarkerChange(bool favorite)
{
    if (!_content)
        return;
    // The content tells every item that shows it, this one included, which then draws anew.
    _content->setFavorite(favorite);
    _pendingFavorite = _content;
    _favoriteMarkerActionTimeout.start(FAVORITE_WRITE_DELAY, [this] { writePendingFavorite(); });
}

void AContentListRenderer::writePendingFavorite()
{
    _favoriteMarkerActionTimeout.stop();
    if (const ContentPtr content = std::exchange(_pendingFavorite, nullptr))
        Content::update(content);
}

void AContentListRenderer::onEllipsisButtonTriggered(QQuickItem* origin)
{
    if (!_content || _ellipsisCallout)
        return;
    auto* actions = new EllipsisCalloutContent;
    actions->setContent(_content);
    connect(actions, &EllipsisCalloutContent::chosen, this,
            [this](const QString& event, const ContentPtr&) { onEllipsisCalloutEvent(event); });
    auto* callout = new AnimatedCallout;
    callout->setStyleName(Theme::STYLE_ELLIPSIS_CALLOUT);
    // Only a touch that begins outside closes it: a finger that slides off an action keeps it open.
    callout->setClosesOnTouchBeganOutside(true);
    callout->setClosesOnTouchEndedOutside(false);
    callout->setOrigin(origin ? origin : this);
    callout->setContent(actions);
    callout->open(PopUpManager::Modality::Modeless);
    callout->fadeIn(CALLOUT_FADE_DURATION);
    connect(callout, &Callout::closed, this, [this, callout] {
        if (_ellipsisCallout == callout) {
            _ellipsisCallout.clear();
            emit actionsOpenChanged();
        }
    });
    _ellipsisCallout = callout;
    emit actionsOpenChanged();
}

void AContentListRenderer::closeEllipsisCallout()
{
    if (Callout* callout = _ellipsisCallout.data()) {
        _ellipsisCallout.clear();
        callout->close(true);
        emit actionsOpenChanged();
    }
}

void AContentListRenderer::onEllipsisCalloutEvent(const QString& action)
{
    closeEllipsisCallout();
    if (!_content)
        return;
    const ContentPtr content = _content;
    if (action == EllipsisCalloutContent::EVENT_EDIT || action == EllipsisCalloutContent::EVENT_COPY) {
        EditorSelection::setSelectedPresentation(content, action == EllipsisCalloutContent::EVENT_COPY);
        if (ShellRoot* root = ShellRoot::instance())
            root->delegateContent(Content::createAction("editor"));
    } else if (action == EllipsisCalloutContent::EVENT_DELETE) {
        ConfirmDialog* dialog =
            ConfirmDialog::create("dialog_title_confirm_delete", "dialog_description_confirm_delete");
        // The row may show another content, or be gone, by the time the user answers.
        const QPointer<ContentListModel> contents = qobject_cast<ContentListModel*>(model());
        connect(dialog, &ConfirmDialog::ok, dialog,
                [content, contents] { onDeleteConfirmDialogOk(content, contents.data()); });
        dialog->show();
    } else if (action == EllipsisCalloutContent::EVENT_PRINT) {
        std::optional<PdfModel> pdf;
        if (const PresentationModel* model = presentation()) {
            pdf = PdfModel::create(QVariantMap{{"title", content->title.value_or(QString())},
                                               {"resource", model->pdf ? QVariant(*model->pdf) : QVariant()}},
                                   content->id);
        } else if (const auto* own = content->dataAs<PdfModel>()) {
            pdf = *own;
        }
        if (pdf)
            UserInterface::instance().openViewer(
                {.kind = ViewerKind::Pdf, .contentId = content->id, .record = *pdf, .printMode = true});
    } else if (action == EllipsisCalloutContent::EVENT_SHARE) {
        emit share(content);
    }
}

void AContentListRenderer::onDeleteConfirmDialogOk(const ContentPtr& content, ContentListModel* contents)
{
    content->deleted = true;
    Content::update(content);
    if (contents)
        contents->removeContent(content);
}
