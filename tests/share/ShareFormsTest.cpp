/*
 * Plays a user of the side panel, phone and callout share forms with simulated clicks, taps and
 * keys, then compares the screen and the local server's log with what was entered. The fixture
 * owns the signed-in stage, and its helpers reach controls by object name, so a test needs no
 * access to a form's inner parts. A test shows a form with its content, acts on it, lets the stage
 * settle and waits for the shared controller to finish before it reads the log. The parameterized
 * class at the end runs the same fixture over several devices and editions, and takes pictures as
 * it goes.
 */
#include "controllers/ShareController.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "menus/SignedInStage.h"
#include "support/Test.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/controls/FormToolTip.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/ScreenCatalogue.h"
#include "ui/share/CalloutShareScreen.h"
#include "ui/share/PhoneShareScreen.h"
#include "ui/share/ShareScreen.h"
#include "ui/share/ShareScreens.h"
#include "ui/theme/DesktopScrollBar.h"
#include "ui/theme/Theme.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

/// A share form of the signed-in sample library on a device, with the local library server behind it.
struct Forms
{
    explicit Forms(const QString& device = "desktop", const QString& appId = "com.kestrova")
        : stage(device, appId)
    {
        // The callout tests name only an action and get their form from the navigator, so the
        // share screens have to be in the catalogue before any test body runs.
        ShareScreens::addTo(&ScreenCatalogue::add);
    }

    // The const lookups below start from here. In a const method `stage` is const too, and the
    // cast takes that off again to reach the scene.
    QQuickItem* root() const { return const_cast<SignedInStage&>(stage).app.scene().root(); }

    /// Shows `form` for the content at the stage's left, as wide as a side panel, or on the whole stage.
    template <typename T>
    T* show(T* form, const ContentPtr& content, bool wholeStage = false)
    {
        const QSizeF size = root()->size();
        // The form gets its place before its content, and the stage settles only after both. A
        // stage narrower than dip(1024) gives the panel its full width, a wider one leaves room at
        // the right.
        stage.place(form,
                    {0, 0, wholeStage ? size.width() : std::min(size.width(), dip(1024)), size.height()});
        form->setContent(content);
        stage.settle();
        return form;
    }

    /// The visible item of that name.
    QQuickItem* find(const QString& name) const
    {
        // The list serves as a queue: items leave at the front and their children join at the end,
        // so the walk goes level by level and the match nearest to the root wins. isVisible() is
        // false below a hidden parent too, so a control inside a hidden form is passed over.
        QList<QQuickItem*> items{root()};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (item->objectName() == name && item->isVisible())
                return item;
            items.append(item->childItems());
        }
        // Records the failure without ending the test, and null goes back to the caller. click()
        // and rows() check for it.
        ADD_FAILURE() << "No visible " << name.toStdString();
        return nullptr;
    }
    // Walks like find(), but takes a missing item as an answer and not as a failure. Use it
    // wherever a test expects something to be hidden.
    bool isShown(const QString& name) const
    {
        QList<QQuickItem*> items{root()};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (item->objectName() == name && item->isVisible())
                return true;
            items.append(item->childItems());
        }
        return false;
    }
    void click(const QString& name)
    {
        // When nothing of that name is visible, find() has already reported it, and the click is
        // left out.
        if (QQuickItem* item = find(name))
            stage.app.scene().click(item);
        stage.settle();
    }
    /// Clicks into the field, replaces what it holds by keys, and types `text`; "\n" presses Shift+Return,
    /// which breaks a line of the message where Return alone sends.
    void retype(const QString& name, const QString& text)
    {
        // The click gives the field the focus that the keys need. Select-all and Delete then empty
        // it, so an empty `text` leaves an empty field.
        click(name);
        stage.app.scene().key(Qt::Key_A, Qt::ControlModifier);
        stage.app.scene().key(Qt::Key_Delete);
        type(text);
    }
    // Sends keys to whatever holds the focus, without a click of its own. Tests that call it
    // straight after show() depend on the form focusing its recipient field.
    void type(const QString& text)
    {
        const QStringList lines = text.split('\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            // The break comes before each piece but the first: "a\nb" types a, presses
            // Shift+Return once and types b. An empty text splits into one empty piece and presses
            // no Return.
            if (line > 0)
                stage.app.scene().key(Qt::Key_Return, Qt::ShiftModifier);
            stage.app.scene().type(lines[line]);
        }
        stage.settle();
    }
    /// The hints shown anywhere on the stage.
    QList<FormToolTip*> hints() const
    {
        QList<FormToolTip*> found;
        // Starts at the window's content item, above root(), so that hints attached outside the
        // stage's own tree are counted as well.
        QList<QQuickItem*> items{root()->window()->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (auto* hint = qobject_cast<FormToolTip*>(item); hint && hint->isVisible())
                found.append(hint);
            items.append(item->childItems());
        }
        return found;
    }
    /// Waits until no share request runs.
    [[nodiscard]] bool settled()
    {
        // Looks at the controller alone. A form can still be locked when this returns true, so a
        // test that goes on to use the button waits for isSending() as well.
        return stage.advanceUntil([] { return !ShareController::instance()->isLoading(); });
    }
    /// The share requests that the server received.
    QStringList shares() const
    {
        QStringList found;
        for (const QString& line : stage.server.logLines())
            if (line.startsWith("share mail "))
                found.append(line);
        return found;
    }
    /// The suggestion rows shown, by their order.
    QList<QQuickItem*> rows() const
    {
        // A hidden list is a reported failure here and gives no rows. Call this only while the
        // suggestions are open.
        QQuickItem* list = find("recipientList");
        return list ? renderersOf(list) : QList<QQuickItem*>();
    }
    QStringList rowTexts() const
    {
        QStringList texts;
        for (const QQuickItem* row : rows())
            texts.append(row->property("text").toString());
        return texts;
    }
    /// Each row as high as its paddings around the taller of address and sign, both on the row's middle.
    void expectRowsMeasure(double verticalPaddings) const
    {
        // Without rows the loop checks nothing, so callers compare rowTexts() with the expected
        // addresses first.
        for (QQuickItem* row : rows()) {
            const QQuickItem* label = itemNamed(row, "label");
            const QQuickItem* icon = itemNamed(row, "icon");
            // A failed assertion leaves only this method, and the calling test runs on.
            ASSERT_TRUE(label && icon);
            EXPECT_GT(icon->height(), 0) << "the add sign is missing";
            // The taller part decides: a label of 30 and a sign of 40 with paddings of 50 need a
            // row of 40 + dip(50), give or take 1.
            EXPECT_NEAR(row->height(), std::max(label->height(), icon->height()) + dip(verticalPaddings), 1);
            // Each part's rectangle is mapped into the row first, so the check holds even if the
            // part sits in a container inside the row.
            for (const QQuickItem* part : {label, icon})
                EXPECT_NEAR(part->mapRectToItem(row, part->boundingRect()).center().y(), row->height() / 2,
                            1);
        }
    }
    // Both arguments are resource keys: the string behind `title` replaces each {0} in the string
    // behind `key`. Expected texts thus come from the same resources as the form's own and not
    // from copies in the tests.
    static QString text(const QString& key, const QString& title)
    {
        return Resource::string(key).replace("{0}", Resource::string(title));
    }

    SignedInStage stage;
};

// The tests need this pair as it is: the first content has an attachment, the second has none.
constexpr auto BREEZE = "pres_breeze";
constexpr auto PITCH = "pres_pitch";
// In text order these are ANNA, JONAS, OSEI, which is the order the tests expect of the suggestion
// rows and of a field after a pick.
constexpr auto OSEI = "m.osei@brightfield-farms.example";
constexpr auto JONAS = "jonas.keller@valdoro.example";
constexpr auto ANNA = "anna.lind@valdoro.example";

} // namespace

TEST(ShareForms, TheSidePanelSendsExactlyWhatWasTypedOnceAndKeepsItForAnotherTry)
{
    Forms forms;
    auto* panel = forms.show(new ShareScreen, Content::withId(BREEZE));
    EXPECT_EQ(itemNamed(forms.root(), "shareHeader")->property("title").toString(),
              Forms::text("share_header_title", "title_breeze"));
    EXPECT_EQ(panel->subject(), Forms::text("share_default_title", "title_breeze"));
    EXPECT_EQ(panel->message(), Forms::text("share_default_message", "title_breeze"));
    // The typing below has no click before it and relies on this focus.
    EXPECT_TRUE(forms.find("recipientField")->hasActiveFocus());
    EXPECT_TRUE(forms.find("attachments")->property("text").toString().contains("Breeze 3 data sheet.pdf"));

    // Mixes capitals, doubled separators and a repeated address. The server must get m.osei first
    // and jonas second, in typed order, with the second m.osei dropped and the capitals lowered.
    forms.type(QString("M.Osei@Brightfield-Farms.example;, %1  %2").arg(JONAS, OSEI));
    // Umlauts, an ampersand, angle brackets and a semicolon must reach the server unchanged, so
    // neither escaping nor the splitting of recipients may touch the subject or the message.
    forms.retype("subjectField", "Grüße; R&D <2027>");
    forms.retype("messageField", "Hallo Jörg;\nR&D <2027> anbei, schöne Grüße");
    // The choice starts switched on, so this one click turns it off and the log must say "false".
    forms.click("copySelf");
    forms.click("shareButton");
    QQuickItem* button = forms.find("shareButton");
    EXPECT_TRUE(panel->isSending());
    EXPECT_DOUBLE_EQ(button->opacity(), AShareScreen::LOCKED_OPACITY);
    // A second press lands on the locked button.
    forms.click("shareButton");
    ASSERT_TRUE(forms.settled());
    // The form's own lock is waited for separately, because the opacity check and the second
    // attempt below need a button that is free again.
    ASSERT_TRUE(forms.stage.advanceUntil([&] { return !panel->isSending(); }));

    const QStringList sent = forms.shares();
    // The button was pressed twice, so a single entry proves that the locked press sent nothing.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(LibraryServer::loggedField(sent.first(), "to"), QString("%1,%2").arg(OSEI, JONAS));
    EXPECT_EQ(LibraryServer::loggedField(sent.first(), "subject"), "Grüße; R&D <2027>");
    EXPECT_EQ(LibraryServer::loggedField(sent.first(), "message"),
              "Hallo Jörg;\nR&D <2027> anbei, schöne Grüße");
    EXPECT_EQ(LibraryServer::loggedField(sent.first(), "copySelf"), "false");
    EXPECT_EQ(LibraryServer::loggedField(sent.first(), "content"), BREEZE);
    EXPECT_DOUBLE_EQ(button->opacity(), 1);

    // A refused request frees the button and keeps every field for another try.
    QSignalSpy errors(ShareController::instance(), &AController::error);
    ASSERT_TRUE(forms.stage.server.setFault("api/share", LibraryServer::Fault::ServerError, 0));
    // Read just before the press: the test asks only that a refusal leaves the text as it was,
    // whatever form it has by then.
    const QString typed = panel->recipients();
    forms.click("shareButton");
    ASSERT_TRUE(forms.settled());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(panel->isSending());
    EXPECT_EQ(panel->recipients(), typed);
    EXPECT_EQ(panel->subject(), "Grüße; R&D <2027>");
    EXPECT_EQ(panel->message(), "Hallo Jörg;\nR&D <2027> anbei, schöne Grüße");
}

TEST(ShareForms, AFormThatFailsItsChecksSendsNothingMovesTheFocusAndKeepsWhatWasTyped)
{
    Forms forms;
    auto* panel = forms.show(new ShareScreen, Content::withId(PITCH));
    // Each row gives the two inputs, the field that must get the focus and whether a hint appears.
    // Separators alone count as no address, just like an empty field, and show no hint. Only the
    // text with a word that is no address shows one. The last row has a good recipient, so the
    // check gets as far as the empty message.
    const struct
    {
        QString recipients;
        QString message;
        const char* focused;
        bool hint;
    } cases[] = {
        {"", "Hallo", "recipientField", false},
        {" ;, ;", "Hallo", "recipientField", false},
        {QString("%1 Broschüre").arg(OSEI), "Hallo", "recipientField", true},
        {OSEI, "", "messageField", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipients.toStdString());
        forms.retype("recipientField", c.recipients);
        // Both fields are set in every round, since a failed check keeps what the round before
        // left in them.
        panel->setMessage(c.message);
        // Takes the focus away from both fields under test, so that only the failed check can have
        // moved it to the expected one.
        forms.click("subjectField");
        forms.click("shareButton");
        EXPECT_FALSE(ShareController::instance()->isLoading());
        EXPECT_TRUE(forms.find(c.focused)->hasActiveFocus());
        EXPECT_EQ(panel->recipients(), c.recipients);
        const QList<FormToolTip*> hints = forms.hints();
        EXPECT_EQ(hints.size(), c.hint ? 1 : 0);
        if (!hints.isEmpty()) {
            EXPECT_EQ(hints.first()->text(), Resource::string("form_error_invalid_email"));
        }
        // Lets the hint run out. Otherwise the one from the third row would still be counted in
        // the fourth, which expects none.
        forms.stage.app.advance(FormToolTip::SHOWN_FOR + 100ms);
    }

    // While a request runs, the panel asks the user to wait and sends nothing more.
    panel->setMessage("Hallo");
    // Started at the controller and not through the panel, so the panel meets a request that it
    // did not send itself.
    ShareController::instance()->share({JONAS}, "", "x", *Content::withId(PITCH), false);
    forms.click("shareButton");
    EXPECT_TRUE(forms.stage.userInterface.calls.join('\n').contains("dialog_title_share_waiting"));
    ASSERT_TRUE(forms.settled());
    // The one entry is the request started directly above; the panel's press added none.
    EXPECT_EQ(forms.shares().size(), 1);
}

TEST(ShareForms, TheSuggestionsOfferWhatIsNotTypedAndAPickJoinsTheTypedAddressesInOrder)
{
    Forms forms;
    auto* panel = forms.show(new ShareScreen, Content::withId(BREEZE));
    QSignalSpy closes(panel, &ShareScreen::closeRequested);
    forms.type(OSEI);
    forms.click("recipientsButton");
    ASSERT_TRUE(panel->isRecipientListVisible());
    EXPECT_FALSE(forms.isShown("form"));
    // The typed address is left out, and the two others stand in text order.
    EXPECT_EQ(forms.rowTexts(), QStringList({ANNA, JONAS}));
    forms.expectRowsMeasure(50);

    // The second row is JONAS.
    forms.stage.app.scene().click(forms.rows().at(1));
    forms.stage.settle();
    EXPECT_FALSE(panel->isRecipientListVisible());
    // The pick is sorted in and not appended: "jonas" comes before "m.osei", although it was added
    // later. A single space separates the two.
    EXPECT_EQ(panel->recipients(), QString("%1 %2").arg(JONAS, OSEI));

    // The header's close first leaves the suggestions, then closes the panel.
    forms.click("recipientsButton");
    ASSERT_TRUE(panel->isRecipientListVisible());
    forms.click("closeButton");
    EXPECT_FALSE(panel->isRecipientListVisible());
    EXPECT_EQ(closes.size(), 0);
    forms.click("closeButton");
    EXPECT_EQ(closes.size(), 1);

    // With every address typed there is nothing to offer, and the form stays.
    forms.click("recipientField");
    // The click may put the cursor inside the text, and the new address has to go after the last
    // one. The leading space typed next keeps the two apart.
    forms.stage.app.scene().key(Qt::Key_End);
    forms.type(QString(" %1").arg(ANNA));
    forms.click("recipientsButton");
    EXPECT_FALSE(panel->isRecipientListVisible());
    EXPECT_TRUE(forms.isShown("form"));

    // The next content starts a new share, but keeps the copy-to-myself choice.
    forms.click("copySelf");
    panel->setContent(Content::withId(PITCH));
    forms.stage.settle();
    EXPECT_EQ(panel->recipients(), "");
    EXPECT_EQ(panel->subject(), Forms::text("share_default_title", "title_pitch"));
    EXPECT_EQ(panel->headerTitle(), Forms::text("share_header_title", "title_pitch"));
    EXPECT_FALSE(panel->copySelf());
    // This content has no attachments: the text is empty, and its item is hidden rather than left
    // as a blank line.
    EXPECT_EQ(panel->attachmentText(), "");
    EXPECT_FALSE(forms.isShown("attachments"));
}

TEST(ShareForms, AttachmentNamesShowAsTheyAreNotAsMarkup)
{
    Forms forms;
    ContentPtr content =
        Content::create(QVariantMap{{"id", "brochure"},
                                    {"pId", "0"},
                                    {"type", "pdf"},
                                    {"title", "Brochure"},
                                    {"share", 1},
                                    {"attachment", QVariantList{"R&D <2027>.pdf", "<b>x</b>"}}},
                        true);
    auto* panel = forms.show(new ShareScreen, content);
    // The item's text is markup, so names must be in it in escaped form: "R&D" has to read
    // "R&amp;D" here to show as R&D on the screen.
    const QString shown = forms.find("attachments")->property("text").toString();
    EXPECT_TRUE(shown.contains("R&amp;D &lt;2027&gt;.pdf")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("&lt;b&gt;x&lt;/b&gt;")) << shown.toStdString();
    // The heading before the names is real markup, with its own font size and two line breaks.
    // Escaping therefore has to work on each name and not on the finished text.
    EXPECT_TRUE(panel->attachmentText().startsWith(QString("<font size=\"%1\">%2</font><br/><br/>")
                                                       .arg(Theme::defaultBigTextFormat()->size)
                                                       .arg(Resource::string("included_attachments"))));
}

TEST(ShareForms, TheSidePanelsCloseButtonIsNamedInTheUsersLanguage)
{
    Forms forms;
    // Set before the form is created, so that the form is built in this language.
    User::activeUser()->language = "de";
    forms.show(new ShareScreen, Content::withId(BREEZE));
    const QString name = forms.find("closeButton")->property("text").toString();
    EXPECT_EQ(name, Resource::string("popup_button_close", QString("de")));
    // Shows that the two languages differ for this key. Without it, a fallback to English could
    // pass the check above.
    EXPECT_NE(name, Resource::string("popup_button_close", QString("en")));
}

TEST(ShareForms, ThePhoneFormSendsByItsKeysAndItsBackArrowFirstLeavesTheSuggestions)
{
    Forms forms("android-phone");
    ASSERT_TRUE(Environment::usesNativeText());
    auto* header = new PhoneHeader;
    forms.stage.place(header, {0, 0, forms.root()->width(), dip(PhoneHeader::HEIGHT)});
    header->setIsBackButtonVisible(true);
    // The header is in place before the form is created and gets its content, since the form is
    // expected to take over its back arrow.
    forms.stage.root.header = header;
    QSignalSpy backs(header, &PhoneHeader::back);
    auto* phone = new PhoneShareScreen;
    forms.stage.place(
        phone, {0, header->height(), forms.root()->width(), forms.root()->height() - header->height()});
    // Here the content comes wrapped in an action, and the title must still be that of the content
    // inside it.
    phone->setContent(Content::createAction("shareComplex", {}, Content::withId(PITCH)));
    forms.stage.settle();
    EXPECT_EQ(forms.find("titleLine")->property("text").toString(), Resource::string("title_pitch"));
    EXPECT_FALSE(forms.isShown("notShareable"));

    forms.click("recipientsButton");
    ASSERT_TRUE(phone->isRecipientListVisible());
    // Nothing is typed yet, so all three addresses are offered.
    EXPECT_EQ(forms.rowTexts(), QStringList({ANNA, JONAS, OSEI}));
    forms.expectRowsMeasure(40);
    // With the suggestions open, the form uses up the first tap to close them and the header sends
    // no back(). The second tap finds the form itself and goes through.
    forms.stage.app.scene().tap(forms.find("navigationButton"));
    forms.stage.settle();
    EXPECT_FALSE(phone->isRecipientListVisible());
    EXPECT_EQ(backs.size(), 0);
    forms.stage.app.scene().tap(forms.find("navigationButton"));
    forms.stage.settle();
    EXPECT_EQ(backs.size(), 1);

    // Return moves on from field to field, and in the message field sends.
    forms.click("recipientField");
    forms.type(OSEI);
    forms.stage.app.scene().key(Qt::Key_Return);
    forms.stage.settle();
    EXPECT_TRUE(forms.find("subjectField")->hasActiveFocus());
    forms.stage.app.scene().key(Qt::Key_Return);
    forms.stage.settle();
    EXPECT_TRUE(forms.find("messageField")->hasActiveFocus());
    // The default subject and message are untouched, so the form passes its checks and is sent
    // without its button being pressed.
    forms.stage.app.scene().key(Qt::Key_Return);
    forms.stage.settle();
    EXPECT_FALSE(forms.find("messageField")->hasActiveFocus());
    ASSERT_TRUE(forms.settled());
    ASSERT_EQ(forms.shares().size(), 1);
    EXPECT_EQ(LibraryServer::loggedField(forms.shares().first(), "subject"),
              Forms::text("share_default_title", "title_pitch"));
    EXPECT_EQ(LibraryServer::loggedField(forms.shares().first(), "message"),
              Forms::text("share_default_message", "title_pitch"));
    // The choice was never touched here, so this is its starting value.
    EXPECT_EQ(LibraryServer::loggedField(forms.shares().first(), "copySelf"), "true");

    // A content that may not be shared only says so.
    auto* refused = forms.show(new PhoneShareScreen, Content::withId("pdf_pricelist_en"), true);
    EXPECT_FALSE(refused->isShareable());
    EXPECT_TRUE(forms.isShown("notShareable"));
    // The first phone form is still on the stage with items of the same names. The search
    // therefore starts at `refused` and not at the root.
    for (const char* hidden : {"recipientRow", "subjectField", "messageBox", "shareButton"})
        EXPECT_FALSE(itemNamed(refused, hidden)->isVisible()) << hidden;
    delete phone;
    // The header outlives the form, so a callback left behind would lead into a deleted object at
    // the next tap.
    EXPECT_FALSE(header->hasBackButtonCallback());
}

TEST(ShareForms, TheCalloutFormClosesAsItSendsAndItsHeaderFirstLeavesTheSuggestions)
{
    Forms forms;
    // The pointer turns null by itself if the navigator is deleted along with its callout.
    QPointer<CalloutNavigator> holder = new CalloutNavigator;
    holder->setContent(Content::createAction("shareSimple", "callout_header_share", Content::withId(BREEZE)));
    Callout* callout = AnimatedCallout::showAnimated(holder, nullptr);
    holder->setCallout(callout);
    forms.stage.app.advance(2s);
    // The field takes the focus a moment after the callout has stopped growing.
    forms.stage.app.advance(CalloutShareScreen::FOCUS_DELAY);
    // The navigator chose the screen from the action, and the cast gives null if it is of another
    // type.
    auto* form = qobject_cast<CalloutShareScreen*>(holder->navigator()->activeContentScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(itemNamed(holder, "title")->property("text").toString(),
              Resource::string("callout_header_share"));
    EXPECT_EQ(form->subject(), Forms::text("share_default_title", "title_breeze"));
    EXPECT_DOUBLE_EQ(form->width(), dip(AScreen::CALLOUT_WIDTH));
    // The callout's padding counts above and below the form, hence twice the top value.
    EXPECT_NEAR(form->implicitHeight(),
                itemNamed(holder, "form")->implicitHeight() + 2 * Theme::paddingCallout().top(), 1);
    EXPECT_TRUE(forms.find("recipientField")->hasActiveFocus());

    forms.click("recipientsButton");
    ASSERT_TRUE(form->isRecipientListVisible());
    EXPECT_EQ(forms.rowTexts(), QStringList({ANNA, JONAS, OSEI}));
    // As in the side panel, the first press only leaves the suggestions, and the callout is not
    // asked to close.
    forms.click("closeButton");
    EXPECT_FALSE(form->isRecipientListVisible());
    EXPECT_EQ(forms.stage.root.calloutClosings, 0);

    forms.click("recipientField");
    forms.type(JONAS);
    forms.click("shareButton");
    // Checked before the request has ended: the callout closes on sending and does not wait for
    // the server's answer.
    EXPECT_EQ(forms.stage.root.calloutClosings, 1);
    ASSERT_TRUE(forms.settled());
    ASSERT_EQ(forms.shares().size(), 1);
    EXPECT_EQ(LibraryServer::loggedField(forms.shares().first(), "to"), JONAS);
    if (callout)
        callout->close();
}

namespace {

using Surroundings = std::tuple<const char*, const char*>;

/// Each share form with its suggestions open, on the real theme of both editions; KESTROVA_SCREENSHOTS
/// keeps the pictures to look at.
class ShareLooks : public testing::TestWithParam<Surroundings>
{
protected:
    ShareLooks()
        : forms(std::get<0>(GetParam()), std::get<1>(GetParam()))
    {}

    // Makes the part of the picture's name that keeps the runs apart: "desktop" with
    // "com.ondrix.velto" gives "desktop-velto", as only the last section of the app id is used.
    QString where() const
    {
        return QString("%1-%2").arg(std::get<0>(GetParam()),
                                    QString(std::get<1>(GetParam())).section('.', -1));
    }

    /// The form, then its suggestions; no row without its address and its sign.
    void look(const QString& name)
    {
        forms.stage.settle();
        forms.stage.app.scene().keepScreenshot(QString("share-%1-%2").arg(name, where()));
        forms.click("recipientsButton");
        // Ends look() alone when it fails; the calling test still goes on to remove its form.
        ASSERT_TRUE(forms.isShown("recipientList"));
        ASSERT_FALSE(forms.rows().isEmpty());
        QQuickItem* list = forms.find("recipientList");
        const DesktopScrollBar* bar = nullptr;
        // Keeps the first scroll bar among the list's direct children, or null if there is none,
        // which is what the other devices must show.
        for (const QQuickItem* part : list->childItems())
            bar = bar ? bar : qobject_cast<const DesktopScrollBar*>(part);
        EXPECT_EQ(bar != nullptr, Environment::isDesktop());
        for (QQuickItem* row : forms.rows()) {
            // The desktops' scroll bar covers no row.
            if (bar) {
                // The row's right edge is measured in the list's coordinates, like the bar's x,
                // with half a unit allowed for rounding.
                EXPECT_LE(row->mapRectToItem(list, row->boundingRect()).right(), bar->x() + 0.5);
            }
            EXPECT_FALSE(row->property("text").toString().isEmpty());
            const QQuickItem* label = itemNamed(row, "label");
            const QQuickItem* icon = itemNamed(row, "icon");
            EXPECT_GT(icon->width(), 0);
            // The address ends before the sign begins.
            EXPECT_LE(label->x() + std::min(label->width(), label->property("contentWidth").toReal()),
                      icon->x());
        }
        forms.stage.app.scene().keepScreenshot(QString("share-%1-list-%2").arg(name, where()));
    }

    Forms forms;
};

} // namespace

TEST_P(ShareLooks, EachFormAndItsSuggestions)
{
    if (Environment::isPhone()) {
        auto* phone = forms.show(new PhoneShareScreen, Content::withId(BREEZE), true);
        look("phone");
        // Removed before the callout opens: look() finds controls by name from the root and could
        // otherwise press this form's button instead of the callout's.
        delete phone;
    } else {
        auto* panel = forms.show(new ShareScreen, Content::withId(BREEZE));
        look("panel");
        delete panel;
    }
    CalloutNavigator* holder = new CalloutNavigator;
    holder->setContent(Content::createAction("shareSimple", "callout_header_share", Content::withId(BREEZE)));
    Callout* callout = AnimatedCallout::showAnimated(holder, nullptr);
    holder->setCallout(callout);
    forms.stage.app.advance(2s);
    look("callout");
    callout->close();
}

// Three devices with two editions each give six runs. Only "ios-phone" takes the phone branch; the
// other two show the side panel.
INSTANTIATE_TEST_SUITE_P(Devices, ShareLooks,
                         testing::Combine(testing::Values("desktop", "android-tablet", "ios-phone"),
                                          testing::Values("com.kestrova", "com.ondrix.velto")));
