/*
 * Taps and keys its way through folders shown in a callout, and checks the content, the header,
 * the history and whether the callout stays open. CalloutStage sets up the app, open() puts a
 * navigator into a callout, and click() finds an item by its object name, taps it and lets the
 * slide run out before the test looks. Picked folders move on within the callout, while viewer
 * contents and pages close it. Closing is seen through the QPointers, which turn null once their
 * objects are destroyed, so tests wait for that.
 */
#include "ui/screens/navigators/CalloutNavigator.h"

#include "core/Content.h"
#include "core/Resource.h"
#include "navigators/Library.h"
#include "support/Test.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/screens/base/IHeaderActionHandler.h"
#include "ui/screens/navigators/CalloutHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

#include <QPointer>

namespace {

/// A folder list that answers the header's buttons itself the first time each is tapped, as a form
/// closes a list that it opened.
class HandlingScreen : public ChildListScreen, public IHeaderActionHandler
{
public:
    // True for the first tap alone, but each tap is counted: the second gives false and is left to
    // the navigator.
    bool handleBackButton() override { return ++backs == 1; }
    bool handleCloseButton() override { return ++closes == 1; }
    int backs = 0;
    int closes = 0;
};

/// A callout of a content at the stage's middle, as the root opens one.
struct CalloutStage
{
    explicit CalloutStage(const QString& device = "desktop")
        : library(device)
    {}

    void open(const QString& id)
    {
        // The content is set before the callout is shown, and setCallout() has to come last
        // because showAnimated() makes the callout. A later open() overwrites both pointers, so
        // the tests call it again only when the former callout is gone.
        holder = new CalloutNavigator;
        holder->setContent(Library::node(id));
        callout = AnimatedCallout::showAnimated(holder, nullptr);
        holder->setCallout(callout);
        settle();
    }

    /// An item of the callout by its name, rows of its lists included.
    QQuickItem* find(const QString& name)
    {
        // Searches breadth first, so the visible match nearest to the navigator wins. It follows
        // childItems(), the visual tree, which takes in list rows whose QObject parent lies
        // elsewhere. With the holder gone, the list has one null entry, which is skipped, and the
        // search ends in the failure below.
        QList<QQuickItem*> items{holder ? holder.data() : nullptr};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (!item)
                continue;
            if (item->objectName() == name && item->isVisible())
                return item;
            items.append(item->childItems());
        }
        ADD_FAILURE() << "No " << name.toStdString() << " in the callout";
        return nullptr;
    }
    void click(const QString& name)
    {
        QQuickItem* item = find(name);
        // find() has already recorded the failure.
        if (!item)
            return;
        library.app.scene().click(item);
        settle();
    }
    /// The callout shows its next content in the drawing pass, whose slide then runs on.
    void settle()
    {
        library.app.advance(2s);
        library.app.advance(2s);
    }
    QString shownId() const
    {
        // Needs a living holder, so it is for use only while the callout stands. No content gives
        // an empty text.
        return holder->navigator()->content() ? holder->navigator()->content()->id : "";
    }

    // Stays the first member: members are built in this order and destroyed in reverse, so the
    // root and the screens below come after the library and go before it.
    Library library;
    RecordingShellRoot root;
    ListScreensAdded lists{
        {ContentNavigator::CALLOUT_CONTENT_LIST_SCREEN, ContentNavigator::PHONE_CONTENT_NAVIGATOR_SCREEN}};
    // Both can be destroyed by closing while the stage lives on, which a plain pointer would not
    // show.
    QPointer<CalloutNavigator> holder;
    QPointer<Callout> callout;
};

} // namespace

TEST(CalloutNavigator, MovesOnToAPickedFolderAndBack)
{
    CalloutStage stage;
    stage.open("f1");
    EXPECT_FALSE(stage.holder->header()->isBackButtonVisible());
    EXPECT_EQ(stage.holder->header()->title(), "f1");

    // Rows count from 0, so this is the first child of f1. f11 has two rows of its own, which
    // gives the 2 * 48 in the height below.
    stage.click("row0");
    EXPECT_EQ(stage.shownId(), "f11");
    EXPECT_TRUE(stage.holder->header()->isBackButtonVisible());
    EXPECT_EQ(stage.holder->header()->title(), "f11");
    // The callout grew or shrank with its screen.
    EXPECT_DOUBLE_EQ(stage.holder->height(), stage.holder->header()->height() + 2 * 48);

    stage.click("backButton");
    EXPECT_EQ(stage.shownId(), "f1");
    EXPECT_FALSE(stage.holder->header()->isBackButtonVisible());
    // Back takes f11 off the history, so that f1 alone is left; a history that kept it would hold
    // two or more.
    EXPECT_EQ(stage.holder->contentHistory().size(), 1);
    ASSERT_FALSE(stage.callout.isNull());
    EXPECT_TRUE(stage.callout->isOpen());
}

TEST(CalloutNavigator, AnActionThatOpensNoScreenLeavesTheCalloutAsItStood)
{
    CalloutStage stage;
    // Signing out only asks first: no screen of its own.
    Content::create(QVariantMap{
        {"id", "quit"}, {"pId", "f2"}, {"title", "quit"}, {"type", "action"}, {"data", "logout"}});
    // Opened after the action is created, so that the list has it as its second row, row1.
    stage.open("f2");
    stage.click("row1");
    ASSERT_EQ(stage.library.ui.openQuestions.size(), 1);
    EXPECT_TRUE(stage.library.ui.answerConfirm(false));
    stage.settle();
    EXPECT_EQ(stage.holder->header()->title(), "f2");
    EXPECT_FALSE(stage.holder->header()->isBackButtonVisible());
    EXPECT_EQ(stage.holder->contentHistory().size(), 1);
    // The row is not left picked: a second tap asks again.
    stage.click("row1");
    // One again, not two, as the first question was answered above.
    EXPECT_EQ(stage.library.ui.openQuestions.size(), 1);
    EXPECT_EQ(stage.holder->header()->title(), "f2");
}

TEST(CalloutNavigator, AViewerContentAndAPageLeaveTheCallout)
{
    CalloutStage stage;
    stage.open("f11");
    stage.click("row0");
    EXPECT_EQ(stage.library.ui.calls, QStringList{"viewer 0 p1"});
    // The callout is destroyed some time after the tap, hence the wait. The second half of the
    // test then opens a new one.
    EXPECT_TRUE(waitUntil([&] { return stage.callout.isNull(); }));

    stage.open("f11");
    stage.click("row1");
    ASSERT_EQ(stage.root.delegations.size(), 1);
    EXPECT_EQ(stage.root.delegations.first().content, Library::node("page"));
    // The page is passed to the shell's root with no wish for a callout, so it opens outside this
    // one.
    EXPECT_FALSE(stage.root.delegations.first().how.useCallout);
    EXPECT_TRUE(waitUntil([&] { return stage.callout.isNull(); }));
}

TEST(CalloutNavigator, AScreenThatHandlesTheHeaderGoesFirst)
{
    CalloutStage stage;
    // Added after the stage's own screens and before open(), so that the navigator builds its
    // lists from this one. Each list has its own counters.
    ScreenCatalogue::add(ContentNavigator::CALLOUT_CONTENT_LIST_SCREEN, [] { return new HandlingScreen; });
    stage.open("f1");
    stage.click("row0");
    ASSERT_EQ(stage.shownId(), "f11");

    // The screen of f11 takes this tap, its first, and stays. The next tap finds its counter at 2
    // and goes back to f1.
    stage.click("backButton");
    EXPECT_EQ(stage.shownId(), "f11");
    stage.click("backButton");
    EXPECT_EQ(stage.shownId(), "f1");

    // The count of close taps is apart from that of back taps and still 0 here, so again it takes
    // two.
    stage.click("closeButton");
    ASSERT_FALSE(stage.callout.isNull());
    stage.click("closeButton");
    EXPECT_TRUE(waitUntil([&] { return stage.callout.isNull(); }));
}

TEST(CalloutNavigator, TheAndroidBackKeyStepsBackThenCloses)
{
    CalloutStage stage("android-tablet");
    stage.open("f1");
    stage.click("row0");
    ASSERT_EQ(stage.shownId(), "f11");

    // Escape stands for the device's back key here. key() does not settle as click() does, so the
    // test does it before it looks.
    stage.library.app.scene().key(Qt::Key_Escape);
    stage.settle();
    EXPECT_EQ(stage.shownId(), "f1");
    ASSERT_FALSE(stage.callout.isNull());

    // f1 is where the callout began, so there is no step left and the key closes it.
    stage.library.app.scene().key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return stage.callout.isNull(); }));
}

class CalloutLooks : public testing::TestWithParam<const char*>
{
};

TEST_P(CalloutLooks, TheHeaderShowsItsTitleWholeAndBothIcons)
{
    CalloutStage stage(GetParam());
    stage.open("f1");
    // Goes one folder down, because Back is hidden on the first one and both buttons are checked
    // here.
    stage.click("row0");
    stage.library.app.scene().keepScreenshot(QString("callout-%1").arg(GetParam()));

    const QQuickItem* title = stage.find("title");
    EXPECT_EQ(title->property("text").toString(), "f11");
    // Text wider than its item would be cut off or run into the buttons.
    EXPECT_LE(title->property("contentWidth").toDouble(), title->width());
    EXPECT_GT(title->height(), 0);
    const CalloutHeader* header = stage.holder->header();
    // Object name of each button, with the key of the text it must carry.
    const std::pair<const char*, const char*> buttons[] = {{"backButton", "dialog_button_back"},
                                                           {"closeButton", "popup_button_close"}};
    for (const auto& [name, textKey] : buttons) {
        const QQuickItem* button = stage.find(name);
        // Its name for accessibility is the edition's text.
        EXPECT_EQ(button->property("text").toString(), Resource::string(textKey)) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_GT(button->width(), 0) << name;
        EXPECT_LE(button->height(), header->height()) << name;
        const auto icons = button->findChildren<QQuickItem*>();
        // Status 1 is Ready for a QML Image. Children without these properties read as 0 and do
        // not count; one loaded picture with a real width is enough.
        const bool shown = std::any_of(icons.begin(), icons.end(), [](const QQuickItem* icon) {
            return icon->property("status").toInt() == 1
                   && icon->property("sourceSize").toSizeF().width() > 0;
        });
        EXPECT_TRUE(shown) << name;
    }
    // The title stands in the middle, whether Back shows or not.
    const QRectF placed = title->mapRectToItem(header, title->boundingRect());
    // Measured in the header's coordinates with one pixel of play: in a header 301 wide, a centre
    // from 149.5 to 151.5 passes.
    EXPECT_NEAR(placed.center().x(), header->width() / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, CalloutLooks,
                         testing::Values("desktop", "android-tablet", "android-phone"));
