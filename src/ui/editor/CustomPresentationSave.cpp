/*
 * Takes a draft through checks, record, write and report. A failed check, or an update that
 * returns false, is answered within `start`; otherwise `written` gets the result of the write.
 * After a success the outcome waits for the user's answer to the confirm dialog.
 */
#include "ui/editor/CustomPresentationSave.h"

#include "controllers/SyncContentController.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/Clock.h"

#include <QPointer>

namespace CustomPresentationSave {

void start(const CustomPresentationRecord::Draft& draft, QObject* context,
           std::function<void(Outcome)> finished)
{
    const QPointer<QObject> alive = context;
    // The context is tested at the moment of the call, because a dialog's answer may come after
    // the editor has gone.
    auto finish = [alive, finished = std::move(finished)](Outcome outcome) {
        if (alive && finished)
            finished(outcome);
    };
    UserInterface& ui = UserInterface::instance();
    if (draft.title.isEmpty()) {
        ui.showAlert(
            UserMessage{"dialog_title_missing_title", "dialog_description_missing_title", {}, false});
        finish(Outcome::Refused);
        return;
    }
    if (draft.slides.isEmpty()) {
        ui.showAlert(
            UserMessage{"dialog_title_missing_slides", "dialog_description_missing_slides", {}, false});
        finish(Outcome::Refused);
        return;
    }

    const User* user = User::activeUser();
    // The presentation stored under the same id is looked up so that its favourite mark and
    // history time carry over. Without an active user, `share` is false.
    const CustomPresentationRecord record = CustomPresentationRecord::build(
        draft, Clock::instance()->now(), user && user->sharing, Content::withId(draft.contentId));
    const ContentPtr& content = record.content();
    const int missing = record.missingCount();

    const auto notSaved = [finish] {
        UserInterface::instance().showAlert(UserMessage{
            "dialog_title_presentation_not_saved", "dialog_title_presentation_not_saved", {}, false});
        finish(Outcome::NotSaved);
    };
    // Captures copies of the node pointer and the count, because `record` is a local that ends
    // with `start`.
    const auto written = [content, missing, finish, notSaved](bool ok) {
        if (!ok) {
            notSaved();
            return;
        }
        UserMessage saved = UserMessage{
            "dialog_title_presentation_saved", "dialog_description_presentation_saved", {}, false};
        // With two missing values the message changes to the one about placeholders and gets the
        // argument "2".
        if (missing > 0) {
            saved.descriptionKey = "dialog_description_presentation_saved_missing_placeholders";
            saved.arguments = {QString::number(missing)};
        }
        saved.icon = "dialog_icon_smiley";
        UserInterface::instance().showConfirm(
            saved, "dialog_button_ok", "dialog_button_edit",
            [finish](bool leave) { finish(leave ? Outcome::SavedAndLeave : Outcome::Saved); });
        // Independent of the answer: the record syncs whether the user leaves or edits on.
        SyncContentController::instance()->sync(*content);
    };
    if (!Content::update(content, context, written))
        notSaved();
}

} // namespace CustomPresentationSave
