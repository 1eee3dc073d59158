/*
 * Turns the content of a list item into the texts, colours, flags and picture address that the
 * view reads through properties, and carries out the actions of its callout. A new content goes
 * through onContentChange, which notes which markers it calls for; commitData then rebuilds the
 * shown values from scratch, and layout lets the subclass settle which markers fit. Changes to the
 * shown values are announced by the single signal drawn, so a value set without it stays unseen by
 * the view. The callout belongs to the content it was opened for and closes when the row changes
 * content, scrolls or leaves the list.
 */
#include "ui/renderers/AContentListRenderer.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/UserInterface.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/Stage.h"
#include "ui/renderers/ContentItemText.h"
#include "ui/renderers/ContentListModel.h"
#include "ui/renderers/EditorSelection.h"
#include "ui/renderers/EllipsisCalloutContent.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/theme/Theme.h"

#include <QHash>

namespace {

constexpr auto IMAGE_BACKGROUND_COLOR = "sub_menu_background";
// The pressed background and the date line share one colour key; they differ in opacity, 0.25 for
// the background and 1 for the line.
constexpr auto IMAGE_BACKGROUND_COLOR_DOWN = "sub_header_background";
constexpr auto DATE_LINE_COLOR = "sub_header_background";
constexpr double IMAGE_BACKGROUND_ALPHA_DOWN = 0.25;

} // namespace

AContentListRenderer::AContentListRenderer(QUrl viewSource, int maxTitleLength, int maxSubTitleLength,
                                           QQuickItem* parent)
    : AContentRenderer(std::move(viewSource), parent)
    , _maxTitleLength(maxTitleLength)
    , _maxSubTitleLength(maxSubTitleLength)
    , _padding(dip(PADDING))
    , _imageBackgroundColor(resourceColor(IMAGE_BACKGROUND_COLOR, 1))
{
    setDragFormat("content");
    setRecyclesView(true);
    // Starts invisible, so that the first commitData finds an opacity below 1 and fades the item
    // in.
    setOpacity(0);
}

AContentListRenderer::~AContentListRenderer()
{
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

// Null without a content as well as for one of another kind, so callers test the result before
// use.
const PresentationModel* AContentListRenderer::presentation() const
{
    return content() ? content()->dataAs<PresentationModel>() : nullptr;
}

void AContentListRenderer::onContentChange(const ContentPtr& previous)
{
    closeEllipsisCallout();
    // Drops every connection from the old content to this item; otherwise a reused row would keep
    // redrawing for contents it no longer shows.
    if (previous)
        disconnect(previous.get(), nullptr, this, nullptr);
    const ContentPtr& shown = content();
    const PresentationModel* model = presentation();
    _showAttachmentMarker = shown && shown->attachment && !shown->attachment->isEmpty();
    _showMissingReplacementsMarker = model && model->hasMissingReplacements;
    if (shown)
        connect(shown.get(), &Content::change, this, [this] { invalidate(Part::Data); });
}

// Clears all values before filling them, so a reused row without a content, or with one that has
// no title, keeps nothing of the one before.
void AContentListRenderer::commitData()
{
    _fade.stop();
    _fadeDelay.stop();
    _title = {};
    _subTitle.clear();
    _plainTitle.clear();
    _imageSource.clear();
    _favorite = false;
    _ellipsisVisible = false;
    if (const ContentPtr& shown = content()) {
        const Content& content = *shown;
        const PresentationModel* model = presentation();
        const Config& config = Environment::config();
        const bool printable = content.share && Environment::isIos() && config.usePrint;
        // Sharing alone is enough to show the button. Without it, a presentation needs to be
        // custom or printable, a PDF needs to be printable, and other contents get no button.
        if (content.share && config.useShare)
            _ellipsisVisible = true;
        else if (model)
            _ellipsisVisible = model->isCustom || printable;
        else
            _ellipsisVisible = content.dataAs<PdfModel>() && printable;

        _favorite = content.favorite();

        _imageSource = pictureSource();

        if (content.title) {
            const std::optional<TextFormat> medium = Theme::defaultMediumTextFormat();
            const std::optional<TextFormat> small = Theme::defaultSmallTextFormat();
            const double mediumSize = medium ? medium->size : dip(20);
            const double smallSize = small ? small->size : dip(20);
            // Only a custom presentation whose modification date is later than its own date counts
            // as modified; equal dates keep the theme's colour.
            const bool modified = model && model->isCustom && model->date < model->modifiedDate;
            const quint32 titleColor = modified ? MODIFIED_TITLE_COLOR : medium ? medium->color : 0;
            _plainTitle = Resource::string(*content.title);
            _title.text = ContentItemText::cut(_plainTitle, _maxTitleLength);
            _title.size = mediumSize;
            _title.color = titleColor;
            if (model && model->title) {
                _title.subtitle = ContentItemText::cut(*model->title, _maxSubTitleLength);
                _title.subtitleSize = smallSize;
                _title.subtitleColor = small ? small->color : 0;
            }

            const auto [date, type] = ContentItemText::dateAndType(content);
            // A custom presentation that has a date shows the date without its type; in all other
            // cases the type is passed on too.
            const bool dateAlone = model && model->isCustom && date;
            const QString line = ContentItemText::dateLine(date, dateAlone ? std::nullopt : type);
            _subTitle = line;
            _subTitleSize = smallSize;
            _subTitleColor = resourceColor(DATE_LINE_COLOR, 1);
        }
    }
    // An item already fully opaque is redrawn without a new fade. One interrupted on its way goes
    // on from the opacity it had: from 0.4, half the progress gives 0.4 + 0.6 * 0.5 = 0.7.
    if (opacity() < 1) {
        _fadeDelay.start(FADE_DELAY, [this] {
            // Read when the delay ends, so the fade begins at the opacity the item has at that
            // moment.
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

// On a stage 1000 wide, an item 499 wide counts as restricted and one 500 wide does not. Without a
// stage nothing is restricted.
void AContentListRenderer::layout()
{
    const Stage* stage = Stage::current();
    const bool spaceRestricted = stage && width() < stage->width() / 2;
    setElementVisibility(spaceRestricted);
}

void AContentListRenderer::onListRelease()
{
    AContentRenderer::onListRelease();
    closeEllipsisCallout();
}

void AContentListRenderer::setMarkersVisible(bool attachment, bool placeholders)
{
    // Layout may run often with the same outcome; returning here spares the view a needless update
    // of all its bindings.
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
    // The elements are looked up by object name, so these strings must match the view's; a name
    // that a view lacks is skipped.
    for (const char* name : {"titleTextField", "presentationSubtitleTextField", "subTitleTextField", "image",
                             "imageBackground", "attachmentMarker", "hasPlaceholdersMarker"})
        if (auto* element = view()->findChild<QQuickItem*>(name))
            takeNoTouches(element);
}

// Measures each font once and keeps the result for all items. The table has no lock, so it must be
// used from one thread only.
ContentItemText::LineMetrics AContentListRenderer::metricsOf(const QFont& font)
{
    static QHash<QFont, ContentItemText::LineMetrics> known;
    auto found = known.constFind(font);
    if (found == known.cend())
        found = known.insert(font, ContentItemText::lineMetrics(font));
    return *found;
}

qreal AContentListRenderer::titleLineHeight(const QString& title, const QFont& font)
{
    return title.isEmpty() ? 0 : metricsOf(font).height;
}

// With an ascent of 18, a height of 100 gives a tile 4 * 18 = 72 and a row the full 100.
qreal AContentListRenderer::titleRoom(qreal height, const QFont& titleFont) const
{
    return isTile() ? std::min(height, MAX_TILE_TITLE_LINES * metricsOf(titleFont).ascent) : height;
}

int AContentListRenderer::titleLines(const QString& title, qreal height, const QFont& titleFont) const
{
    if (title.isEmpty())
        return 0;
    return ContentItemText::linesWithin(titleRoom(height, titleFont), metricsOf(titleFont).height);
}

int AContentListRenderer::presentationSubtitleLines(const QString& subtitle, qreal height, int titleLines,
                                                    qreal titleHeight, bool titleCut, const QFont& titleFont,
                                                    const QFont& font) const
{
    // Only beneath a whole title.
    if (subtitle.isEmpty() || titleLines == 0 || titleCut)
        return 0;
    // The subtitle gets what the title leaves: in a room of 72 with a title 48 high, 24 remain for
    // it.
    return ContentItemText::linesWithin(titleRoom(height, titleFont) - titleHeight, metricsOf(font).height);
}

// With a padding of 10, a date line ending at 120 and markers 30 wide reach 160: they fit when the
// toggle starts at 160, but not at 159.
bool AContentListRenderer::markersFitBeside(qreal dateLineEnd, qreal width, qreal toggleStart) const
{
    return !isTile() || dateLineEnd + _padding + width <= toggleStart;
}

void AContentListRenderer::onFavoriteMarkerChange(bool favorite)
{
    // The content tells every item that shows it, this one included, which then draws anew.
    toggleFavorite(favorite);
}

// Does nothing while a callout is open, so an item has one at most. Without an origin, the callout
// points at the item itself.
void AContentListRenderer::onEllipsisButtonTriggered(QQuickItem* origin)
{
    if (!content() || _ellipsisCallout)
        return;
    auto* actions = new EllipsisCalloutContent;
    actions->setContent(content());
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
        // closeEllipsisCallout has already cleared the pointer when it does the closing, so this
        // branch handles only a callout closed in another way and the change is announced once.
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
        // Cleared before the call to close, so that the closed handler no longer recognises the
        // callout and does not announce the change again.
        _ellipsisCallout.clear();
        callout->close(true);
        emit actionsOpenChanged();
    }
}

void AContentListRenderer::onEllipsisCalloutEvent(const QString& action)
{
    closeEllipsisCallout();
    if (!AContentRenderer::content())
        return;
    // A copy of the shared pointer keeps the content alive even if an action makes the row take
    // another one. The qualified call is needed because the local variable hides the method's
    // name.
    const ContentPtr content = AContentRenderer::content();
    if (action == EllipsisCalloutContent::EVENT_EDIT || action == EllipsisCalloutContent::EVENT_COPY) {
        // The selection is set before the editor is asked for; edit and copy differ only in the
        // flag passed here.
        EditorSelection::setSelectedPresentation(content, action == EllipsisCalloutContent::EVENT_COPY);
        if (ShellRoot* root = ShellRoot::instance())
            root->delegateContent(Content::createAction("editor"));
    } else if (action == EllipsisCalloutContent::EVENT_DELETE) {
        ConfirmDialog* dialog =
            ConfirmDialog::create("dialog_title_confirm_delete", "dialog_description_confirm_delete");
        // The row may show another content, or be gone, by the time the user answers.
        const QPointer<ContentListModel> contents = qobject_cast<ContentListModel*>(model());
        // The dialog is its own receiver, so the connection does not end with this row, and the
        // handler is static and uses only what was captured.
        connect(dialog, &ConfirmDialog::ok, dialog,
                [content, contents] { onDeleteConfirmDialogOk(content, contents.data()); });
        dialog->show();
    } else if (action == EllipsisCalloutContent::EVENT_PRINT) {
        // A presentation is printed through a PDF record built from its title and its PDF
        // resource, a PDF content through a copy of its own record. For other contents this stays
        // empty and no viewer opens.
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

// The deletion is stored whether or not the list still exists; a null `contents` only skips taking
// the row out.
void AContentListRenderer::onDeleteConfirmDialogOk(const ContentPtr& content, ContentListModel* contents)
{
    content->deleted = true;
    Content::update(content);
    if (contents)
        contents->removeContent(content);
}
