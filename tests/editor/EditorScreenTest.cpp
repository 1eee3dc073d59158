/*
 * Drives the editor screen on a test stage, by clicks, taps and typing as well as by direct calls
 * and signals, and checks what the header, slide grid, placeholder list and side menu make of it.
 * A test builds an EditorStage, opens the screen through it, acts, and lets app time pass before
 * reading what arrives with a delay. Two things are handed over outside the stage: stored content,
 * looked up by id, and the preset in EditorSelection, which has to be set before open() because
 * the screen takes it while opening. The expected counts and names rest on two sample
 * presentations, pres_breeze and pres_pitch.
 */
#include "ui/editor/EditorScreen.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "editor/EditorGridStage.h"
#include "menus/SignedInStage.h"
#include "support/Test.h"
#include "ui/common/HistoryScreenNavigator.h"
#include "ui/editor/CustomPresentationRecord.h"
#include "ui/editor/EditorHeader.h"
#include "ui/editor/EditorPlaceholderList.h"
#include "ui/editor/EditorPresentationsMenuScreen.h"
#include "ui/editor/EditorSlideCollection.h"
#include "ui/editor/EditorSlideList.h"
#include "ui/editor/EditorSlidePopUp.h"
#include "ui/editor/EditorSlidesMenuScreen.h"
#include "ui/editor/SlideListRenderer.h"
#include "ui/kit/Callout.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/popups/AFullScreenPopUp.h"
#include "ui/renderers/EditorSelection.h"
#include "ui/screens/base/SubHeader.h"
#include "webview/EngineStart.h"

namespace {

// Sets no placeholders, so such a slide adds no row to the placeholder list and no in-page value.
// All of them share one html and presentation id; only the thumb tells them apart in the
// expectations.
SlideModel plainSlide(const QString& thumb)
{
    SlideModel slide;
    slide.thumb = thumb;
    slide.html = "slide_breeze_1";
    slide.presentationId = "pres_breeze";
    return slide;
}

// Reads the grid's collection and not its drawn tiles, so the result has the order of the slides
// whether or not a tile is on screen. A slide without a thumb counts as "?" and keeps its place.
QStringList thumbsOf(const EditorSlideList* grid)
{
    QStringList thumbs;
    for (const SlideModel& slide : grid->slides()->items())
        thumbs.append(slide.thumb.value_or("?"));
    return thumbs;
}

// Writes each row as name=value. "none" means that no value is set, which differs from an empty
// text: an unset customer gives "PLACEHOLDER_CUSTOMER=none", an empty one "PLACEHOLDER_CUSTOMER=".
QStringList namesOf(const QList<ReplacementPtr>& rows)
{
    QStringList names;
    for (const ReplacementPtr& row : rows)
        names.append(row->placeholder.value_or("?") + "=" + row->value.value_or("none"));
    return names;
}

/// The signed-in sample library with an editor screen filling the stage, as the main area shows it.
struct EditorStage : SignedInStage
{
    // The device is fixed for the life of the stage, so a test that covers several devices builds
    // a new stage in each round of its loop.
    explicit EditorStage(const QString& device = "desktop")
        : SignedInStage(device)
    {}

    // Call it before the helpers below, which all go through `screen`. A preset presentation has
    // to be in EditorSelection by then.
    EditorScreen* open()
    {
        screen = place(new EditorScreen, app.scene().root()->boundingRect());
        pass(1s);
        return screen;
    }
    void pass(std::chrono::milliseconds duration) { app.advance(duration); }

    /// The tile of the grid at `row`, once it is drawn.
    ItemRenderer* tile(int row)
    {
        ItemRenderer* found = nullptr;
        // The search runs anew at each step of the wait, because the tile may not be drawn yet. It
        // wants a visible tile, so one that merely carries the index does not count. If the wait
        // runs out, the failure is recorded and the caller gets null.
        EXPECT_TRUE(advanceUntil([&] {
            for (SlideListRenderer* tile : screen->slidesList()->tiles())
                if (tile->index() == row && tile->isVisible())
                    found = tile;
            return found != nullptr;
        })) << "no tile "
            << row;
        return found;
    }
    /// The row of the column's menu at `row`.
    ItemRenderer* menuRow(int row)
    {
        // The menu is taken once, before the wait, so the wanted menu must already be the active
        // screen. pickPresentation() sees to that by returning only after the transition.
        QQuickItem* menu = screen->navigator()->activeScreen();
        ItemRenderer* found = nullptr;
        EXPECT_TRUE(advanceUntil([&] {
            for (QQuickItem* renderer : renderersOf(menu))
                if (static_cast<ItemRenderer*>(renderer)->index() == row)
                    found = static_cast<ItemRenderer*>(renderer);
            return found != nullptr;
        })) << "no menu row "
            << row;
        return found;
    }
    /// Picks the presentation of that id in the presentation menu, which brings its slide menu.
    EditorSlidesMenuScreen* pickPresentation(const QString& id)
    {
        // Works only from the presentation menu. Once a slide menu is active the cast gives null,
        // and the test has to go back before it can pick again.
        auto* menu = qobject_cast<EditorPresentationsMenuScreen*>(screen->navigator()->activeScreen());
        EXPECT_TRUE(menu);
        if (!menu)
            return nullptr;
        // Stays -1 when no row has the id, which the check below reports together with the id. The
        // loop runs to the end, so of several rows with the same id the last would be taken.
        int row = -1;
        for (int index = 0; index < menu->rows()->rowCount(); ++index)
            if (menu->rows()->at(index)->id == id)
                row = index;
        EXPECT_GE(row, 0) << id.toStdString();
        app.scene().click(menuRow(row));
        EditorSlidesMenuScreen* slides = nullptr;
        // Two conditions end the wait: the slide menu is the active screen, and the navigator has
        // finished its transition. Callers click rows right away, so the first alone would let
        // them act on a menu still moving.
        EXPECT_TRUE(advanceUntil([&] {
            slides = qobject_cast<EditorSlidesMenuScreen*>(screen->navigator()->activeScreen());
            return slides && !screen->navigator()->isTransitionActive();
        }));
        pass(1s);
        return slides;
    }

    // Null until open(). A test that deletes the screen itself must not use the helpers
    // afterwards, as this pointer is not reset.
    EditorScreen* screen = nullptr;
};

/// A custom presentation of the sample's pitch, stored as the save leaves it.
ContentPtr storedPitch()
{
    // The result is used unchecked, so the sample library has to be in place: both callers build
    // their EditorStage first.
    const ContentPtr pitch = Content::withId("pres_pitch");
    CustomPresentationRecord::Draft draft;
    draft.contentId = "custom-pitch";
    draft.title = "Pitch for Nordhof";
    draft.subTitle = "farm site";
    draft.slides = pitch->dataAs<PresentationModel>()->slides;
    ReplacementModel customer;
    customer.placeholder = "PLACEHOLDER_CUSTOMER";
    customer.value = "Nordhof";
    ReplacementModel city;
    city.placeholder = "replacev2_site_city";
    city.value = "Husum";
    // One of the pitch's two plain placeholders and one of its four in-page ones get a value. An
    // editor opened on this content therefore shows filled and unfilled entries side by side.
    draft.plainReplacements = {customer};
    draft.inPageReplacements = {city};
    ContentPtr content = CustomPresentationRecord::build(draft, 1767000000000, true).content();
    Content::update(content);
    return content;
}

} // namespace

TEST(EditorScreen, ANewEditorHoldsNoChangeUntilTheUserTypesATitle)
{
    EditorStage stage;
    EditorScreen* screen = stage.open();
    EXPECT_EQ(EditorScreen::instance(), screen);
    EXPECT_EQ(screen->mode(), EditorScreen::Mode::New);
    EXPECT_FALSE(screen->saveRequired());
    EXPECT_EQ(screen->subHeader()->buttons(), SubHeader::buttonsFor(SubHeader::CONTEXT_PRESENTATION_EDITOR));
    EXPECT_FALSE(screen->subHeader()->isBackButtonVisible());

    // The click puts the focus into the field; the typed text goes to whatever holds the focus.
    stage.app.scene().click(itemNamed(screen->editorHeader(), "titleInput"));
    stage.app.scene().type("Tour");
    stage.pass(100ms);
    EXPECT_EQ(screen->editorHeader()->title(), "Tour");
    EXPECT_TRUE(screen->saveRequired());

    // Destroying the screen is what clears the static instance, so nothing may reach for it
    // through the stage from here on.
    delete screen;
    EXPECT_EQ(EditorScreen::instance(), nullptr);
}

TEST(EditorScreen, OpensAStoredPresentationToEditInPlaceOrAsACopy)
{
    for (const bool copy : {false, true}) {
        EditorStage stage;
        const ContentPtr stored = storedPitch();
        // Has to come before open(), since the screen looks for its preset while it opens.
        EditorSelection::setSelectedPresentation(stored, copy);
        EditorScreen* screen = stage.open();
        // Taking the preset empties it, so an editor opened later does not start with the same
        // presentation.
        EXPECT_FALSE(EditorSelection::selectedPresentation()) << "The preset is taken";

        EXPECT_EQ(screen->mode(), copy ? EditorScreen::Mode::Copy : EditorScreen::Mode::Edit);
        // In place, the editor keeps the stored id. For a copy the check only demands some other
        // id, whichever it is, so that the copy stays apart from its source.
        EXPECT_EQ(screen->customContentId() == "custom-pitch", !copy);
        EXPECT_EQ(screen->editorHeader()->title(),
                  copy ? "Pitch for Nordhof (" + Resource::string("editor_copy_suffix") + ")"
                       : "Pitch for Nordhof");
        EXPECT_EQ(screen->editorHeader()->subTitle(), "farm site");
        EXPECT_EQ(screen->slidesList()->count(), 4);
        // The stored draft holds a value for the customer alone. The contact is listed all the
        // same, because the slides use that placeholder.
        EXPECT_EQ(namesOf(screen->placeholderList()->replacements()),
                  QStringList({"PLACEHOLDER_CONTACT=none", "PLACEHOLDER_CUSTOMER=Nordhof"}));
        QStringList inPage;
        // In-page values are kept apart from the rows of the placeholder list. Here too the three
        // that were never filled in appear beside the stored city.
        for (const ReplacementModel& value : screen->v2Replacements())
            inPage.append(*value.placeholder + "=" + value.value.value_or("none"));
        EXPECT_EQ(inPage, QStringList({"replacev2_site_city=Husum", "replacev2_site_wind=none",
                                       "replacev2_site_yield=none", "replacev2_today_kwh=none"}));
        // Opening it already counts as a change: leaving asks first.
        EXPECT_TRUE(screen->saveRequired());
        EXPECT_EQ(stage.userInterface.calls.filter("alert_title_copy_created").size(), copy ? 1 : 0);
    }
}

TEST(EditorScreen, ALibraryPresentationOpenedAsACopyPointsAtItsPlaceholdersWithTheHint)
{
    EditorStage stage;
    EditorSelection::setSelectedPresentation(Content::withId("pres_pitch"), true);
    EditorScreen* screen = stage.open();
    EXPECT_EQ(namesOf(screen->placeholderList()->replacements()),
              QStringList({"PLACEHOLDER_CONTACT=none", "PLACEHOLDER_CUSTOMER=none"}));
    // The hint comes some time after opening, so it is waited for instead of being read once.
    EXPECT_TRUE(stage.advanceUntil(
        [] { return shownToolTip() == Resource::string(EditorHeader::TOOLTIP_REQUEST_MORE_AVAILABLE); }));
}

TEST(EditorScreen, TheSlideMenuAddsAtADoubleClickOnADesktopAndAtEveryTapElsewhere)
{
    for (const char* device : {"desktop", "android-tablet"}) {
        EditorStage stage(device);
        EditorScreen* screen = stage.open();
        EditorSlidesMenuScreen* menu = stage.pickPresentation("pres_breeze");
        ASSERT_TRUE(menu) << device;
        EXPECT_TRUE(screen->subHeader()->isBackButtonVisible());

        QuickScene& scene = stage.app.scene();
        // Follows the device the stage was built with, so each round of the loop takes the branch
        // of its own device.
        if (Environment::isDesktop()) {
            scene.click(stage.menuRow(1));
            stage.pass(1s);
            EXPECT_EQ(screen->slidesList()->count(), 0) << "A single click adds nothing";
            EXPECT_FALSE(screen->saveRequired());
            scene.doubleClick(QuickScene::pointIn(stage.menuRow(1)));
        } else {
            // A second passes between the two taps, so they count as two single taps and each adds
            // the slide. The desktop's one double click adds it once, hence 2 against 1 below.
            scene.tap(stage.menuRow(1));
            stage.pass(1s);
            scene.tap(stage.menuRow(1));
        }
        stage.pass(1s);
        const int expected = Environment::isDesktop() ? 1 : 2;
        ASSERT_EQ(screen->slidesList()->count(), expected) << device;
        // Rows count from 0, so menu row 1 is the second slide of the presentation. The count
        // asserted above makes position 0 valid.
        const SlideModel& added = screen->slidesList()->slides()->at(0);
        EXPECT_EQ(added.thumb, "thumb_slide_breeze_2");
        EXPECT_EQ(added.presentationId, "pres_breeze");
        EXPECT_TRUE(screen->saveRequired());

        // Back to a fresh presentation menu.
        screen->subHeader()->tapBack();
        // The navigator brings the menu back over time. The pointer from the cast serves as the
        // condition: null until the presentation menu is the active screen.
        EXPECT_TRUE(stage.advanceUntil([&] {
            return qobject_cast<EditorPresentationsMenuScreen*>(screen->navigator()->activeScreen());
        }));
        EXPECT_FALSE(screen->subHeader()->isBackButtonVisible());
    }
}

TEST(EditorScreen, ADoubleTapRemovesTheTileItHitAndTrashRemovesTheSelectedOnes)
{
    EditorStage stage;
    EditorScreen* screen = stage.open();
    EditorSlideList* grid = screen->slidesList();
    grid->setSlides({plainSlide("thumb_slide_breeze_1"), plainSlide("thumb_slide_breeze_2"),
                     plainSlide("thumb_slide_breeze_3"), plainSlide("thumb_slide_breeze_4")});
    stage.pass(1s);
    QuickScene& scene = stage.app.scene();

    // Selects a tile other than the one double-clicked next, which shows that the removal goes by
    // the tile that was hit and not by the selection.
    scene.click(stage.tile(0));
    stage.pass(1s);
    EXPECT_EQ(grid->selectedIndices(), QList<int>{0});
    scene.doubleClick(QuickScene::pointIn(stage.tile(2)));
    stage.pass(1s);
    EXPECT_EQ(thumbsOf(grid),
              QStringList({"thumb_slide_breeze_1", "thumb_slide_breeze_2", "thumb_slide_breeze_4"}));
    EXPECT_TRUE(screen->saveRequired());

    // Nothing selected: the trash only tells how it works.
    grid->clearSelection();
    // Tile 0 may still be selected from before, hence the clearing: with a selection the trash
    // would remove slides.
    screen->subHeader()->tapTrash();
    stage.pass(100ms);
    EXPECT_EQ(grid->count(), 3);

    // The grid now holds slides 1, 2 and 4. Clicking tiles 0 and 2 selects slides 1 and 4, as a
    // second click adds to the selection, and slide 2 is left.
    scene.click(stage.tile(0));
    stage.pass(1s);
    scene.click(stage.tile(2));
    stage.pass(1s);
    screen->subHeader()->tapTrash();
    stage.pass(100ms);
    EXPECT_EQ(thumbsOf(grid), QStringList({"thumb_slide_breeze_2"}));
}

TEST(EditorScreen, TheSlideBeyondThreeHundredGetsTheAlertAndChangesNothing)
{
    // On a tablet a single tap adds a slide, so one tap is one attempt to go past the limit.
    EditorStage stage("android-tablet");
    EditorScreen* screen = stage.open();
    QList<SlideModel> full;
    for (int index = 0; index < EditorSlideList::MAX_SLIDES; ++index)
        full.append(plainSlide(index % 2 ? "thumb_slide_breeze_1" : "thumb_slide_breeze_2"));
    screen->slidesList()->setSlides(full);
    stage.pickPresentation("pres_breeze");

    stage.app.scene().tap(stage.menuRow(0));
    stage.pass(1s);

    EXPECT_EQ(screen->slidesList()->count(), EditorSlideList::MAX_SLIDES);
    // Counts the alerts of the whole test, so filling the grid to exactly MAX_SLIDES must not
    // raise one either.
    EXPECT_EQ(stage.userInterface.calls.filter("alert_title_max_slides_reached").size(), 1);
}

TEST(EditorScreen, ThePlaceholderEditorUncoversTheListAndATouchOnTheGridClosesIt)
{
    EditorStage stage;
    EditorScreen* screen = stage.open();
    EditorPlaceholderList* list = screen->placeholderList();
    EditorSlideList* grid = screen->slidesList();

    // Without plain placeholders the toggle only gives its hint.
    emit screen->editorHeader()->moreRequested();
    EXPECT_FALSE(screen->isPlaceholderEditorOpen());

    // The pitch brings the two plain placeholders the toggle needs in order to open.
    grid->setSlides(Content::withId("pres_pitch")->dataAs<PresentationModel>()->slides);
    grid->appendSlide(plainSlide("thumb_slide_breeze_1"));
    stage.pass(1s);
    ASSERT_EQ(namesOf(list->replacements()),
              QStringList({"PLACEHOLDER_CONTACT=none", "PLACEHOLDER_CUSTOMER=none"}));
    // While closed, the grid lies over the list with the same top edge.
    EXPECT_EQ(grid->y(), list->y());

    emit screen->editorHeader()->moreRequested();
    EXPECT_TRUE(screen->isPlaceholderEditorOpen());
    EXPECT_TRUE(list->isEditing());
    EXPECT_FALSE(grid->isEnabled());
    // The flag changes at once but the grid moves over PLACEHOLDER_EDITOR_TIME; the extra 100ms
    // make sure the move has ended before its position is compared.
    stage.pass(EditorScreen::PLACEHOLDER_EDITOR_TIME + 100ms);
    EXPECT_EQ(grid->y(), list->y() + list->height());

    // A value typed into a row is the editor's at once.
    QQuickItem* firstRow = nullptr;
    for (QQuickItem* row : renderersOf(list))
        if (static_cast<ItemRenderer*>(row)->index() == 0)
            firstRow = row;
    ASSERT_TRUE(firstRow);
    // The rows came with the hint that they are there; a touch elsewhere puts it away.
    ASSERT_TRUE(qobject_cast<Callout*>(stage.app.scene().window().activeFocusItem()));
    // A spot near the lower left corner of the list, away from the input. With the hint gone, the
    // next click can go to the row.
    stage.app.scene().click(QuickScene::pointIn(list, QPointF(10, list->height() - 10)));
    stage.pass(1s);
    stage.app.scene().click(itemNamed(firstRow, "input"));
    stage.app.scene().type("Nordhof");
    stage.pass(100ms);
    // Row 0 is PLACEHOLDER_CONTACT, so the text arrives in entry 0 of the plain values without any
    // save or leaving of the field.
    EXPECT_EQ(screen->plainReplacements().at(0).value, "Nordhof");

    // The grid is disabled while the placeholder editor is open, so this touch closes the editor
    // instead of reaching a tile.
    stage.app.scene().click(QuickScene::pointIn(grid, QPointF(grid->width() / 2, 60)));
    EXPECT_FALSE(screen->isPlaceholderEditorOpen());
    stage.pass(EditorScreen::PLACEHOLDER_EDITOR_TIME + 100ms);
    EXPECT_EQ(grid->y(), list->y());
    EXPECT_TRUE(grid->selectedIndices().isEmpty()) << "The touch selects no tile";
}

TEST(EditorScreen, ASaveThatTheUserLeavesGoesToTheCustomPresentations)
{
    EditorStage stage;
    EditorScreen* screen = stage.open();
    screen->slidesList()->insertSlides(0, Content::withId("pres_pitch")->dataAs<PresentationModel>()->slides);
    screen->editorHeader()->setTitle("Pitch");
    stage.pass(1s);

    screen->subHeader()->tapSave();
    ASSERT_TRUE(stage.advanceUntil([&] { return !stage.userInterface.openQuestions.empty(); }));
    EXPECT_TRUE(screen->saveRequired()) << "Until the user answers";
    // Only this answer completes the save from the test's point of view: the change flag drops and
    // the delegation goes out.
    stage.userInterface.answerConfirm(true);

    EXPECT_FALSE(screen->saveRequired());
    ASSERT_EQ(stage.root.delegations.size(), 1);
    ASSERT_TRUE(stage.root.delegations[0].content);
    EXPECT_EQ(stage.root.delegations[0].content->id, "-2");
    EXPECT_FALSE(stage.root.delegations[0].how.validateEditor);
    const ContentPtr stored = Content::withId(screen->customContentId());
    ASSERT_TRUE(stored);
    // The parent id matches the target of the delegation above, so the user is led to the place
    // where the saved presentation is filed.
    EXPECT_EQ(stored->pId, "-2");
    const PresentationModel* saved = stored->dataAs<PresentationModel>();
    EXPECT_EQ(saved->slides.size(), 4);
    // Four in-page values and two plain ones, none of them filled in.
    EXPECT_EQ(stage.userInterface.calls.filter("saved_missing_placeholders").size(), 1);
    // Placeholders without a value are saved as well: 4 in-page and 2 plain make 6.
    EXPECT_EQ(saved->replacements.size(), 6);
}

TEST(EditorScreen, LooksFinishedOnADesktopATabletAndAPhone)
{
    for (const char* device : {"desktop", "android-tablet", "android-phone"}) {
        EditorStage stage(device);
        EditorSelection::setSelectedPresentation(storedPitch(), false);
        EditorScreen* screen = stage.open();
        screen->slidesList()->appendSlide(plainSlide("thumb_slide_breeze_1"));
        stage.pass(2s);
        // The stored pitch has four slides and one was appended, which makes five tiles to wait
        // for.
        EXPECT_TRUE(stage.advanceUntil([&] { return screen->slidesList()->tiles().size() >= 5; })) << device;
        // The tiles of the opened presentation came before the grid stood on the stage: each has its size.
        for (SlideListRenderer* tile : screen->slidesList()->tiles())
            EXPECT_EQ(tile->size(), screen->slidesList()->tileSize()) << device << " tile " << tile->index();
        stage.app.scene().keepScreenshot(QString("editor-screen-") + device);

        emit screen->editorHeader()->moreRequested();
        stage.pass(EditorScreen::PLACEHOLDER_EDITOR_TIME + 100ms);
        EXPECT_TRUE(screen->isPlaceholderEditorOpen()) << device;
        stage.app.scene().keepScreenshot(QString("editor-screen-placeholders-") + device);

        // The placeholder editor is still open here; the side menu can be used regardless, and the
        // last picture shows both.
        stage.pickPresentation("pres_breeze");
        stage.app.scene().keepScreenshot(QString("editor-screen-slides-") + device);
    }
}

TEST(EditorScreen, ATapOnASlideWithInPageValuesOpensThePreviewWhoseSaveJudgesTheSlidesAgain)
{
    EditorStage stage;
    allowSoftwareDrawing();
    EditorScreen* screen = stage.open();
    EditorSlideList* grid = screen->slidesList();
    // Breeze, then the pitch: its second and third slides have in-page values.
    grid->insertSlides(0, {plainSlide("thumb_slide_breeze_1")});
    // The pitch takes positions 1 to 4, which puts its second and third slides on tiles 2 and 3.
    grid->insertSlides(1, Content::withId("pres_pitch")->dataAs<PresentationModel>()->slides);
    stage.pass(1s);
    QuickScene& scene = stage.app.scene();

    // With a plain slide selected, the tap only adds to the selection.
    scene.click(stage.tile(0));
    stage.pass(1s);
    // Tile 3 has in-page values, yet a tap opens the preview only when nothing is selected. With
    // tile 0 selected it joins the selection.
    scene.click(stage.tile(3));
    stage.pass(1s);
    EXPECT_EQ(grid->selectedIndices(), QList<int>({0, 3}));
    EXPECT_FALSE(AFullScreenPopUp::currentInstance());

    grid->clearSelection();
    scene.click(stage.tile(3));
    stage.pass(1s);
    auto* preview = qobject_cast<EditorSlidePopUp*>(AFullScreenPopUp::currentInstance());
    ASSERT_TRUE(preview);
    EXPECT_TRUE(grid->selectedIndices().isEmpty());
    ASSERT_EQ(preview->slides().size(), 2);
    // The preview holds tiles 2 and 3 only, so tile 3 of the grid is index 1 there.
    EXPECT_EQ(preview->slideIndex(), 1) << "At the tapped slide, among those with in-page values";
    EXPECT_EQ(preview->replacements().size(), screen->v2Replacements().size());

    // The preview hands every in-page value back filled in.
    QList<ReplacementModel> filled = preview->replacements();
    for (ReplacementModel& value : filled)
        value.value = "7";
    // Emitting the signal stands in for the preview's save control. The slide is the tapped one,
    // but the values cover all in-page placeholders, so tile 2 is judged anew too.
    emit preview->save(preview->slides().at(1), filled);
    preview->close();
    stage.pass(1s);

    for (const ReplacementModel& value : screen->v2Replacements())
        EXPECT_EQ(value.value, "7") << value.placeholder->toStdString();
    // The second slide has in-page values alone; the third waits for its customer.
    EXPECT_FALSE(grid->slides()->at(2).hasMissingReplacements);
    // This slide also uses a plain placeholder, which the preview's values do not fill.
    EXPECT_TRUE(grid->slides()->at(3).hasMissingReplacements);
}
