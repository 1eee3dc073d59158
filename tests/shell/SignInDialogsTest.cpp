/*
 * Drives the dialogs for a forgotten password and for registration, in the default edition and in
 * com.ondrix.velto, through a whole ShellApp that talks to a LibraryServer. The server has to be
 * started first, because the app is built with its baseDomain(). The tests act through presses and
 * keys, then read the dialog's screen, icon and refusal. What reached the server is read from its
 * log lines. A fault is set just before the step that sends the request it is to hit.
 */
#include "controllers/RegisterController.h"
#include "controllers/ResetPasswordController.h"
#include "editions/velto/VeltoRegisterDialog.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/controls/CustomNativeTextEditor.h"
#include "ui/controls/FormToolTip.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/LoginForgottenDialog.h"
#include "ui/shell/RegisterDialog.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Polls for up to 10 s, since the line may be written after the app has already moved on. The log
// is read afresh in each round and matched line by line, so ^ and $ in a pattern stand for the
// ends of one log line.
bool logged(const LibraryServer& server, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    return waitUntil(
        [&] {
            const QStringList lines = server.logLines();
            return std::ranges::any_of(
                lines, [&](const QString& line) { return expression.match(line).hasMatch(); });
        },
        10s);
}

/// The text of the refusal that shows at a field, or empty.
QString refusal(const ASignInFormDialog* dialog)
{
    // A text alone is not enough: the tip's callout has to be open. No dialog, no tip, no callout
    // and a closed callout all give the empty string, so a comparison with an expected text fails
    // instead of crashing.
    const FormToolTip* tip = dialog ? dialog->formError() : nullptr;
    return tip && tip->callout() && tip->callout()->isOpen() ? tip->text() : QString();
}

/// Clicks into the field of the dialog on top, empties it and types.
void typeInto(ShellApp& app, const QString& field, const QString& text)
{
    // The press moves the focus, and the two keys after it select and delete what an earlier step
    // left there. Without them the new text would be added to the old, as in the password fields
    // that are filled twice below.
    app.press(field);
    app.scene->key(Qt::Key_A, Qt::ControlModifier);
    app.scene->key(Qt::Key_Backspace);
    app.scene->type(text);
}

// Waits for a dialog of type T on top and for the app to settle. The checks are EXPECTs because a
// fatal ASSERT cannot stand in a function that returns a value. After a timeout the result is
// null, so callers assert it before use.
template <typename T>
T* waitFor(const ShellApp& app)
{
    EXPECT_TRUE(waitUntil([&] { return app.top<T>() != nullptr; }, 10s));
    EXPECT_TRUE(app.settled());
    return app.top<T>();
}

} // namespace

// One dialog goes through refusal, server error, Back, success and the return to the login form,
// so each step also shows that the one before left it usable.
TEST(LoginForgotten, TheAddressIsCheckedThenSentAsTypedAndEveryOutcomeLeadsOn)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    app.press("forgottenLink");
    auto* dialog = waitFor<LoginForgottenDialog>(app);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(app.hasFocus("emailInput"));
    EXPECT_EQ(dialog->icon(), ADialog::ICON_LOGIN);

    const std::vector<std::pair<QString, QString>> refused{
        {"", "form_error_missing_email"},
        // The test of the address is case-sensitive after the at sign.
        {"anna.lind@Valdoro.example", "form_error_invalid_email"},
    };
    // Return tries to send and the refusal is read at once, without a wait. The screen has to
    // remain Form, which shows that the input was stopped before any request.
    for (const auto& [typed, key] : refused) {
        typeInto(app, "emailInput", typed);
        app.scene->key(Qt::Key_Return);
        EXPECT_EQ(refusal(dialog), LoginDialog::text(key)) << typed.toStdString();
        EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Form);
    }

    // A failure shows the error screen; Back keeps the address, and a second try goes through.
    ASSERT_TRUE(server.setFault("api/resetpassword", LibraryServer::Fault::ServerError));
    // Capitals before the at sign are accepted, while the capital after it was refused above. The
    // log line checked further down has the address with these capitals, next to the account name
    // in small letters.
    typeInto(app, "emailInput", "Anna.Lind@valdoro.example");
    app.scene->key(Qt::Key_Tab);
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Form) << "Tab does not send";
    app.press("resetButton");
    // Read straight after the press: the waiting screen has to show at once, not only when the
    // server answers.
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Waiting);
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Error; }, 10s));
    EXPECT_EQ(dialog->icon(), ADialog::ICON_ALERT);
    EXPECT_TRUE(app.settled());
    app.scene->keepScreenshot("reset-error");
    app.press("errorBackButton");
    EXPECT_EQ(dialog->icon(), ADialog::ICON_LOGIN);
    EXPECT_EQ(app.inTop("emailInput")->property("text").toString(), "Anna.Lind@valdoro.example");
    // The fault is not cleared before this second try, so the test counts on the first request
    // having used it up.
    app.press("resetButton");
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Success; }, 10s));
    EXPECT_EQ(dialog->icon(), ADialog::ICON_SMILEY);
    EXPECT_TRUE(app.settled());
    app.scene->keepScreenshot("reset-success");
    // The dots are escaped because this is a regular expression; a bare dot would match any
    // character. There is no closing $, so the line may go on after the user.
    EXPECT_TRUE(logged(server, "^resetpassword mail to=Anna\\.Lind@valdoro\\.example user=anna\\.lind"));
    app.press("proceedButton");
    EXPECT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
}

TEST(LoginForgotten, OnAPhoneTabDoesNotSendTheAddressWhileTheNextKeyDoes)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("android-phone", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    app.press("forgottenLink");
    auto* dialog = waitFor<LoginForgottenDialog>(app);
    ASSERT_TRUE(dialog);
    // The focus is waited for here, whereas the desktop test expects it as soon as the dialog has
    // settled.
    ASSERT_TRUE(waitUntil([&] { return app.hasFocus("emailInput"); }, 5s));
    app.scene->type("anna.lind@valdoro.example");
    app.scene->key(Qt::Key_Tab);
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Form) << "Tab does not send";
    EXPECT_TRUE(app.hasFocus("resetButton")) << "Tab goes on to the dialog's next control";
    // Tab has moved the focus to the button. The field needs it back, because the key below goes
    // to whichever item has the active focus.
    app.scene->click(app.inTop("emailInput"));
    // Press and release are sent straight to the focused item, with the editor's own key code and
    // no text. sendEvent() returns only after the item has handled the event, so the screen can be
    // checked right after the loop and the event may live on the stack.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent next(type, CustomNativeTextEditor::KEY_CODE_NEXT, Qt::NoModifier);
        QCoreApplication::sendEvent(app.scene->window().activeFocusItem(), &next);
    }
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Waiting);
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Success; }, 10s));
}

// Cancelling has to end the request for the controller as well as for the dialog; otherwise the
// answer that comes later could still switch the screen.
TEST(LoginForgotten, CancelReturnsToTheFormAndALateAnswerChangesNothing)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain(), "com.ondrix.velto");
    // With this app id the test waits for the form directly and passes no introduction.
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    ASSERT_TRUE(server.setFault("api/resetpassword", LibraryServer::Fault::Stall, 1, 2s));
    app.press("forgottenLink");
    // The field takes the keys at once, while the form is still fading in.
    ASSERT_TRUE(waitUntil([&] { return app.top<LoginForgottenDialog>() && app.hasFocus("emailInput"); }, 5s));
    auto* dialog = app.top<LoginForgottenDialog>();
    EXPECT_LT(dialog->content()->opacity(), 1);
    app.scene->type("jonas.keller@valdoro.example");
    app.scene->key(Qt::Key_Return);
    ASSERT_EQ(dialog->screen(), ASignInFormDialog::Screen::Waiting);
    ASSERT_TRUE(app.settled());
    app.scene->keepScreenshot("reset-waiting");
    // Looked up beneath the "waiting" item, so the click goes to that screen's own cancel button.
    QQuickItem* cancel = app.inTop("waiting")->findChild<QQuickItem*>("cancelButton");
    ASSERT_TRUE(cancel);
    app.scene->click(cancel);
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Form);
    EXPECT_EQ(dialog->icon(), ADialog::ICON_LOGIN);
    EXPECT_FALSE(ResetPasswordController::instance()->isLoading());
    // The answer is held back for 2 s and this waits 2.5 s, so it falls due within the pause.
    // qWait() keeps the event loop running, so an answer that still had an effect would show in
    // the check that follows.
    QTest::qWait(2500);
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Form);
    app.press("backLink");
    EXPECT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
}

// The parameter is the device name given to ShellApp. It also goes into the screenshot names, so
// the runs do not overwrite each other's pictures.
class Registration : public testing::TestWithParam<const char*>
{
};

// The fields are filled step by step so that the next check in the form's order is the one to
// speak: forename, password, then agbCheckbox. After that come a server error, Back, success and
// the first sign-in.
TEST_P(Registration, TheFormIsCheckedInOrderSentAsTypedAndTheNewAccountSignsIn)
{
    const QString device = GetParam();
    const bool phone = device.endsWith("phone");
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app(device, server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    app.press("registrationLink");
    auto* dialog = waitFor<RegisterDialog>(app);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->icon(), phone ? QString() : QString(ADialog::ICON_LOGIN));
    EXPECT_TRUE(app.hasFocus("forenameInput"));

    // With every field empty only the first check speaks.
    app.press("registerButton");
    EXPECT_EQ(refusal(dialog), LoginDialog::text("form_error_missing_forename"));

    // Enter moves on through the filled fields.
    typeInto(app, "forenameInput", "Mia");
    app.scene->key(Qt::Key_Return);
    // The outer spaces are deliberate. They have to be in the field after the error screen and in
    // the server's log, which shows that the form does not trim the surname.
    app.scene->type(" Berg ");
    app.scene->key(Qt::Key_Return);
    app.scene->type("mia.berg@example.com");
    app.scene->key(Qt::Key_Return);
    // Both password fields get the same seven characters, so the refusal is about the password
    // itself and not about a mismatch. The eight characters typed later pass this check.
    app.scene->type("Mia-pw7");
    app.scene->key(Qt::Key_Return);
    EXPECT_TRUE(app.hasFocus("password2Input"));
    app.scene->type("Mia-pw7");
    app.scene->key(Qt::Key_Return);
    EXPECT_EQ(refusal(dialog), LoginDialog::text("form_error_invalid_password"));

    // The two entries differ in their last character only.
    typeInto(app, "password1Input", "Mia-pw-7");
    typeInto(app, "password2Input", "Mia-pw-8");
    app.scene->key(Qt::Key_Return);
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Form) << "A mismatch does not send";
    typeInto(app, "password2Input", "Mia-pw-7");
    app.scene->key(Qt::Key_Tab);
    EXPECT_EQ(dialog->screen(), ASignInFormDialog::Screen::Form) << "Tab does not send";
    // The passwords now match, so the check of the unticked box is the next to speak.
    app.press("registerButton");
    EXPECT_EQ(refusal(dialog), LoginDialog::text("form_error_agb_declined"));

    // A failure, then Back: the form as it was, with the login icon on every device.
    app.press("agbCheckbox");
    ASSERT_TRUE(server.setFault("api/register", LibraryServer::Fault::ServerError));
    app.press("registerButton");
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Error; }, 10s));
    EXPECT_EQ(dialog->icon(), ADialog::ICON_ALERT);
    EXPECT_EQ(dialog->errorDescription(), LoginDialog::text("dialog_description_registration_error"));
    EXPECT_TRUE(app.settled());
    app.scene->keepScreenshot("register-error-" + device);
    app.press("errorBackButton");
    EXPECT_EQ(dialog->icon(), ADialog::ICON_LOGIN);
    EXPECT_EQ(app.inTop("surnameInput")->property("text").toString(), " Berg ");

    // The box is not pressed again after Back: a successful send shows that its tick outlived the
    // error screen, like the text of the fields.
    app.press("registerButton");
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Success; }, 10s));
    // Anchored at both ends, so the whole line has to match. The quotes make the surname's outer
    // spaces visible, and newsletter is false because the test never ticks it.
    EXPECT_TRUE(logged(server, "^register mail to=mia\\.berg@example\\.com forename=Mia surname=\" Berg \" "
                               "newsletter=false$"));
    EXPECT_TRUE(app.settled());
    app.scene->keepScreenshot("register-success-" + device);
    // The new account signs in with exactly what was typed.
    app.press("proceedButton");
    // Nothing is typed after the press, so the dialog itself has to hand the new account's name
    // and password to the sign-in.
    EXPECT_TRUE(waitUntil([] { return KRV::instance()->contentReady(); }, 30s));
    EXPECT_TRUE(logged(server, "^login user=mia\\.berg@example\\.com"));
}

INSTANTIATE_TEST_SUITE_P(Devices, Registration, testing::Values("desktop", "android-phone"));

TEST(VeltoRegistration, OnAPhoneThePickersNameTheirRowsAndThePhoneFieldTakesADialPadsSigns)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("android-phone", server.baseDomain(), "com.ondrix.velto");
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    app.press("registrationLink");
    auto* dialog = waitFor<VeltoRegisterDialog>(app);
    ASSERT_TRUE(dialog);
    // No labels show beside the fields here, so an untouched picker tells which row it is, without a star.
    const std::pair<const char*, const char*> pickers[]{{"industryPicker", "form_label_choose_industry"},
                                                        {"salutationPicker", "form_label_choose_salutation"}};
    for (const auto& [picker, key] : pickers)
        EXPECT_EQ(app.inTop(picker)->property("displayText").toString(), LoginDialog::text(key)) << picker;
    // Plus sign and spaces stay as typed on the phone. The desktop test below types similar signs
    // and keeps only the digits.
    typeInto(app, "phoneInput", "+49 30 1");
    EXPECT_EQ(dialog->text("phoneInput"), "+49 30 1");
}

// Runs the velto form on the desktop from its first field to success, with two failures on the
// way: one with a text from the server and one without.
TEST(VeltoRegistration, TheEditionAsksForItsCompanyAndShowsTheServersOwnRefusal)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain(), "com.ondrix.velto");
    ASSERT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    app.press("registrationLink");
    auto* dialog = waitFor<VeltoRegisterDialog>(app);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(app.hasFocus("companyInput"));
    // findInTop() is used because null is the expected result here.
    EXPECT_EQ(app.findInTop("newsletterCheckbox"), nullptr) << "No newsletter here";
    // The pickers' prompt is the edition's text in the dialogs' language.
    for (const char* picker : {"industryPicker", "salutationPicker"})
        EXPECT_EQ(app.inTop(picker)->property("displayText").toString(), "Please choose...") << picker;

    // Enter on an empty company does nothing; with a company it opens the industry list.
    app.scene->key(Qt::Key_Return);
    app.press("registerButton");
    EXPECT_EQ(refusal(dialog), LoginDialog::text("form_error_missing_company"));
    typeInto(app, "companyInput", "Brightfield Farms");
    app.press("registerButton");
    EXPECT_EQ(refusal(dialog), LoginDialog::text("form_error_missing_industry"));
    // The text alone would not show where the tip points, so its origin is compared with the
    // picker.
    EXPECT_EQ(dialog->formError()->callout()->origin(), app.inTop("industryPicker"));
    app.press("companyInput");
    app.scene->key(Qt::Key_Return);
    QQuickItem* industry = app.inTop("industryPicker");
    // The arrow keys that follow are meant for the list, so they have to wait until its popup is
    // visible. The popup is reached through properties, which needs no C++ type for the control.
    ASSERT_TRUE(waitUntil(
        [&] { return industry->property("popup").value<QObject*>()->property("visible").toBool(); }, 3s));
    // From the untouched prompt two steps down reach "Manufacturing"; in the salutation list below
    // one step reaches "Ms".
    app.scene->key(Qt::Key_Down);
    app.scene->key(Qt::Key_Down);
    app.scene->key(Qt::Key_Return);
    EXPECT_EQ(dialog->text("industryPicker"), "Manufacturing");
    app.press("salutationPicker");
    app.scene->key(Qt::Key_Down);
    app.scene->key(Qt::Key_Return);
    EXPECT_EQ(dialog->text("salutationPicker"), "Ms");

    typeInto(app, "forenameInput", "Mira");
    typeInto(app, "surnameInput", "Osei");
    // This address already has an account. The form accepts it, and only the server can refuse it.
    typeInto(app, "emailInput", "anna.lind@valdoro.example");
    typeInto(app, "password1Input", "Field-of-9");
    typeInto(app, "password2Input", "Field-of-9");
    // Enter in the second password field moves on to the phone field here, whereas in the other
    // edition's form it sets off the checks.
    app.scene->key(Qt::Key_Return);
    EXPECT_TRUE(app.hasFocus("phoneInput"));
    // The desktop's phone field takes digits only.
    app.scene->type("+49 abc 0301");
    EXPECT_EQ(dialog->text("phoneInput"), "490301");
    app.press("agbCheckbox");
    // Pressing the checkbox came in between, so the phone field is pressed again. Return in this
    // last field then sends the form.
    app.press("phoneInput");
    app.scene->key(Qt::Key_End);
    app.scene->key(Qt::Key_Return);
    // The address is taken: the server's own text.
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Error; }, 10s));
    EXPECT_EQ(dialog->errorDescription(), "An account with this e-mail address exists already.");
    EXPECT_TRUE(app.settled());
    app.scene->keepScreenshot("velto-register-error");
    EXPECT_EQ(dialog->errorDescription(), RegisterController::instance()->lastRegistrationError());

    // A failure without a text shows the edition's description again.
    app.press("errorBackButton");
    // The form is still complete after Back, so one press sends it again. The server's text from
    // the first refusal must not show for this second failure.
    ASSERT_TRUE(server.setFault("api/register", LibraryServer::Fault::ServerError));
    app.press("registerButton");
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Error; }, 10s));
    EXPECT_EQ(dialog->errorDescription(), LoginDialog::text("dialog_description_registration_error"));

    app.press("errorBackButton");
    typeInto(app, "emailInput", "mira.osei@brightfield.example");
    app.press("registerButton");
    ASSERT_TRUE(waitUntil([&] { return dialog->screen() == ASignInFormDialog::Screen::Success; }, 10s));
    // The whole line has to match. The company is quoted for its space, the phone number has its
    // digits only, and there is no newsletter entry, as the form has no such box.
    EXPECT_TRUE(logged(server,
                       "^register mail to=mira\\.osei@brightfield\\.example forename=Mira surname=Osei "
                       "company=\"Brightfield Farms\" industry=Manufacturing salutation=Ms phone=490301$"));
    // The user signs in by hand.
    app.press("proceedButton");
    EXPECT_TRUE(waitUntil([&] { return app.formReady(); }, 10s));
    EXPECT_EQ(app.loginDialog()->screen(), LoginDialog::Screen::Form);
    // Read only after the login form is ready. A sign-in started by the proceed button, as in the
    // other edition, would have left a line with this user.
    EXPECT_FALSE(server.logLines().join('\n').contains("login user=mira"));
}
