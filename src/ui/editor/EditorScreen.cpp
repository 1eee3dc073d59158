/*
 * Runs the presentation editor: a navigator column with the slide sources, and beside it the
 * header, the grid of slides and the placeholder list. Picking a presentation opens its slides in
 * the column, and picking a slide there appends it to the grid. Changes to the grid mark the
 * screen as unsaved and schedule a bookkeeping run, which matches slides with placeholder values
 * and hands the result to the grid and the list. In-page values are kept apart in
 * `_v2Replacements` and edited in a preview. `save` gathers all of this into a draft.
 */
#include "ui/editor/EditorScreen.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/UserInterface.h"
#include "ui/common/HistoryScreenNavigator.h"
#include "ui/common/SimpleListRenderer.h"
#include "ui/editor/CustomPresentationSave.h"
#include "ui/editor/EditorHeader.h"
#include "ui/editor/EditorMenus.h"
#include "ui/editor/EditorPlaceholderList.h"
#include "ui/editor/EditorPresentationsMenuScreen.h"
#include "ui/editor/EditorSlideCollection.h"
#include "ui/editor/EditorSlideList.h"
#include "ui/editor/EditorSlidePopUp.h"
#include "ui/editor/EditorSlidesMenuScreen.h"
#include "ui/renderers/EditorSelection.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/base/SubHeader.h"

#include <QQuickWindow>

namespace {

// The screen constructed last, or null once that one is gone; `instance` hands it out.
EditorScreen* alive = nullptr;

/// Lies over the moved-down grid while the placeholder editor is open: a touch that begins on it closes
/// the editor, and the grid beneath sees nothing of it.
class TouchCatcher : public QQuickItem
{
public:
    TouchCatcher(QQuickItem* parent, std::function<void()> touched)
        : QQuickItem(parent)
        , _touched(std::move(touched))
    {
        // An item takes no mouse buttons by default, so without this presses would fall through to
        // the grid.
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
        setVisible(false);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        _touched();
    }
    void touchEvent(QTouchEvent* event) override
    {
        event->accept();
        if (event->type() == QEvent::TouchBegin)
            _touched();
    }

private:
    std::function<void()> _touched;
};

} // namespace

EditorScreen::EditorScreen(QQuickItem* parent)
    : ASubHeaderNavigatorScreen({}, parent)
    , _placeholderList(new EditorPlaceholderList(this))
    , _slidesList(new EditorSlideList(this))
    , _gridTouchCatcher(new TouchCatcher(this, [this] { closePlaceholderEditor(); }))
{
    alive = this;
    setObjectName("editorScreen");
    _header = new EditorHeader(this);
    _header->setObjectName("editorHeader");
    _placeholderList->setObjectName("editorPlaceholderList");
    _slidesList->setObjectName("editorSlideList");
    // The header over the grid, the grid over the placeholder list that it covers while closed.
    _placeholderList->setZ(0);
    _slidesList->setZ(1);
    _gridTouchCatcher->setZ(2);
    _header->setZ(3);

    EditorSlideCollection* slides = _slidesList->slides();
    slides->setAllowMultipleSelection(true);
    connect(slides, &EditorSlideCollection::addItem, this, [this] { onCollectionEvent(); });
    connect(slides, &EditorSlideCollection::removeItem, this, [this] { onCollectionEvent(); });
    connect(_slidesList, &EditorSlideList::change, this, &EditorScreen::onGridChange);
    connect(_header, &EditorHeader::moreRequested, this, &EditorScreen::onMoreRequested);
    // Typing is a change like any other.
    connect(_header, &EditorHeader::edited, this, [this] { setSaveRequired(true); });
    connect(_placeholderList, &EditorPlaceholderList::valueEdited, this, [this] { setSaveRequired(true); });
    connect(_header, &QQuickItem::implicitHeightChanged, this, [this] { invalidateSize(); });

    HistoryScreenNavigator* column = navigator();
    // The menus have to be registered before one of them can be shown by its id.
    EditorMenus::addTo(column);
    column->showScreen(EditorPresentationsMenuScreen::ID, ScreenNavigator::Transition::None);

    openPreset();
}

EditorScreen::~EditorScreen()
{
    disconnect(_slideMenuConnection);
    // A newer screen may have taken the place already, and its entry must stay.
    if (alive == this)
        alive = nullptr;
}

EditorScreen* EditorScreen::instance()
{
    return alive;
}

QString EditorScreen::subHeaderContext() const
{
    return SubHeader::CONTEXT_PRESENTATION_EDITOR;
}

// Starts from the presentation handed over, if there is one, and otherwise from an empty editor
// under a fresh id. With a presentation it ends in a bookkeeping run of its own, so that the
// lookup is there at once and not only after the next polish.
void EditorScreen::openPreset()
{
    const std::optional<EditorSelection::Selection> preset = EditorSelection::takeSelectedPresentation();
    const PresentationModel* model =
        preset && preset->presentation ? preset->presentation->dataAs<PresentationModel>() : nullptr;
    if (!model) {
        _customContentId = Content::createUniqueContentId();
        _bookkeeping.setOwnerId(_customContentId);
        return;
    }
    const ContentPtr& source = preset->presentation;
    // A copy of its own, so that nothing the user does here reaches the stored presentation unsaved.
    const PresentationModel presentation = PresentationModel::create(model->reduce(), source->id);
    _mode = preset->copy ? Mode::Copy : Mode::Edit;
    // An edit keeps the source's id and a copy gets a fresh one; the same id owns the bookkeeping
    // and goes into the draft.
    _customContentId = preset->copy ? Content::createUniqueContentId() : source->id;
    _bookkeeping.setOwnerId(_customContentId);

    QList<ReplacementModel> sorted = presentation.replacements;
    std::ranges::stable_sort(
        sorted, {}, [](const ReplacementModel& entry) { return entry.placeholder.value_or(QString()); });
    QList<ReplacementPtr> rows;
    for (const ReplacementModel& entry : sorted) {
        // In-page values are edited in the preview and the others in the rows of the placeholder
        // list, so each entry goes to just one of the two.
        if (PlaceholderBookkeeping::isInPage(entry.placeholder.value_or(QString())))
            _v2Replacements.append(entry);
        else
            rows.append(std::make_shared<ReplacementModel>(entry));
    }
    _placeholderList->setReplacements(rows);
    _slidesList->setSlides(presentation.slides);

    // The stored node names it; one that is gone leaves the title that the preset carried.
    const ContentPtr registered = Content::withId(source->id);
    QString title = (registered ? registered : source)->title.value_or(QString());
    if (preset->copy)
        title += " (" + Resource::string("editor_copy_suffix") + ")";
    // The node's title becomes the header's title, and the presentation's own title becomes the
    // subtitle.
    _header->setTitle(title);
    _header->setSubTitle(presentation.title.value_or(QString()));
    if (preset->copy)
        UserInterface::instance().showAlert(
            UserMessage{"alert_title_copy_created", "alert_description_copy_created", {}, false});
    runBookkeeping();
}

void EditorScreen::setSaveRequired(bool required)
{
    if (_saveRequired == required)
        return;
    _saveRequired = required;
    emit saveRequiredChanged();
}

QList<ReplacementModel> EditorScreen::plainReplacements() const
{
    QList<ReplacementModel> values;
    for (const ReplacementPtr& row : _placeholderList->replacements())
        if (row)
            values.append(*row);
    return values;
}

void EditorScreen::onCollectionEvent()
{
    // The removal half of a move within the grid changes nothing.
    if (_slidesList->isRestoringItems())
        return;
    scheduleBookkeeping();
}

// Several changes before the next polish lead to one run: five slides added in a row cost one
// pass, not five. The save flag does not wait for it.
void EditorScreen::scheduleBookkeeping()
{
    setSaveRequired(true);
    _bookkeepingDue = true;
    polish();
}

void EditorScreen::updatePolish()
{
    if (_bookkeepingDue)
        runBookkeeping();
    ASubHeaderNavigatorScreen::updatePolish();
}

// Matches the slides with the plain and the in-page values and hands the outcome out again:
// changed slides to the collection, plain values to the list, and the lookup to the grid. The rows
// are made anew each time, so a `ReplacementPtr` kept from before a run is no longer the one that
// the list edits. Every run also marks the screen as unsaved.
void EditorScreen::runBookkeeping()
{
    // Cleared before the work, so that a change reported during the run schedules another one.
    _bookkeepingDue = false;
    EditorSlideCollection* collection = _slidesList->slides();
    QList<SlideModel> slides = collection->items();
    PlaceholderBookkeeping::Result result = _bookkeeping.run(slides, plainReplacements(), _v2Replacements);
    for (const int row : std::as_const(result.changedSlides))
        collection->replace(row, slides.at(row));

    // The rows and the grid's lookup share one entry per plain name, so that a value typed into a row
    // is what the tiles read.
    QList<ReplacementPtr> rows;
    PlaceholderLookup lookup;
    for (const ReplacementModel& entry : std::as_const(result.plain))
        rows.append(std::make_shared<ReplacementModel>(entry));
    // Relies on `result.plain` having one entry for each plain name, in the order of the lookup.
    qsizetype nextRow = 0;
    for (auto key = result.lookup.cbegin(); key != result.lookup.cend(); ++key) {
        ReplacementPtr shared;
        if (!PlaceholderBookkeeping::isInPage(key.key())) {
            // The row is counted even when the name has no value: with the plain names "a" (value)
            // and "b" (none), "a" shares row 0, while "b" uses up row 1 but gets null in the
            // lookup.
            shared = rows.at(nextRow++);
            if (!*key)
                shared = nullptr;
        } else if (*key) {
            shared = std::make_shared<ReplacementModel>(**key);
        }
        lookup.insert(key.key(), shared);
    }
    _lookup = lookup;
    _v2Replacements = std::move(result.inPage);
    _slidesList->setPlaceholderLookup(_lookup);

    if (result.showRequestMoreAvailable)
        _header->showRequestMoreAvailableToolTip();
    _placeholderList->setReplacements(rows);
    setSaveRequired(true);
}

void EditorScreen::onReachedStage()
{
    ASubHeaderNavigatorScreen::onReachedStage();
    if (SubHeader* bar = subHeader()) {
        connect(bar, &SubHeader::save, this, &EditorScreen::save);
        connect(bar, &SubHeader::trash, this, [this] { onTrash(); });
        connect(bar, &SubHeader::trashRequested, this, &EditorScreen::onTrashRequested);
    }
    // The first menu was already shown in the constructor; this call gives the bar the title that
    // fits it and connects the menu.
    onNavigatorChange();
}

void EditorScreen::onNavigatorChange()
{
    SubHeader* bar = subHeader();
    if (auto* menu = qobject_cast<EditorPresentationsMenuScreen*>(navigator()->activeScreen())) {
        // This can run again for the same menu, and without the unique connection one pick would
        // then arrive twice.
        connect(menu, &AScreen::contentChange, this, &EditorScreen::onPresentationPicked,
                Qt::UniqueConnection);
        if (bar) {
            bar->setIsBackButtonVisible(false);
            bar->setTitle(Resource::string("sub_header_title_choose_presentation"));
        }
    } else if (bar) {
        bar->setIsBackButtonVisible(true);
        bar->setTitle(Resource::string("sub_header_title_choose_slide"));
    }
}

void EditorScreen::onPresentationPicked(const ContentPtr& presentation)
{
    if (!presentation)
        return;
    disconnect(_slideMenuConnection);
    auto* menu = qobject_cast<EditorSlidesMenuScreen*>(navigator()->showScreen(EditorSlidesMenuScreen::ID));
    _lastSlideMenuScreen = menu;
    if (!menu)
        return;
    menu->setContent(presentation);
    _slideMenuConnection =
        connect(menu, &EditorSlidesMenuScreen::slideChange, this, &EditorScreen::onSlidePicked);
}

void EditorScreen::onSlidePicked(const SlideModel& slide)
{
    // A desktop adds at a double click, a touch device at every tap.
    const int adding = Environment::isDesktop() ? 2 : 1;
    // The count must match exactly: on a desktop, 1 or 3 adds nothing.
    if (SimpleListRenderer::lastSelectTapCount() != adding)
        return;
    // What is appended is a new slide made from the picked one, and only a slide that the grid
    // took counts as a change.
    if (_slidesList->appendSlide(SlideModel::create(slide, slide.presentationId)))
        setSaveRequired(true);
}

// Handles a tap on a tile: a repeated tap removes the tile, and a single one opens the preview if
// the first selected slide has in-page placeholders. Without a selection nothing happens, whatever
// the tap count.
void EditorScreen::onGridChange(int index, int tapCount)
{
    const std::optional<int> first = _slidesList->firstSelectedIndex();
    if (!first)
        return;
    EditorSlideCollection* collection = _slidesList->slides();
    if (tapCount > 1) {
        // The second tap of a double tap removes the tile it hit.
        if (index >= 0 && index < collection->rowCount()) {
            _slidesList->removeSlideAt(index);
            setSaveRequired(true);
        }
        return;
    }
    if (!collection->at(*first).hasV2Placeholders())
        return;
    // `first` is a copy and stays valid. Should clearing report a change, this handler finds no
    // selection and stops.
    _slidesList->clearSelection();
    openPreview(*first);
}

// The preview pages through just the slides with in-page placeholders, so the grid row is turned
// into a position among those. With such slides in rows 1, 3 and 4, row 3 gives position 1.
void EditorScreen::openPreview(int row)
{
    const QList<SlideModel>& all = _slidesList->slides()->items();
    QList<SlideModel> slides;
    int position = 0;
    for (int index = 0; index < all.size(); ++index) {
        if (!all.at(index).hasV2Placeholders())
            continue;
        if (index == row)
            position = int(slides.size());
        slides.append(all.at(index));
    }
    _preview = EditorSlidePopUp::show(_v2Replacements, slides, position);
    if (_preview)
        connect(_preview, &EditorSlidePopUp::save, this,
                [this](const SlideModel&, const QList<ReplacementModel>& replacements) {
                    onPreviewSave(replacements);
                });
}

void EditorScreen::onPreviewSave(const QList<ReplacementModel>& replacements)
{
    _v2Replacements = replacements;
    _slidesList->refreshTiles();
    runBookkeeping();
}

void EditorScreen::onTrash()
{
    if (_slidesList->removeDraggedSlide())
        setSaveRequired(true);
}

void EditorScreen::onTrashRequested()
{
    if (_slidesList->selectedIndices().isEmpty()) {
        if (SubHeader* bar = subHeader())
            bar->showTrashToolTip();
        return;
    }
    if (_slidesList->removeSelectedSlides() > 0)
        setSaveRequired(true);
}

void EditorScreen::onMoreRequested()
{
    if (_placeholderEditorOpen)
        closePlaceholderEditor();
    else
        openPlaceholderEditor();
}

void EditorScreen::openPlaceholderEditor()
{
    if (_placeholderEditorOpen)
        return;
    // Without plain placeholders there is nothing to edit, so the editor stays closed and only the
    // hint shows.
    if (_placeholderList->replacements().isEmpty()) {
        _header->showRequestMoreToolTip();
        return;
    }
    // Set before the grid moves, since `commitLayout` reads it to place the grid.
    _placeholderEditorOpen = true;
    _header->setRequestMoreButtonMode(EditorHeader::RequestMoreButtonMode::Close);
    _placeholderList->setEditing(true);
    // The grid takes no input while it is moved down, and the catcher above it turns a touch into
    // closing.
    _slidesList->setEnabled(false);
    _gridTouchCatcher->setVisible(true);
    emit placeholderEditorChanged();
    // The grid's top goes to the list's bottom edge: a list at 200 that is 300 high sends the grid
    // from 200 to 500.
    moveGrid(_placeholderList->y() + _placeholderList->height());
}

void EditorScreen::closePlaceholderEditor()
{
    if (!_placeholderEditorOpen)
        return;
    _placeholderEditorOpen = false;
    _header->setRequestMoreButtonMode(EditorHeader::RequestMoreButtonMode::Open);
    _placeholderList->setEditing(false);
    _slidesList->setEnabled(true);
    _gridTouchCatcher->setVisible(false);
    emit placeholderEditorChanged();
    moveGrid(_placeholderList->y());
}

void EditorScreen::moveGrid(qreal top)
{
    // A move still running is cut off and the new one starts where the grid stands, so a quick
    // second tap turns it back without a jump.
    _gridTween.stop();
    const qreal from = _slidesList->y();
    _gridTween.start(PLACEHOLDER_EDITOR_TIME, QEasingCurve::OutCubic, [this, from, top](double progress) {
        // From 200 to 500, a progress of 0.5 gives 350. The catcher gets the same y, so that it
        // keeps covering the grid.
        const qreal y = from + (top - from) * progress;
        _slidesList->setY(y);
        _gridTouchCatcher->setY(y);
    });
}

void EditorScreen::commitLayout()
{
    // A tween still running would overwrite the position set below on its way to an old target.
    _gridTween.stop();
    const qreal left = navigator()->width();
    const qreal top = navigator()->y();
    const qreal columnHeight = navigator()->height();
    const qreal width = std::max<qreal>(0, this->width() - left);

    _header->setPosition({left, top});
    _header->setSize({width, _header->implicitHeight()});
    const qreal below = std::max<qreal>(0, columnHeight - _header->height());
    _placeholderList->setPosition({left, top + _header->height()});
    _placeholderList->setSize({width, below * EDITOR_PLACEHOLDER_LIST_RATIO});

    const qreal gridTop =
        _placeholderEditorOpen ? _placeholderList->y() + _placeholderList->height() : _placeholderList->y();
    _slidesList->setPosition({left, gridTop});
    // The height stays the same when the grid is moved down, so its lower part then reaches past
    // the column's end.
    _slidesList->setSize({width, below});
    _gridTouchCatcher->setPosition(_slidesList->position());
    _gridTouchCatcher->setSize(_slidesList->size());
    const QQuickWindow* stage = window();
    // The window's size decides, not the grid's; while there is no window, the screen's own size
    // is used.
    _slidesList->setTileSize(_slidesList->tileSizeForStage(stage ? stage->size() : size()));
}

void EditorScreen::save()
{
    // The draft must hold the outcome of the last grid change. A run left for later would also set
    // the save flag again after the save had cleared it.
    if (_bookkeepingDue)
        runBookkeeping();
    CustomPresentationRecord::Draft draft;
    draft.contentId = _customContentId;
    draft.title = _header->title();
    draft.subTitle = _header->subTitle();
    draft.slides = _slidesList->slides()->items();
    draft.plainReplacements = plainReplacements();
    draft.inPageReplacements = _v2Replacements;
    CustomPresentationSave::start(draft, this, [this](CustomPresentationSave::Outcome outcome) {
        using Outcome = CustomPresentationSave::Outcome;
        if (outcome == Outcome::Saved || outcome == Outcome::SavedAndLeave)
            onSaved(outcome == Outcome::SavedAndLeave);
    });
}

void EditorScreen::onSaved(bool leave)
{
    setSaveRequired(false);
    if (!leave)
        return;
    if (ShellRoot* root = ShellRoot::instance()) {
        Delegation how;
        // The draft is saved at this point, so the move to the custom presentations goes with this
        // check switched off.
        how.validateEditor = false;
        root->delegateContent(Content::withId(Content::CUSTOM_PRESENTATION_CONTENT_PARENT_ID), how);
    }
}
