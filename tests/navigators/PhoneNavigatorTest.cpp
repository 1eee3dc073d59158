/*
 * Drives the phone's content screen in a test scene and checks that the content shown, the header
 * above it and the history of content ids stay in step. A fixture builds the stage, the list
 * screens and the header; show() then adds the screen with its first content, and tapRow()
 * navigates by a click on a row. show() has to come before list() or tapRow(), as both go through
 * a screen pointer that is null until then. After a step the app's clock is moved on by 500 ms, so
 * that the slide is over before anything is compared.
 */
#include "menus/SignedInStage.h"
#include "navigators/Library.h"
#include "support/Test.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/PhoneContentNavigatorScreen.h"

namespace {

/// The sample library signed in on a phone, with its header, and the phone lists standing in as lists
/// whose rows announce their contents.
struct PhoneBrowse
{
    explicit PhoneBrowse(const QString& device = "android-phone")
        : stage(device)
        , lists({ContentNavigator::MIXED_CONTENT_LIST_SCREEN})
    {
        QQuickItem* root = stage.app.scene().root();
        header = stage.place(new PhoneHeader, {0, 0, root->width(), 0});
        stage.root.header = header;
    }
    ~PhoneBrowse()
    {
        // The members outlive this body, so the stage is still there while its items go. The
        // root's pointer is cleared before the header is deleted, so that nothing finds a dead
        // header through it. Without a show() the screen is null, and deleting null does nothing.
        delete screen;
        stage.root.header = nullptr;
        delete header;
    }

    /// The first content comes with the screen, as the main navigator gives it.
    void show(const QString& id)
    {
        QQuickItem* root = stage.app.scene().root();
        const qreal top = header->height();
        screen = new PhoneContentNavigatorScreen;
        screen->setContent(Content::withId(id));
        // The screen fills what the header leaves: under a header 60 high in a root 800 high it
        // starts at 60 and is 740 high.
        stage.place(screen, {0, top, root->width(), root->height() - top});
    }
    ChildListScreen* list() const
    {
        // Null when the active screen is no ChildListScreen, as while the share form shows.
        return qobject_cast<ChildListScreen*>(screen->contentNavigator()->activeScreen());
    }
    void tapRow(const QString& id)
    {
        // A content that is not in the list gives -1. The assertion then leaves this method alone;
        // the calling test runs on.
        const int row = list()->rows.indexOf(Content::withId(id));
        ASSERT_GE(row, 0) << id.toStdString();
        stage.app.scene().click(itemNamed(list(), "row" + QString::number(row)));
        stage.app.advance(500ms);
    }

    SignedInStage stage;
    ListScreensAdded lists;
    PhoneHeader* header = nullptr;
    PhoneContentNavigatorScreen* screen = nullptr;
};

} // namespace

TEST(PhoneContentNavigator, SlidesThroughTheListsAndBackByTheHeaderAndTheBackKey)
{
    PhoneBrowse phone;
    phone.show("products");
    // Below Home: the header goes back, and shows the folder.
    EXPECT_TRUE(phone.header->isBackButtonVisible());
    EXPECT_EQ(phone.header->content(), Content::withId("products"));
    phone.stage.app.scene().keepScreenshot("phone-list");

    phone.tapRow("turbines");
    EXPECT_EQ(phone.screen->content(), Content::withId("turbines"));
    EXPECT_EQ(phone.header->content(), Content::withId("turbines"));
    EXPECT_EQ(phone.screen->contentIdHistory(), (QStringList{"products", "turbines"}));

    // The header's back leads to the parent folder and adds it to the history as a new step.
    emit phone.header->back();
    phone.stage.app.advance(500ms);
    EXPECT_EQ(phone.screen->content(), Content::withId("products"));
    EXPECT_EQ(phone.screen->contentIdHistory(), (QStringList{"products", "turbines", "products"}));

    // The Back key instead takes the last step off the history, so it returns to "turbines"
    // although that lies deeper than "products".
    phone.stage.app.scene().key(Qt::Key_Back);
    phone.stage.app.advance(500ms);
    EXPECT_EQ(phone.screen->content(), Content::withId("turbines"));
    EXPECT_EQ(phone.screen->contentIdHistory(), (QStringList{"products", "turbines"}));

    // Up to Home, whose parent is no content: the menu button shows.
    emit phone.header->back();
    phone.stage.app.advance(500ms);
    emit phone.header->back();
    phone.stage.app.advance(500ms);
    EXPECT_EQ(phone.screen->content(), Content::withId("0"));
    EXPECT_FALSE(phone.header->isBackButtonVisible());
}

TEST(PhoneContentNavigator, AViewableContentOpensItsViewerOverTheListThatStays)
{
    PhoneBrowse phone;
    phone.show("turbines");
    ChildListScreen* list = phone.list();
    // Drops the calls made while the list was set up, so that the comparison sees those of the tap
    // alone.
    phone.stage.userInterface.calls.clear();
    phone.tapRow("pres_breeze");
    EXPECT_EQ(phone.stage.userInterface.calls, QStringList{"viewer 0 pres_breeze"});
    EXPECT_EQ(phone.list(), list);
    EXPECT_EQ(phone.screen->content(), Content::withId("turbines"));
    EXPECT_EQ(phone.header->content(), Content::withId("turbines"));
    EXPECT_EQ(phone.screen->contentIdHistory(), QStringList{"turbines"});
}

TEST(PhoneContentNavigator, AShareShowsTheFormAndTheHeaderBackLeadsToTheFolder)
{
    PhoneBrowse phone;
    phone.show("turbines");
    const ContentPtr breeze = Content::withId("pres_breeze");
    emit phone.list()->share(breeze);
    phone.stage.app.advance(500ms);
    EXPECT_EQ(phone.screen->contentNavigator()->activeScreenId(),
              PhoneContentNavigatorScreen::SHARE_SCREEN_ID);
    // The screen's content is now an action that carries the presentation, not the presentation
    // itself.
    EXPECT_EQ(phone.screen->content()->actionContent(), breeze);
    EXPECT_TRUE(phone.header->isContextMode());

    emit phone.header->back();
    phone.stage.app.advance(500ms);
    EXPECT_EQ(phone.screen->content(), Content::withId("turbines"));
    EXPECT_FALSE(phone.header->isContextMode());
}

TEST(PhoneContentNavigator, IsForPhonesAloneAndOnIosHearsNoBackKey)
{
    {
        // The block ends the tablet's stage before the phone's is built.
        SignedInStage tablet("android-tablet");
        EXPECT_THROW(PhoneContentNavigatorScreen(), std::logic_error);
    }
    PhoneBrowse phone("ios-phone");
    phone.show("products");
    phone.tapRow("turbines");
    phone.stage.app.scene().key(Qt::Key_Back);
    phone.stage.app.advance(500ms);
    EXPECT_EQ(phone.screen->content(), Content::withId("turbines"));
}
