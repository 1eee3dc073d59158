/*
 * Runs the two-pane folder screen and its header bar on a signed-in stage, mostly by clicks, keys
 * and emitted signals. Browse fills the screen catalogue with test screens, places a
 * ContentNavigator over the stage and opens folders through it; the folder screen then shows a
 * column of sub-folders beside a nested navigator whose list is an AreaListScreen. Choosing an
 * entry changes the content and the history, and a share from the list brings in a PanelScreen.
 * Slides and delays need time on the stage, so the folder tests settle or advance it before they
 * read an outcome. The SubHeader tests place the bar alone.
 */
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "menus/SignedInStage.h"
#include "navigators/Library.h"
#include "net/DownloadQueue.h"
#include "platform/runtime/Runtime.h"
#include "support/Test.h"
#include "ui/common/DragNotifier.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/screens/base/IContentAreaScreen.h"
#include "ui/screens/base/ISharePanel.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/screens/navigators/Action.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/FolderAndContentNavigatorScreen.h"
#include "ui/screens/navigators/FolderMenuRenderer.h"
#include "ui/screens/navigators/FoldersMenuScreen.h"
#include "ui/screens/navigators/NavigatorScreens.h"
#include "ui/screens/navigators/ScreenCatalogue.h"
#include "ui/theme/Theme.h"

#include <QFile>

namespace {

/// The list of the content area as the folder lists are: it asks to share and takes grid or list.
class AreaListScreen : public ChildListScreen, public IContentAreaScreen
{
    Q_OBJECT

public:
    QStringList modes;
    // Calls to triggerDelayedCreateDataProviderCall() since this screen was made; a new screen
    // starts at 0 again.
    int quickFills = 0;

    void triggerDelayedCreateDataProviderCall() override { ++quickFills; }
    void requestLayoutChange(const QString& mode) override { modes.append(mode); }
};

/// The share form as the share module makes it: a screen that the user closes from its header.
class PanelScreen : public AScreen, public ISharePanel
{
    Q_OBJECT

public:
    // The context bounds the connection: it ends when that object is destroyed, or sooner if the
    // caller disconnects the returned handle.
    QMetaObject::Connection onCloseRequested(QObject* context, std::function<void()> closed) override
    {
        return connect(this, &PanelScreen::closeRequested, context, std::move(closed));
    }

signals:
    void closeRequested();
};

/// The sample library signed in on a tablet or desktop, the navigator screens and the bar installed, and
/// the content area's lists standing in for the folder lists.
struct Browse
{
    explicit Browse(const QString& device = "desktop")
        : stage(device)
    {
        NavigatorScreens::addToCatalogue();
        ScreenCatalogue::add(Action::SHARE_SCREEN, [] { return new PanelScreen; });
        ScreenCatalogue::add(ContentNavigator::COMPLEX_CONTENT_LIST_SCREEN,
                             [] { return new AreaListScreen; });
        // Comes after the catalogue is filled, so that the first folder shown finds its screens.
        main = stage.place(new ContentNavigator, stage.app.scene().root()->boundingRect());
    }
    ~Browse()
    {
        // The navigator goes first, while the stage still stands, since members are destroyed
        // after this body.
        delete main;
        // The catalogue is reached through static calls and outlives this object, so an entry left
        // in it would reach the next test.
        ScreenCatalogue::remove(ContentNavigator::COMPLEX_CONTENT_LIST_SCREEN);
        ScreenCatalogue::remove(Action::SHARE_SCREEN);
    }

    // Opens the folder in the main area and lets the slide end. The result is null when the active
    // screen is of another type.
    FolderAndContentNavigatorScreen* show(const QString& id)
    {
        main->setContent(Content::withId(id), ContentNavigator::Style::Folder);
        stage.settle();
        return qobject_cast<FolderAndContentNavigatorScreen*>(main->activeScreen());
    }
    AreaListScreen* area(const FolderAndContentNavigatorScreen* screen) const
    {
        return qobject_cast<AreaListScreen*>(screen->contentNavigator()->activeScreen());
    }
    /// The column's entries as they read.
    static QStringList entries(const FolderAndContentNavigatorScreen* screen)
    {
        return screen->column() ? labelsOf(screen->column()->list()) : QStringList();
    }
    static QString titleOf(const char* key) { return Resource::string(key); }
    QQuickItem* entry(const FolderAndContentNavigatorScreen* screen, int row) const
    {
        // value() gives null for a row past the end instead of failing. For "products" row 0 is
        // turbines and row 1 is accessories.
        return renderersOf(screen->column()->list()).value(row);
    }
    /// Lets the entries' pictures load and fade in, and keeps a picture of the stage.
    void look(const QString& name)
    {
        const auto loaded = [this] {
            const QQuickItem* screen = main->activeScreen();
            const auto* browse = qobject_cast<const FolderAndContentNavigatorScreen*>(screen);
            if (!browse || !browse->column())
                return true;
            for (QQuickItem* entry : renderersOf(browse->column()->list()))
                if (entry->property("iconOpacity").toDouble() < 1)
                    return false;
            return true;
        };
        // An EXPECT, so the screenshot is still taken when the pictures do not arrive in time.
        EXPECT_TRUE(stage.advanceUntil(loaded));
        stage.app.scene().keepScreenshot(name);
    }
    void pressBack()
    {
        stage.app.scene().key(Qt::Key_Back);
        stage.settle();
    }

    SignedInStage stage;
    ContentNavigator* main = nullptr;
};

} // namespace

TEST(FolderAndContentNavigator, WalksDownThroughTheColumnAndUpByTheBackButton)
{
    Browse browse;
    FolderAndContentNavigatorScreen* screen = browse.show("products");
    ASSERT_NE(screen, nullptr);
    SubHeader* bar = screen->bar();
    ASSERT_NE(bar, nullptr);
    // A main-menu folder: its sub-folders with their children counted, no way up.
    EXPECT_EQ(Browse::entries(screen), (QStringList{Browse::titleOf("folder_turbines") + " (3)",
                                                    Browse::titleOf("folder_accessories") + " (2)"}));
    EXPECT_EQ(bar->shownTitle(), Browse::titleOf("folder_products").toUpper());
    EXPECT_FALSE(bar->backButtonShown());
    const qreal columnWidth = screen->navigator()->width();
    // A quarter of the window, capped by the theme: a width of 1024 gives 256 unless the maximum
    // is lower. The 4.0 keeps the quotient from being cut to a whole number and gives std::min two
    // values of one type.
    EXPECT_EQ(columnWidth, std::min(Theme::MAX_MENU_WIDTH(), screen->window()->width() / 4.0));
    EXPECT_EQ(screen->navigator()->x(), 0);
    EXPECT_EQ(screen->contentNavigator()->x(), columnWidth);
    EXPECT_EQ(screen->contentNavigator()->width(), screen->width() - columnWidth);
    EXPECT_EQ(screen->contentNavigator()->y(), bar->height());
    EXPECT_EQ(bar->height(), dip(SubHeader::HEIGHT));
    ASSERT_NE(browse.area(screen), nullptr);
    EXPECT_EQ(browse.area(screen)->modes, QStringList{"grid"});
    browse.look("folder-column-desktop");

    // A folder without sub-folders keeps its parent's column, with itself selected, and fills at once.
    FoldersMenuScreen* column = screen->column();
    browse.stage.app.scene().click(browse.entry(screen, 0));
    browse.stage.settle();
    EXPECT_EQ(screen->content(), Content::withId("turbines"));
    // The same object, so the column was reused rather than rebuilt for the child.
    EXPECT_EQ(screen->column(), column);
    EXPECT_EQ(column->selectedContent(), Content::withId("turbines"));
    EXPECT_TRUE(bar->backButtonShown());
    EXPECT_EQ(browse.area(screen)->quickFills, 1);
    EXPECT_EQ(browse.area(screen)->rows.size(), 3);

    // The selected folder again changes nothing.
    browse.stage.app.scene().click(browse.entry(screen, 0));
    browse.stage.settle();
    EXPECT_EQ(screen->content(), Content::withId("turbines"));
    EXPECT_EQ(screen->contentIdHistory(), (QStringList{"products", "turbines"}));

    browse.stage.app.scene().click(itemNamed(bar, "backButton"));
    browse.stage.settle();
    EXPECT_EQ(screen->content(), Content::withId("products"));
    EXPECT_FALSE(bar->backButtonShown());
    // Going up by the header's button is a new step, so the history grows to three. The back key
    // instead takes the last step off, as TheBackKeyReturnsThroughTheFoldersVisited shows.
    EXPECT_EQ(screen->contentIdHistory(), (QStringList{"products", "turbines", "products"}));
    // The column is the folder's own again, without a selection.
    EXPECT_EQ(screen->column()->selectedContent(), nullptr);
}

TEST(FolderAndContentNavigator, AFolderPictureThatComesAfterItsColumnShowsWhenItHasCome)
{
    Browse browse;
    const std::optional<QString> cached = Cache::getFileByResKey("thumb_turbines");
    ASSERT_TRUE(cached);
    // Removed before the column is built, so that its entry starts without a picture.
    ASSERT_TRUE(QFile::remove(*cached));
    FolderAndContentNavigatorScreen* screen = browse.show("products");
    ASSERT_NE(screen, nullptr);
    QQuickItem* turbines = browse.entry(screen, 0);
    // The column has arrived and let its pictures load: the other folder's shows, this one's is missing.
    QQuickItem* accessories = browse.entry(screen, 1);
    // Waiting for the sibling shows that loading has run, so an empty source for turbines means a
    // missing file and not an early look.
    ASSERT_TRUE(browse.stage.advanceUntil(
        [&] { return accessories->property("iconSource").toString().startsWith("file:"); }));
    EXPECT_EQ(turbines->property("iconSource").toString(), "");

    // Fetches the resources again, which brings the removed file back while the entry is on
    // display.
    DownloadQueue::instance()->loadResources(Resource::resources(), {});
    EXPECT_TRUE(browse.stage.advanceUntil(
        [&] { return turbines->property("iconSource").toString().startsWith("file:"); }));
    EXPECT_EQ(browse.entry(screen, 0), turbines) << "The same entry, not a column made anew";
    browse.look("folder-column-late-picture-desktop");
}

TEST(FolderAndContentNavigator, AFolderOfContentsAloneHasNoColumn)
{
    Browse browse("android-tablet");
    FolderAndContentNavigatorScreen* screen = browse.show("media");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->column(), nullptr);
    // The pane still exists but is parked its own width to the left, and the content area takes
    // the whole width.
    EXPECT_EQ(screen->navigator()->x(), -screen->navigator()->width());
    EXPECT_EQ(screen->contentNavigator()->x(), 0);
    EXPECT_EQ(screen->contentNavigator()->width(), screen->width());
    EXPECT_FALSE(screen->bar()->backButtonShown());
    EXPECT_EQ(browse.area(screen)->rows.size(), 3);
    browse.look("folder-without-column-tablet");
}

TEST(FolderAndContentNavigator, TheBackKeyReturnsThroughTheFoldersVisited)
{
    Browse browse("android-tablet");
    FolderAndContentNavigatorScreen* screen = browse.show("products");
    browse.stage.app.scene().click(browse.entry(screen, 0));
    browse.stage.settle();
    // A sibling takes its sibling's place in the history.
    browse.stage.app.scene().click(browse.entry(screen, 1));
    browse.stage.settle();
    // turbines was replaced by accessories, so one press of the key leads to products and not
    // through turbines.
    EXPECT_EQ(screen->contentIdHistory(), (QStringList{"products", "accessories"}));
    browse.look("folder-column-tablet");

    browse.pressBack();
    EXPECT_EQ(screen->content(), Content::withId("products"));
    EXPECT_EQ(screen->contentIdHistory(), QStringList{"products"});

    // With one folder left the key goes on to the root.
    int reachedRoot = 0;
    // Listens at the root's priority and counts only presses that are still unhandled there. Had
    // the folder screen taken the key for itself, the count would stay 0.
    Runtime::instance()->keys().listen(KeyPriorities::ROOT, screen, [&](KeyEvent& event) {
        if (!event.isHandled())
            ++reachedRoot;
    });
    browse.pressBack();
    EXPECT_EQ(reachedRoot, 1);
    EXPECT_EQ(screen->content(), Content::withId("products"));
}

TEST(FolderAndContentNavigator, TheSharePanelSlidesInBesideRowsAndGivesTheModeBack)
{
    // Both modes are tried because the panel forces "list": the grid run proves that the old mode
    // comes back, the list run that the mode is not simply flipped.
    for (const char* before : {"grid", "list"}) {
        Browse browse("android-tablet");
        FolderAndContentNavigatorScreen* screen = browse.show("sales");
        SubHeader* bar = screen->bar();
        bar->setRequestedViewMode(before);
        // Made visible by hand, so that hiding it for the panel and showing it again can both be
        // seen.
        bar->setIsBackButtonVisible(true);
        const ContentPtr pitch = Content::withId("pres_pitch");
        // Sent by the list as if a row had been shared; the nested navigator passes it on, and the
        // folder screen opens the panel.
        emit browse.area(screen)->share(pitch);
        browse.stage.settle();

        ASSERT_TRUE(screen->isSharing()) << before;
        EXPECT_EQ(screen->shareScreen()->content(), pitch);
        EXPECT_EQ(bar->context(), SubHeader::CONTEXT_SHARE);
        EXPECT_EQ(bar->requestedViewMode(), "list");
        EXPECT_FALSE(bar->backButtonShown());
        const qreal w = screen->navigator()->width();
        // Landscape gives the rows 1.5 column widths, portrait 1.75. With a column of 256 on a
        // landscape screen 1024 wide the rows take 384, and the panel starts at 384 with the
        // remaining 640.
        const qreal f = screen->window()->width() > screen->window()->height() ? 1.5 : 1.75;
        EXPECT_EQ(screen->navigator()->x(), -w);
        EXPECT_EQ(screen->contentNavigator()->width(), w * f);
        EXPECT_EQ(screen->shareScreen()->x(), w * f);
        EXPECT_EQ(screen->shareScreen()->width(), screen->width() - w * f);
        // Another content keeps the mode saved first.
        emit browse.area(screen)->share(Content::withId("pres_welcome_en"));
        browse.stage.settle();
        EXPECT_EQ(screen->shareScreen()->content(), Content::withId("pres_welcome_en"));

        browse.pressBack();
        EXPECT_FALSE(screen->isSharing());
        EXPECT_EQ(bar->context(), SubHeader::CONTEXT_LIST);
        // Two shares came before this. Had the second saved the mode anew, it would have saved
        // "list", and the grid run would fail here.
        EXPECT_EQ(bar->requestedViewMode(), before) << before;
        EXPECT_TRUE(bar->backButtonShown());
        EXPECT_GE(screen->shareScreen()->x(), screen->width());

        // The form's own close button closes the panel too.
        emit browse.area(screen)->share(pitch);
        browse.stage.settle();
        ASSERT_TRUE(screen->isSharing());
        emit qobject_cast<PanelScreen*>(screen->shareScreen())->closeRequested();
        browse.stage.settle();
        EXPECT_FALSE(screen->isSharing());
        EXPECT_EQ(bar->requestedViewMode(), before) << before;
    }
}

TEST(FolderAndContentNavigator, AFolderChosenAheadOpensInTheNextColumnUnlessTheUserIsQuicker)
{
    Browse browse;
    // Static state read by the next column that is made, so it is set before show().
    FoldersMenuScreen::setForcedSelectedContent(Content::withId("accessories"));
    FolderAndContentNavigatorScreen* screen = browse.show("products");
    // Taken by that column and cleared, so it cannot steer a later one.
    EXPECT_EQ(FoldersMenuScreen::forcedSelectedContent(), nullptr);
    EXPECT_EQ(screen->content(), Content::withId("products"));
    // The selection waits for this delay; right after settling the folder is still products.
    browse.stage.app.advance(FoldersMenuScreen::FORCED_SELECTION_DELAY);
    EXPECT_EQ(screen->content(), Content::withId("accessories"));
    EXPECT_EQ(screen->column()->selectedContent(), Content::withId("accessories"));

    FoldersMenuScreen::setForcedSelectedContent(Content::withId("accessories"));
    screen = browse.show("products");
    browse.stage.app.scene().click(browse.entry(screen, 0));
    // Twice the delay: a forced selection still pending would have fired by now and replaced
    // turbines with accessories.
    browse.stage.app.advance(FoldersMenuScreen::FORCED_SELECTION_DELAY * 2);
    EXPECT_EQ(screen->content(), Content::withId("turbines"));
}

TEST(SubHeader, ItsButtonsFollowTheContextAndTheViewMode)
{
    SignedInStage stage;
    const bool add = Environment::config().useIndividual;
    struct Case
    {
        const char* context;
        QStringList buttons;
    };
    const Case cases[] = {
        {"list", {"grid", "list", "filter", "search"}},
        {"default", {"search"}},
        {"share", {"search"}},
        {"editor", {"save", "trash"}},
        {"other", {}},
    };
    auto* bar = stage.place(new SubHeader, {0, 0, 1024, dip(SubHeader::HEIGHT)});
    for (const Case& example : cases) {
        bar->setContext(example.context);
        stage.settle();
        QStringList expected = example.buttons;
        // The add button depends on the configuration and goes with search. With it "default"
        // expects search, add, while "editor" has no search and stays save, trash.
        if (add && expected.contains("search"))
            expected.append("add");
        EXPECT_EQ(bar->buttons(), expected) << example.context;
        QStringList shown;
        // Checks the items themselves beside what buttons() reports. The names stand in the order
        // the expected lists use, as QStringList compares by position.
        for (const char* name : {"grid", "list", "filter", "search", "add", "save", "trash"})
            if (itemNamed(bar, QString(name) + "Button")->isVisible())
                shown.append(name);
        EXPECT_EQ(shown, expected) << example.context;
    }

    bar->setContext("list");
    bar->setTitle("R&D Brochures");
    stage.settle();
    QStringList modes;
    QObject::connect(bar, &SubHeader::requestLayoutChange, bar,
                     [&](const QString& mode) { modes.append(mode); });
    // The selected view button does nothing; the other switches once, as writing the mode does.
    stage.app.scene().click(itemNamed(bar, "gridButton"));
    stage.app.scene().click(itemNamed(bar, "listButton"));
    stage.app.scene().click(itemNamed(bar, "listButton"));
    bar->setRequestedViewMode("list");
    bar->setRequestedViewMode("grid");
    // Traced from grid: click grid, nothing; click list, "list"; click list, nothing; write
    // "list", nothing; write "grid", "grid". Five steps give two signals.
    EXPECT_EQ(modes, (QStringList{"list", "grid"}));

    // The title keeps its place whether the back button shows or not.
    stage.settle();
    const qreal titleX = itemNamed(bar, "title")->x();
    bar->setIsBackButtonVisible(true);
    stage.settle();
    EXPECT_TRUE(itemNamed(bar, "backButton")->isVisible());
    EXPECT_EQ(itemNamed(bar, "title")->x(), titleX);
    EXPECT_EQ(itemNamed(bar, "title")->property("text").toString(), "R&D BROCHURES");
    const QQuickItem* row = itemNamed(bar, "buttons");
    EXPECT_EQ(row->x() + row->width(), bar->width());
    stage.app.scene().keepScreenshot("sub-header");
}

TEST(SubHeader, FilterAndSearchOpenTheirCalloutsAtTheirButtons)
{
    SignedInStage stage;
    auto* bar = stage.place(new SubHeader, {0, 0, 1024, dip(SubHeader::HEIGHT)});
    for (const char* name : {"filter", "search"}) {
        QQuickItem* button = itemNamed(bar, QString(name) + "Button");
        stage.app.scene().click(button);
        ASSERT_FALSE(stage.root.delegations.isEmpty()) << name;
        // takeLast() must not run on an empty list, hence the ASSERT. It also removes the call, so
        // the search pass cannot succeed on the filter's.
        const RecordingShellRoot::Call call = stage.root.delegations.takeLast();
        EXPECT_EQ(call.content->actionName(), name);
        EXPECT_EQ(call.content->title, Resource::string(QString("callout_header_") + name));
        EXPECT_TRUE(call.how.useCallout);
        EXPECT_EQ(call.how.calloutTarget, button);
        // No callout came, so nothing holds the button down.
        EXPECT_FALSE(button->property("checked").toBool()) << name;
    }
}

TEST(SubHeader, TheTrashPulsesOnlyWhileASlideIsDragged)
{
    SignedInStage stage;
    auto* bar = stage.place(new SubHeader(SubHeader::CONTEXT_PRESENTATION_EDITOR),
                            {0, 0, 1024, dip(SubHeader::HEIGHT)});
    // A drag of another format must leave the icon alone, even after a full pulse time.
    DragNotifier::instance()->notifyDragStart("content");
    stage.app.advance(SubHeader::PULSE_TIME);
    EXPECT_EQ(bar->trashIconOpacity(), 1);

    DragNotifier::instance()->notifyDragStart(SubHeader::TRASH_DRAG_FORMAT);
    stage.app.advance(SubHeader::PULSE_TIME);
    // One PULSE_TIME fades down to PULSE_ALPHA and the next one back to 1, so a whole beat takes
    // two.
    EXPECT_DOUBLE_EQ(bar->trashIconOpacity(), SubHeader::PULSE_ALPHA);
    stage.app.advance(SubHeader::PULSE_TIME);
    EXPECT_DOUBLE_EQ(bar->trashIconOpacity(), 1);
    // Stops in the middle of a fade, where the opacity is below 1. At the end of a beat it would
    // be 1 anyway, and the check after the drag would prove nothing.
    stage.app.advance(SubHeader::PULSE_TIME / 2);
    EXPECT_LT(bar->trashIconOpacity(), 1);
    // Ends the pulse and restores full opacity at once: no time is advanced before the check.
    DragNotifier::instance()->notifyDragComplete(false);
    EXPECT_EQ(bar->trashIconOpacity(), 1);

    // A drop without a drag view is no drop.
    int trashed = 0;
    QObject::connect(bar, &SubHeader::trash, bar, [&] { ++trashed; });
    bar->trashDragDrop(QVariant());
    EXPECT_EQ(trashed, 0);
}

#include "FolderNavigatorTest.moc"
