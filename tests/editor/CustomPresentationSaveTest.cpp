/*
 * Runs whole saves of a custom presentation against a store on disk and a user interface that
 * records its dialogs. A refusal reports its outcome before `start` returns; a save that reaches
 * the store reports later, after the write and the user's answer. The tests therefore wait for the
 * question, answer it, and then compare the outcome with the contents in memory and in the store.
 */
#include "ui/editor/CustomPresentationSave.h"

#include "core/SignedIn.h"
#include "platform/store/StoreWriter.h"
#include "support/RecordingUserInterface.h"
#include "support/Test.h"
#include "support/Wait.h"

#include <QDir>

using Outcome = CustomPresentationSave::Outcome;

namespace {

// Complete enough to be saved, with its one placeholder filled. Each test spoils or changes just
// the part that it is about.
CustomPresentationRecord::Draft draft(const QString& id = "custom-1")
{
    CustomPresentationRecord::Draft made;
    made.contentId = id;
    made.title = "Tour";
    SlideModel slide;
    slide.thumb = "thumb_a";
    slide.html = "a.html";
    slide.presentationId = "p1";
    made.slides = {slide};
    ReplacementModel name;
    name.placeholder = "replace_name";
    name.value = "Anna";
    made.plainReplacements = {name};
    return made;
}

/// A signed-in user whose stored contents hold one library presentation.
struct SaveStage
{
    // The same items go into the store and into `Content`, so that both agree before the first
    // save. The members exist by then, so the user is already signed in.
    SaveStage()
    {
        const QVariantList items = withHeader({item("p1", "0", {{"type", "presentation"}})});
        storeAnswer(items);
        Content::init(items);
    }

    // Gives the outcome known when `start` returns; empty means that the save is still under way.
    // A later outcome lands in the member, which is why the callback writes there and not into a
    // local variable. The reset keeps an earlier save's outcome from passing for this one's.
    std::optional<Outcome> save(const CustomPresentationRecord::Draft& made)
    {
        outcome.reset();
        CustomPresentationSave::start(made, &context, [this](Outcome value) { outcome = value; });
        return outcome;
    }

    // Keeps the stored order and includes the list's header entry, hence the "header" in the
    // expected lists.
    QStringList storedIds()
    {
        QStringList ids;
        for (const QVariant& stored : storedItems())
            ids.append(stored.toMap().value("id").toString());
        return ids;
    }

    SignedIn signedIn;
    RecordingUserInterface ui;
    QObject context;
    std::optional<Outcome> outcome;
};

} // namespace

TEST(CustomPresentationSave, RefusesAPresentationWithoutTitleOrSlidesAndStoresNothing)
{
    SaveStage stage;
    CustomPresentationRecord::Draft untitled = draft();
    untitled.title.clear();
    CustomPresentationRecord::Draft empty = draft();
    empty.slides.clear();

    // No waiting here: both checks come before the write, so the outcome is there at once.
    EXPECT_EQ(stage.save(untitled), Outcome::Refused);
    EXPECT_EQ(stage.save(empty), Outcome::Refused);

    EXPECT_EQ(stage.ui.calls,
              QStringList({"alert dialog_title_missing_title / dialog_description_missing_title",
                           "alert dialog_title_missing_slides / dialog_description_missing_slides"}));
    EXPECT_FALSE(Content::withId("custom-1"));
    EXPECT_EQ(stage.storedIds(), QStringList({"header", "p1"}));
}

TEST(CustomPresentationSave, ShowsTheSavedDialogOnceWrittenAndReplacesItsRecordAtTheNextSave)
{
    SaveStage stage;
    // A title of blanks is a title.
    CustomPresentationRecord::Draft made = draft();
    made.title = "  ";
    // An empty value counts as missing, which selects the dialog text about missing placeholders.
    made.plainReplacements[0].value = "";

    EXPECT_FALSE(stage.save(made)) << "The user has not answered yet";
    ASSERT_SOON(!stage.ui.openQuestions.empty());
    EXPECT_EQ(stage.ui.calls.last(), "confirm dialog_title_presentation_saved / "
                                     "dialog_description_presentation_saved_missing_placeholders "
                                     "[dialog_button_ok, dialog_button_edit] dialog_icon_smiley");
    // The answer decides between the two good outcomes: false stays in the editor, true leaves it.
    // The presentation is stored in both cases.
    stage.ui.answerConfirm(false);
    EXPECT_EQ(stage.outcome, Outcome::Saved);
    EXPECT_EQ(stage.storedIds(), QStringList({"header", "p1", "custom-1"}));

    made.title = "Tour";
    made.plainReplacements[0].value = "Anna";
    stage.save(made);
    ASSERT_SOON(!stage.ui.openQuestions.empty());
    // The slash before and the bracket after the key pin its whole name; the text about missing
    // placeholders would not match.
    EXPECT_TRUE(stage.ui.calls.last().contains("/ dialog_description_presentation_saved ["));
    stage.ui.answerConfirm(true);
    EXPECT_EQ(stage.outcome, Outcome::SavedAndLeave);
    // Still three entries: a second save under the same id replaces the first instead of adding to
    // it.
    EXPECT_EQ(stage.storedIds(), QStringList({"header", "p1", "custom-1"}));
    const QVariantMap stored = storedItems().last().toMap();
    EXPECT_EQ(stored.value("title"), "Tour");
    EXPECT_EQ(stored.value("synced"), 0);
    EXPECT_EQ(Content::withId("custom-1")->title, "Tour");
}

TEST(CustomPresentationSave, KeepsTheFavouriteMarkAndViewingTimeOfAnEditedPresentation)
{
    SaveStage stage;
    stage.save(draft());
    // Polling the answer itself waits for the dialog and closes it in one step, since the question
    // opens only after the write.
    ASSERT_SOON(stage.ui.answerConfirm(false));
    const ContentPtr saved = Content::withId("custom-1");
    saved->setFavorite(true);
    saved->historyTime = 1767000000000;
    Content::update(saved);

    stage.save(draft());
    ASSERT_SOON(stage.ui.answerConfirm(false));

    const ContentPtr edited = Content::withId("custom-1");
    // The second save puts a new object in place of the old one, so the favourite mark and viewing
    // time have to be carried over; they are not there by themselves.
    EXPECT_NE(edited, saved);
    EXPECT_TRUE(edited->favorite());
    EXPECT_EQ(edited->historyTime, 1767000000000);
    EXPECT_EQ(storedItems().last().toMap().value("favorite"), 1);
}

TEST(CustomPresentationSave, AFailedWriteTellsTheUserAndShowsNoSavedDialog)
{
    SaveStage stage;
    // Writes left from the setup finish first, so that the failure below belongs to the save under
    // test.
    StoreWriter::instance()->flush();
    // The user folder vanished under the store: the write starts and fails.
    QDir(Cache::userPath()).removeRecursively();
    allowWarning("Could not write");

    stage.save(draft());
    // The failure comes from the write, so it arrives after `start` has returned, unlike the
    // refusals.
    ASSERT_SOON(stage.outcome);
    EXPECT_EQ(stage.outcome, Outcome::NotSaved);
    EXPECT_EQ(stage.ui.calls,
              QStringList{"alert dialog_title_presentation_not_saved / dialog_title_presentation_not_saved"});
    EXPECT_TRUE(stage.ui.openQuestions.empty());

    // Without stored contents no write starts at all.
    Cache::removeObject(Cache::KEY_CONTENT);
    // Cleared so that the count below covers the second attempt alone.
    stage.ui.calls.clear();
    // With nothing to add the presentation to, the outcome is there as soon as `start` returns. A
    // fresh id keeps this attempt apart from the one before.
    EXPECT_EQ(stage.save(draft("custom-2")), Outcome::NotSaved);
    EXPECT_EQ(stage.ui.calls.size(), 1);
}
