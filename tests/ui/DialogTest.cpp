/*
 * Drives alert dialogs through a whole application stage: a test creates an AlertDialog, shows it,
 * sends it keys, clicks, swipes or wheel turns, then reads back signals, geometry and drawn
 * pixels. The tests move the clock with advance(), so fades and delays can be examined half-way,
 * and call settle() before they read a changed layout. Answering or closing a dialog deletes it
 * only once pending events run, which is why some tests hold it in a QPointer. The focused dialog,
 * the pop-up manager and the dialog events are reached through static calls, so each test ends
 * with its dialogs answered, closed or deleted.
 */
#include "core/Units.h"
#include "support/Test.h"
#include "ui/AppStage.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/DialogEvents.h"
#include "ui/kit/Callout.h"
#include "ui/kit/PopUpManager.h"

#include <QFontMetricsF>
#include <QSignalSpy>

namespace {

// Looks an item up by object name at any depth below the dialog. ADD_FAILURE marks the test as
// failed but does not end it, so the caller still gets a null back when nothing matches.
QQuickItem* part(const ADialog* dialog, const char* name)
{
    auto* found = dialog->findChild<QQuickItem*>(name);
    if (!found)
        ADD_FAILURE() << "The dialog has no " << name;
    return found;
}

// Goes through part(), so a label that is not there fails the test and reads as an empty string.
// The text is read as a named property, so the label's own type need not be known here.
QString textOf(const ADialog* dialog, const char* name)
{
    const QQuickItem* label = part(dialog, name);
    return label ? label->property("text").toString() : QString();
}

/// Shows a dialog and lets its content fade in.
template <typename Dialog>
Dialog* shown(AppStage& app, Dialog* dialog)
{
    dialog->show();
    app.settle();
    // The extra 50ms carries the clock past the end of the fade instead of stopping exactly on it,
    // so the dialog is fully drawn before a test clicks or grabs it.
    app.advance(ADialog::CONTENT_FADE + 50ms);
    return dialog;
}

} // namespace

// Each way of answering gets a fresh stage and dialog. The signal has to come during the input
// itself, while the deletion is checked only after the pending events have run.
TEST(AlertDialog, ShowsTheTextsOfItsKeysAndAnswersOkOnceByClickReturnOrEscape)
{
    // The first half of each pair names the case in failure messages. Only the click needs the
    // dialog, to find its button; the keys go to the scene and must find their way to the dialog
    // alone.
    const std::vector<std::pair<const char*, std::function<void(AppStage&, AlertDialog*)>>> answers{
        {"a click on OK",
         [](AppStage& app, AlertDialog* alert) { app.scene().click(part(alert, "okButton")); }},
        {"Return", [](AppStage& app, AlertDialog*) { app.scene().key(Qt::Key_Return); }},
        {"Escape", [](AppStage& app, AlertDialog*) { app.scene().key(Qt::Key_Escape); }},
    };
    for (const auto& [how, answer] : answers) {
        AppStage app;
        // The QPointer turns null when the dialog is deleted, so the end of the loop can test for
        // that without touching a dead object.
        const QPointer<AlertDialog> alert =
            shown(app, AlertDialog::create("dialog_title_share_success", "dialog_description_share_success"));
        EXPECT_EQ(textOf(alert, "title"), "Sent") << how;
        EXPECT_EQ(textOf(alert, "description"), "Your e-mail is on its way.") << how;
        EXPECT_EQ(part(alert, "okButton")->property("text"), "OK") << how;
        QSignalSpy ok(alert.data(), &AlertDialog::ok);

        answer(app, alert);
        EXPECT_EQ(ok.count(), 1) << how;
        // No pending events have run since the answer, so this Return falls between the answer and
        // the checked deletion. It must not raise the count to two.
        app.scene().key(Qt::Key_Return);
        EXPECT_EQ(ok.count(), 1) << how << ": once";
        runPendingEvents();
        EXPECT_TRUE(alert.isNull()) << how << ": answering closes and deletes it";
        EXPECT_EQ(PopUpManager::current()->count(), 0) << how;
    }
}

TEST(AlertDialog, ShowsAMissingKeyAsItselfAndNoDescriptionForNone)
{
    AppStage app;
    auto* alert = shown(app, AlertDialog::create("dialog_title_no_such_text"));
    EXPECT_EQ(textOf(alert, "title"), "dialog_title_no_such_text");
    // The description item still exists, since part() would otherwise fail the test; it is only
    // hidden.
    EXPECT_FALSE(part(alert, "description")->isVisible());
    alert->close();
}

TEST(AlertDialog, AnswersTheBackKeyAndKeepsItFromTheListenersBeneath)
{
    AppStage app("android-phone");
    int heardBeneath = 0;
    // Counts the key events that get past the dialog. It is registered before the dialog exists,
    // so the dialog must come first in spite of being the later arrival.
    app.runtime().keys().listen(50, &app.runtime(), [&](KeyEvent&) { ++heardBeneath; });
    const QPointer<AlertDialog> alert = shown(app, AlertDialog::create("dialog_title_push"));
    QSignalSpy ok(alert.data(), &AlertDialog::ok);

    // The phone's Back key, which Escape stands for on this keyboard.
    app.scene().key(Qt::Key_Escape);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(heardBeneath, 0);
    runPendingEvents();
    EXPECT_TRUE(alert.isNull());

    // Repeats the same key without a dialog. This shows that the zero above came from the dialog
    // keeping the key, not from a listener that hears nothing.
    app.scene().key(Qt::Key_Escape);
    EXPECT_EQ(heardBeneath, 1) << "with no dialog open the key goes on";
}

// Follows the focused dialog through building, showing, closing and deleting. Construction sets it
// and show() plays no part: the second dialog is focused while still unshown, and closing the
// first does not disturb that.
TEST(ADialog, FocusedDialogIsTheOneConstructedLastUntilItIsClosed)
{
    AppStage app;
    EXPECT_EQ(ADialog::focusedDialog(), nullptr);
    auto* first = AlertDialog::create("dialog_title_push");
    EXPECT_EQ(ADialog::focusedDialog(), first) << "built, not yet shown";
    first->show();
    auto* second = AlertDialog::create("dialog_title_push");
    EXPECT_EQ(ADialog::focusedDialog(), second);
    first->close();
    EXPECT_EQ(ADialog::focusedDialog(), second) << "closing another leaves it";
    second->show();
    second->close();
    EXPECT_EQ(ADialog::focusedDialog(), nullptr);

    // This dialog is never shown or closed, so only its destruction can reset the focus. Otherwise
    // focusedDialog() would hand out a pointer to a deleted object.
    auto* unshown = AlertDialog::create("dialog_title_push");
    delete unshown;
    EXPECT_EQ(ADialog::focusedDialog(), nullptr) << "deleting it clears it too";
}

// Keys belong to the upper dialog alone while it is open. The one beneath gets its turn only after
// the upper one has been answered and removed.
TEST(ADialog, StackedDialogsAnswerFromTheTopAndKeepTabWithinTheTopOne)
{
    AppStage app("android-tablet");
    auto* below = shown(app, AlertDialog::create("dialog_title_update_complete"));
    auto* above = shown(app, AlertDialog::create("dialog_title_push"));
    QSignalSpy belowOk(below, &AlertDialog::ok);
    QSignalSpy aboveOk(above, &AlertDialog::ok);

    // Tab goes round the top dialog's one button and never reaches the one beneath.
    for (int i = 0; i < 3; ++i) {
        app.scene().key(Qt::Key_Tab);
        EXPECT_EQ(app.scene().window().activeFocusItem(), part(above, "okButton"));
    }
    app.scene().key(Qt::Key_Escape);
    EXPECT_EQ(aboveOk.count(), 1);
    EXPECT_EQ(belowOk.count(), 0);
    // Lets the answered dialog go before the next Escape, which then has to reach the dialog
    // beneath.
    runPendingEvents();
    app.scene().key(Qt::Key_Escape);
    EXPECT_EQ(belowOk.count(), 1);
}

// A second show() leaves one entry in the pop-up manager but emits dialogShown again, so a
// listener has to cope with hearing of the same dialog twice.
TEST(ADialog, ShowingAgainAddsNothingButAnnouncesItAgain)
{
    AppStage app;
    QSignalSpy announced(DialogEvents::instance(), &DialogEvents::dialogShown);
    auto* alert = AlertDialog::create("dialog_title_push");
    alert->show();
    alert->show();
    EXPECT_EQ(PopUpManager::current()->count(), 1);
    EXPECT_EQ(announced.count(), 2);
    alert->close();
}

TEST(ADialog, CentresItsBoxAndPutsTheIconOverItsCorner)
{
    AppStage app;
    auto* alert =
        shown(app, AlertDialog::create("dialog_title_share_success", "dialog_description_share_success"));
    const QRectF box = alert->box();
    const QRectF stage(QPointF(), app.scene().window().size());
    EXPECT_EQ(alert->size(), stage.size()) << "its backdrop covers the stage";
    EXPECT_EQ(box.width(), dip(720));
    // The tolerance of one leaves room for a box placed on whole pixels, where an odd remainder
    // cannot be split evenly.
    EXPECT_NEAR(box.center().x(), stage.center().x(), 1);
    EXPECT_NEAR(box.center().y(), stage.center().y(), 1);
    // The icon starts 40 dip right of the box's left edge and 40 dip above its top. Of its 180 dip
    // in height, the lower 140 therefore lie over the box.
    EXPECT_EQ(alert->iconRect(), QRectF(box.x() + dip(40), box.y() - dip(40), dip(180), dip(180)));

    // Aligned for the keyboard, the box leaves the centre for the top of the stage. With an icon
    // its top is at 40 + 20 = 60 dip, which puts the icon's own top at 20 dip. Once the icon is
    // taken away the box moves up to 40 dip.
    alert->setAlignForKeyboard(true);
    app.settle();
    EXPECT_EQ(alert->box().y(), dip(40) + dip(20));
    alert->setIcon({});
    app.settle();
    EXPECT_EQ(alert->box().y(), dip(40));
    alert->close();
}

// The parameter is the device name handed to AppStage, so the same test body runs once for each
// device listed below.
class CrampedDialog : public testing::TestWithParam<const char*>
{
};

INSTANTIATE_TEST_SUITE_P(Devices, CrampedDialog, testing::Values("android-phone", "desktop"));

// A phone's finger flicks the box, a desktop's wheel turns it; either brings the button into reach.
TEST_P(CrampedDialog, ScrollsItsBoxWhereTheStageIsTooShort)
{
    const bool phone = QString(GetParam()) == "android-phone";
    AppStage app(GetParam());
    auto* alert =
        shown(app, AlertDialog::create("dialog_title_share_success", "dialog_description_share_success"));
    bool answered = false;
    QObject::connect(alert, &AlertDialog::ok, [&] { answered = true; });
    const double stageHeight = app.scene().window().height();
    const QRectF roomy = alert->box();
    EXPECT_LE(roomy.bottom(), stageHeight);

    // Shrinks the window to 60 percent of the box's full height. A box 500 high gets a window of
    // 300, so it cannot fit whatever its actual size, and the test needs no fixed number.
    app.scene().window().resize(app.scene().window().width(), int(roomy.height() * 0.6));
    app.settle();
    const QRectF cramped = alert->box();
    // The icon rises 40 dip above the box, so a box top of 40 dip puts the icon's upper edge
    // exactly at the top of the window.
    EXPECT_EQ(cramped.top(), dip(40)) << "the icon stays in sight";
    EXPECT_EQ(cramped.bottom(), app.scene().window().height());
    // The content keeps more height than the visible box, and this difference is what can be
    // scrolled.
    EXPECT_GT(alert->boxContentHeight(), cramped.height());

    QQuickItem* ok = part(alert, "okButton");
    // Compares the button's lower edge with the window's, both in scene coordinates. It is a
    // lambda because the answer changes as the box scrolls and has to be worked out afresh each
    // time.
    const auto okInSight = [&] {
        return ok->mapRectToScene(ok->boundingRect()).bottom() <= app.scene().window().height();
    };
    // The button has to start out of sight, or the scrolling below would prove nothing; hence a
    // fatal check.
    ASSERT_FALSE(okInSight());
    const QPoint middle = cramped.center().toPoint();
    if (phone) {
        // The finger moves up by half the box's height, which pulls the content up with it and
        // brings the lower end into view.
        app.scene().swipe(middle, middle - QPoint(0, int(cramped.height() / 2)));
    } else {
        app.scene().wheel(middle, -5);
    }
    ASSERT_SOON(okInSight());
    // Gives the flick a second to come to rest, so that the tap below meets a button that stands
    // still. It also leaves time for a stray answer from the swipe to show up.
    app.advance(1s);
    EXPECT_FALSE(answered) << "scrolling answers nothing";
    if (phone)
        app.scene().tap(ok);
    else
        app.scene().click(ok);
    EXPECT_TRUE(answered);
}

// Below an alpha of one the backdrop starts at zero and fades in; at exactly one it takes its full
// opacity without any time passing.
TEST(ADialog, FadesItsBackdropToItsAlphaUnlessThatIsOne)
{
    AppStage app;
    auto* alert = AlertDialog::create("dialog_title_push");
    EXPECT_EQ(alert->backgroundAlpha(), 0.8);
    alert->show();
    app.settle();
    EXPECT_EQ(alert->backdropOpacity(), 0);
    // Half the fade must lie strictly between the two ends. The full length added next brings the
    // clock to one and a half fades, well past the end.
    app.advance(ADialog::BACKDROP_FADE / 2);
    EXPECT_GT(alert->backdropOpacity(), 0);
    EXPECT_LT(alert->backdropOpacity(), 0.8);
    app.advance(ADialog::BACKDROP_FADE);
    EXPECT_DOUBLE_EQ(alert->backdropOpacity(), 0.8);

    alert->setBackgroundAlpha(1);
    app.settle();
    EXPECT_EQ(alert->backdropOpacity(), 1) << "at once";
    alert->close();
}

TEST(ADialog, LaysOnlyItsOwnBackdropOverTheStage)
{
    // A dark veil beneath the backdrop would show through it: a light dialog would look grey, and the
    // stage would go dark before the backdrop began to fade in.
    AppStage app;
    app.settle();
    // Five pixels in from the bottom left corner lies outside the centred box, so only the stage
    // and what the dialog lays over it colour this pixel.
    const QPoint corner(5, int(app.scene().window().height()) - 5);
    // Taken before the dialog exists, as the reference for both comparisons below.
    const QColor stage = app.scene().grab().pixelColor(corner);
    auto* alert = AlertDialog::create("dialog_title_push");
    alert->show();
    app.settle();
    EXPECT_EQ(app.scene().grab().pixelColor(corner), stage) << "the backdrop has not begun to fade in";

    app.advance(ADialog::BACKDROP_FADE + 50ms);
    // This local name hides the helper shown() for the rest of the test, which is why the dialog
    // is shown by hand above.
    const QColor shown = app.scene().grab().pixelColor(corner);
    const QColor backdrop = alert->backdropColor();
    const double alpha = alert->backgroundAlpha();
    // Ordinary blending of one layer over another, per channel. With an alpha of 0.8, a backdrop
    // value of 255 over a stage value of 100 gives 204 + 20 = 224. A further layer in between
    // would shift the result beyond the tolerance of 3, which is there for rounding.
    const auto blend = [alpha](int over, int under) { return alpha * over + (1 - alpha) * under; };
    EXPECT_NEAR(shown.red(), blend(backdrop.red(), stage.red()), 3);
    EXPECT_NEAR(shown.green(), blend(backdrop.green(), stage.green()), 3);
    EXPECT_NEAR(shown.blue(), blend(backdrop.blue(), stage.blue()), 3);
    alert->close();
}

// While a dialog shows, open callouts stop closing on touches outside them. After the answer their
// settings come back, but only once CALLOUT_RELEASE has passed.
TEST(ADialog, KeepsOpenCalloutsFromClosingWhileItShows)
{
    AppStage app;
    auto* origin = new QQuickItem(app.scene().root());
    origin->setSize({40, 40});
    auto* content = new QQuickItem;
    content->setSize({100, 50});
    const QPointer<Callout> callout = Callout::show(content, origin);
    // Turns one of the two settings off beforehand. At the end, a dialog that restores the old
    // values can thus be told from one that simply switches both on.
    callout->setClosesOnTouchEndedOutside(false);

    auto* alert = shown(app, AlertDialog::create("dialog_title_push"));
    EXPECT_FALSE(callout->closesOnTouchBeganOutside());
    app.scene().click(QPoint(5, app.scene().window().height() - 5));
    EXPECT_TRUE(callout) << "a click on the backdrop leaves it open";

    QSignalSpy ok(alert, &AlertDialog::ok);
    app.scene().click(part(alert, "okButton"));
    EXPECT_EQ(ok.count(), 1);
    // Half the delay keeps the callout held; the full delay added afterwards passes the moment of
    // release. The callout is checked for null in between because the next lines use it.
    app.advance(ADialog::CALLOUT_RELEASE / 2);
    ASSERT_TRUE(callout);
    EXPECT_FALSE(callout->closesOnTouchBeganOutside()) << "not yet";
    app.advance(ADialog::CALLOUT_RELEASE);
    EXPECT_TRUE(callout->closesOnTouchBeganOutside());
    EXPECT_FALSE(callout->closesOnTouchEndedOutside()) << "as it was before";
}

TEST(AlertDialog, DrawsMarkedUpPixelSizesAndShortColoursAsMeantAndPlainTextAsItStands)
{
    AppStage app;
    // Empty keys leave both texts to the setters below, which take the text itself instead of a
    // key to look up.
    auto* alert = AlertDialog::create({}, {});
    alert->setTitle("Keep <b> as typed & go on", Qt::PlainText);
    // The number 0xff is 0x0000ff, pure blue, but its text has only two digits. The dialog has to
    // read it as if the leading zeros were there.
    alert->setDescription(QString(R"(<font size="40" color="%1">Blue</font>)").arg(uintToHexString(0xff)));
    shown(app, alert);
    EXPECT_EQ(textOf(alert, "title"), "Keep <b> as typed & go on");
    EXPECT_EQ(part(alert, "title")->property("textFormat").toInt(), Qt::PlainText);

    const QQuickItem* description = part(alert, "description");
    // Forty pixels, not the seventh and largest step of the old font sizes.
    QFont forty = description->property("font").value<QFont>();
    // Starts from the label's own font and changes only the size, so family and weight match. The
    // single line must then be as high as that font, give or take two pixels.
    forty.setPixelSize(40);
    EXPECT_NEAR(description->property("contentHeight").toDouble(), QFontMetricsF(forty).height(), 2);
    const QImage shot = app.scene().grab();
    // The scene rectangle is widened to whole pixels and used directly as positions in the grabbed
    // image, which relies on one image pixel per scene unit.
    const QRect drawn = description->mapRectToScene(description->boundingRect()).toAlignedRect();
    int blue = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            if (const QColor pixel = shot.pixelColor(x, y); pixel == QColor(0, 0, 255))
                ++blue;
    // Only exact blue is counted. The smoothed edges of the letters mix with the background and
    // drop out, so a modest minimum stands in for the full area of the text.
    EXPECT_GT(blue, 50) << "the colour #ff is pure blue";
    alert->close();
}
