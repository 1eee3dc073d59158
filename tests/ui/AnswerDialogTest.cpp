/*
 * Drives the confirm, prompt, alert and loading dialogs as a user would, with clicks, taps and
 * keys on simulated devices. Most tests show a dialog through `shown`, which returns once it has
 * faded in, then spy on its signals and answer it. An answered dialog is deleted later, not at
 * once, so tests run the pending events before they check that it is gone. The last test reaches
 * the dialogs through the installed user interface instead.
 */
#include "core/Environment.h"
#include "support/Test.h"
#include "ui/AppStage.h"
#include "ui/controls/CustomNativeTextEditor.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"
#include "ui/dialogs/PromptDialog.h"
#include "ui/kit/PopUpManager.h"

#include <QSignalSpy>

namespace {

// Finds a part by its object name at any depth below the dialog. A missing one fails the test
// without ending it, and the caller gets null.
QQuickItem* part(const QObject* dialog, const char* name)
{
    auto* found = dialog->findChild<QQuickItem*>(name);
    if (!found)
        ADD_FAILURE() << "The dialog has no " << name;
    return found;
}

// Returns the dialog it was given, so creating, showing and keeping it fit in one expression. Time
// advances 50 ms past the content's fade, and the scene settles before and after, so input meets a
// dialog that is fully there.
template <typename Dialog>
Dialog* shown(AppStage& app, Dialog* dialog)
{
    dialog->show();
    app.settle();
    app.advance(ADialog::CONTENT_FADE + 50ms);
    app.settle();
    return dialog;
}

// Counts every pop-up of the current manager, whatever its kind.
int dialogsShown()
{
    return PopUpManager::current()->count();
}

} // namespace

// Runs each way to answer on a new app, and expects exactly one of the two signals, once.
TEST(ConfirmDialog, AnswersOkWithItsButtonAndCancelWithItsButtonEscapeOrBack)
{
    // `how` names the case in a failure's message; `ok` is the signal expected, with false
    // standing for cancel.
    struct Case
    {
        const char* device;
        const char* how;
        std::function<void(AppStage&, ConfirmDialog*)> answer;
        bool ok;
    };
    const Case cases[] = {
        {"desktop", "OK", [](AppStage& app, ConfirmDialog* d) { app.scene().click(part(d, "okButton")); },
         true},
        {"desktop", "Return", [](AppStage& app, ConfirmDialog*) { app.scene().key(Qt::Key_Return); }, true},
        {"desktop", "Cancel",
         [](AppStage& app, ConfirmDialog* d) { app.scene().click(part(d, "cancelButton")); }, false},
        {"desktop", "Return on Cancel",
         [](AppStage& app, ConfirmDialog*) {
             // Return alone answers OK, as an earlier case shows. After two Tabs it must act on
             // the Cancel button instead.
             app.scene().key(Qt::Key_Tab);
             app.scene().key(Qt::Key_Tab);
             app.scene().key(Qt::Key_Return);
         },
         false},
        {"desktop", "Escape", [](AppStage& app, ConfirmDialog*) { app.scene().key(Qt::Key_Escape); }, false},
        {"android-phone", "Back", [](AppStage& app, ConfirmDialog*) { app.scene().key(Qt::Key_Escape); },
         false},
        {"android-phone", "a tap on OK",
         [](AppStage& app, ConfirmDialog* d) { app.scene().tap(part(d, "okButton")); }, true},
    };
    for (const Case& test : cases) {
        AppStage app(test.device);
        // The pointer turns null when the dialog is deleted, which the end of the loop checks.
        const QPointer<ConfirmDialog> question =
            shown(app, ConfirmDialog::create("dialog_title_logout", "dialog_description_logout"));
        EXPECT_EQ(part(question, "cancelButton")->property("text"), "Cancel");
        QSignalSpy ok(question.data(), &ConfirmDialog::ok);
        // Both signals are watched, so an answer that sent the two together would fail.
        QSignalSpy cancel(question.data(), &ConfirmDialog::cancel);
        test.answer(app, question);
        EXPECT_EQ(ok.count(), test.ok ? 1 : 0) << test.how;
        EXPECT_EQ(cancel.count(), test.ok ? 0 : 1) << test.how;
        // The dialog's deletion is deferred; without this it would still exist at the next check.
        runPendingEvents();
        EXPECT_TRUE(question.isNull()) << test.how;
    }
}

// Answers two dialogs one after the other in the same app, so the second also shows that the first
// left nothing in its way.
TEST(ConfirmDialog, AnswersATapOnOkAndTakesTheBackKeyForCancel)
{
    AppStage app("android-phone");
    QSignalSpy ok(shown(app, ConfirmDialog::create("dialog_title_logout")), &ConfirmDialog::ok);
    app.scene().tap(part(ADialog::focusedDialog(), "okButton"));
    EXPECT_EQ(ok.count(), 1);
    // Lets the first dialog go before the second is shown.
    runPendingEvents();

    auto* question = shown(app, ConfirmDialog::create("dialog_title_logout"));
    QSignalSpy cancel(question, &ConfirmDialog::cancel);
    // The phone's Back key, which Escape stands for on this keyboard.
    app.scene().key(Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
}

// Each parameter is a device and whether its buttons are stacked.
class ConfirmButtons : public testing::TestWithParam<std::pair<const char*, bool>>
{
};

INSTANTIATE_TEST_SUITE_P(Devices, ConfirmButtons,
                         testing::Values(std::pair{"android-phone", true},
                                         std::pair{"android-tablet", false}));

TEST_P(ConfirmButtons, StackOnPhonesWithOkOnTopAndStandSideBySideElsewhere)
{
    const auto [device, stacked] = GetParam();
    {
        AppStage app(device);
        auto* question =
            shown(app, ConfirmDialog::create("dialog_title_logout", "dialog_description_logout"));
        // Both rectangles are brought into scene coordinates, since positions within different
        // parents could not be compared.
        const QRectF ok =
            part(question, "okButton")->mapRectToScene(part(question, "okButton")->boundingRect());
        const QRectF cancel =
            part(question, "cancelButton")->mapRectToScene(part(question, "cancelButton")->boundingRect());
        if (stacked) {
            EXPECT_EQ(ok.left(), cancel.left()) << device;
            EXPECT_EQ(ok.width(), cancel.width()) << device;
            // Scene coordinates grow downwards, so OK is on top when its bottom is less than
            // Cancel's top. The strict comparison also demands a gap.
            EXPECT_LT(ok.bottom(), cancel.top()) << device;
        } else {
            EXPECT_EQ(ok.top(), cancel.top()) << device;
            // Side by side, OK stands to the left, again with a gap.
            EXPECT_LT(ok.right(), cancel.left()) << device;
            EXPECT_EQ(ok.width(), cancel.width()) << device;
        }
        question->close();
    }
}

// A wrong text keeps the dialog open with an empty, focused input; the right one sends `ok` with
// the text and closes it.
TEST(PromptDialog, RefusesATextThatDoesNotMatchAndTakesTheOneThatDoes)
{
    AppStage app;
    const QPointer<PromptDialog> prompt =
        shown(app, PromptDialog::create("dialog_title_verify_delete_user",
                                        "dialog_description_verify_delete_user"));
    prompt->setIsPassword(true);
    prompt->setMatch("harbour-light");
    QSignalSpy ok(prompt.data(), &PromptDialog::ok);
    QQuickItem* input = part(prompt, "input");
    EXPECT_EQ(app.scene().window().activeFocusItem(), input) << "the input has the focus once it appeared";

    app.scene().type("harbour-lite");
    EXPECT_EQ(prompt->text(), "harbour-lite");
    // "harbour-lite" differs from the match, so Return must not send `ok`.
    app.scene().key(Qt::Key_Return);
    EXPECT_EQ(ok.count(), 0);
    EXPECT_EQ(input->property("text"), "") << "emptied for another try";
    EXPECT_EQ(app.scene().window().activeFocusItem(), input);

    // Typed without a click or any deleting, which works because the refusal emptied the input and
    // left it the focus.
    app.scene().type("harbour-light");
    app.scene().click(part(prompt, "okButton"));
    ASSERT_EQ(ok.count(), 1);
    // The first argument of the first signal caught, that is, the text handed over.
    EXPECT_EQ(ok.first().first(), "harbour-light");
    runPendingEvents();
    EXPECT_TRUE(prompt.isNull());
}

// Without a match even an empty text is accepted.
TEST(PromptDialog, AcceptsAnyTextWithoutMatchAndTabsRoundItsFields)
{
    AppStage app;
    auto* prompt = shown(app, PromptDialog::create("dialog_title_verify_delete_user"));
    QSignalSpy ok(prompt, &PromptDialog::ok);
    QSignalSpy cancel(prompt, &PromptDialog::cancel);
    QQuickItem* input = part(prompt, "input");
    // The focus starts in the input, so three Tabs visit OK and Cancel and come back. The Return
    // below relies on ending there, as on Cancel it would cancel.
    const QList<QQuickItem*> order{part(prompt, "okButton"), part(prompt, "cancelButton"), input};
    for (QQuickItem* next : order) {
        app.scene().key(Qt::Key_Tab);
        EXPECT_EQ(app.scene().window().activeFocusItem(), next);
    }
    // 0 is the normal echo mode of a Qt Quick text input.
    EXPECT_EQ(input->property("echoMode").toInt(), 0) << "shown as typed unless it is a password";
    app.scene().key(Qt::Key_Return);
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.first().first(), "") << "also an empty text";
    EXPECT_EQ(cancel.count(), 0);
}

// Back takes the focus from the input while the dialog and its text stay; the keyboard's Next key
// then submits.
TEST(PromptDialog, OnAPhoneTheBackKeyFirstOnlyEndsTheTypingAndTheNextKeySubmits)
{
    AppStage app("android-phone");
    // The behaviour belongs to native text input, so the test ends here if the device does not use
    // it.
    ASSERT_TRUE(Environment::usesNativeText());
    const QPointer<PromptDialog> prompt = shown(app, PromptDialog::create("dialog_title_verify_delete_user"));
    QSignalSpy ok(prompt.data(), &PromptDialog::ok);
    QSignalSpy cancel(prompt.data(), &PromptDialog::cancel);
    QQuickItem* input = part(prompt, "input");
    ASSERT_EQ(app.scene().window().activeFocusItem(), input);
    app.scene().type("Lind");

    // The phone's Back key, which Escape stands for on this keyboard: the typed text stays.
    app.scene().key(Qt::Key_Escape);
    EXPECT_FALSE(input->hasActiveFocus());
    EXPECT_EQ(cancel.count(), 0);
    EXPECT_EQ(prompt->text(), "Lind");

    // Back took the focus away, and the Next key has to reach the input.
    app.scene().click(input);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent next(type, CustomNativeTextEditor::KEY_CODE_NEXT, Qt::NoModifier);
        // Handled before `sendEvent` returns, so the event may live on the stack.
        QCoreApplication::sendEvent(&app.scene().window(), &next);
    }
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.first().first(), "Lind");
}

// Back must neither close the dialog nor reach listeners beneath it.
TEST(LoadingIndicatorDialog, StaysThroughAnyNumberOfBackPresses)
{
    AppStage app("android-tablet");
    const QPointer<LoadingIndicatorDialog> loading =
        shown(app, LoadingIndicatorDialog::create("dialog_title_loading", "dialog_description_loading"));
    int heardBeneath = 0;
    // Counts the keys that get past the dialog; 0 at the end means it kept all three.
    app.runtime().keys().listen(50, &app.runtime(), [&](KeyEvent&) { ++heardBeneath; });
    for (int i = 0; i < 3; ++i)
        app.scene().key(Qt::Key_Escape);
    // A closed dialog would be deleted here. Without this step the pointer could still be set
    // although the dialog was on its way out.
    runPendingEvents();
    EXPECT_TRUE(loading);
    EXPECT_EQ(heardBeneath, 0);
    EXPECT_EQ(part(loading, "title")->property("text"), "Loading");
}

// Goes through the services the app itself uses: a loading dialog replaced by another, then a
// question, then an alert.
TEST(DialogUserInterface, ShowsOneLoadingDialogAtATimeAndAnswersTheServices)
{
    AppStage app;
    DialogUserInterface dialogs;
    UserInterface::install(&dialogs);

    Environment::showLoadingIndicator();
    Environment::showLoadingIndicator("dialog_title_wait_for_update", "dialog_description_wait_for_update");
    app.settle();
    EXPECT_EQ(dialogsShown(), 1) << "the second in place of the first";
    EXPECT_EQ(part(dialogs.loadingDialog(), "title")->property("text"), "Update in progress");
    // One hide is enough after two shows, because the second dialog took the first one's place.
    Environment::hideLoadingIndicator();
    runPendingEvents();
    EXPECT_EQ(dialogsShown(), 0);

    // Empty until the callback runs, so the comparison with false below also fails when no answer
    // came at all.
    std::optional<bool> answer;
    UserInterface::instance().showConfirm(
        {"dialog_title_no_wifi", "dialog_description_no_wifi", {}, false, ADialog::ICON_ALERT}, "",
        "dialog_button_cancel", [&](bool ok) { answer = ok; });
    app.settle();
    EXPECT_EQ(ADialog::focusedDialog()->icon(), ADialog::ICON_ALERT)
        << "the message's icon over the question's";
    app.scene().key(Qt::Key_Escape);
    EXPECT_EQ(answer, false);

    bool told = false;
    // The argument "<240>" looks like a tag: shown as rich text it would vanish from the sentence.
    UserInterface::instance().showAlert(
        {"dialog_title_insufficient_space", "dialog_description_insufficient_space", {"<240>"}, true},
        [&] { told = true; });
    app.settle();
    // Null when the focused dialog is of another kind, which the next line turns into a failure.
    auto* alert = qobject_cast<AlertDialog*>(ADialog::focusedDialog());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->backgroundAlpha(), 1);
    EXPECT_EQ(part(alert, "description")->property("text"),
              "Your library needs <240> MB more than this device has free. Free up some space, then sign in "
              "again.")
        << "a plain text with its argument in place, never taken for markup";
    EXPECT_EQ(part(alert, "description")->property("textFormat").toInt(), Qt::PlainText);
    app.scene().key(Qt::Key_Return);
    EXPECT_TRUE(told);
    // `dialogs` is a local object, so it must not stay installed after the test returns.
    UserInterface::install(nullptr);
}
