/*
 * Taps, drags and measures the entries of a header bar built on a signed-in stage. The fixture
 * places a real bar, keeps the list found in it, and notes each action name handed to its handler.
 * A tap goes through the scene to the entry; what the bar then asks for arrives at the fixture's
 * own root, which records the request and opens a callout if one is wanted. The tests compare
 * three things after events have settled: the recorded delegations, the callout still open, and
 * the index selected in the bar's model.
 */
#include "SignedInStage.h"
#include "core/ChangeLog.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "net/DownloadQueue.h"
#include "support/Test.h"
#include "ui/common/DragFormats.h"
#include "ui/kit/Callout.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/renderers/HeaderMenuRenderer.h"
#include "ui/renderers/MenuListModel.h"
#include "ui/screens/menus/HeaderMenuScreen.h"

#include <QFile>
#include <QQmlComponent>
#include <QSignalSpy>

namespace {

/// A root that opens a real callout at the tapped entry, as the application root does.
class CalloutRoot : public RecordingShellRoot
{
public:
    // Records first, so that a content shown without a callout, such as a web link, still counts
    // as a delegation. The callout already open is closed before the new one is stored, because
    // `open` holds just one and the older would otherwise stay up with nothing pointing to it.
    Callout* delegateContent(const ContentPtr& content, const Delegation& how) override
    {
        RecordingShellRoot::delegateContent(content, how);
        closeCallout();
        if (!how.useCallout)
            return nullptr;
        auto* panel = new QQuickItem;
        panel->setSize({300, 200});
        open = Callout::show(panel, how.calloutTarget, Callout::ANY_SIDE);
        return open;
    }
    // The result tells whether there was a callout to close. `open` is not reset here; it turns
    // null when the callout object is destroyed, so tests let events run before they read it.
    bool closeCallout() override
    {
        RecordingShellRoot::closeCallout();
        if (!open)
            return false;
        open->close();
        return true;
    }
    Callout* activeCallout() const override { return open; }

    // Guarded because the callout can be destroyed from elsewhere; a plain pointer would dangle
    // and still read as open.
    QPointer<Callout> open;
};

// One header bar with its stage and root. The action handler captures `this`, so an instance has
// to stay where it was built.
struct HeaderMenu
{
    // `beforeBar` runs when the user is signed in but the bar does not exist yet. That is the
    // place for state the bar should find when it is created, such as the user's language.
    explicit HeaderMenu(const std::function<void()>& beforeBar = {})
    {
        // A web link in the header, as an edition may list one.
        Content::create(
            QVariantMap{{"id", "url_header"},
                        {"pId", "-1"},
                        {"title", "title_website"},
                        {"type", "url"},
                        {"data", QVariantMap{{"url", "https://example.org/"}, {"title", "title_website"}}}});
        HeaderMenuScreen::setActionHandler([this](const QString& action) {
            actions.append(action);
            // As the named actions answer: "update" acts by itself, the others name a screen.
            return action == "update";
        });
        if (beforeBar)
            beforeBar();
        const QSizeF size = stage.app.scene().root()->size();
        bar = stage.place(new HeaderMenuScreen, {0, 0, size.width(), dip(HeaderMenuScreen::BAR_HEIGHT)});
        list = stage.app.scene().find("list");
    }
    // The handler is static and would outlive the fixture, so it is replaced by an empty one
    // before `actions` goes away.
    ~HeaderMenu() { HeaderMenuScreen::setActionHandler({}); }

    // The cast is unchecked and relies on the bar's list using HeaderMenuRenderer for its entries.
    // A missing id marks the test as failed but does not stop it, and the caller receives null.
    HeaderMenuRenderer* entry(const QString& contentId) const
    {
        for (QQuickItem* renderer : renderersOf(list)) {
            if (renderer->property("item").value<ContentPtr>()->id == contentId)
                return static_cast<HeaderMenuRenderer*>(renderer);
        }
        ADD_FAILURE() << "No entry for " << contentId.toStdString();
        return nullptr;
    }

    void tap(const QString& contentId)
    {
        stage.app.scene().click(entry(contentId));
        stage.settle();
        runPendingEvents();
    }

    SignedInStage stage;
    CalloutRoot root;
    QStringList actions;
    HeaderMenuScreen* bar = nullptr;
    QQuickItem* list = nullptr;
};

} // namespace

TEST(HeaderMenu, StandsAgainstTheRightEdgeWithEveryHeaderContent)
{
    HeaderMenu header;
    EXPECT_EQ(labelsOf(header.list),
              QStringList({"Favourites", "Recently viewed", "Search", "Filter", "What's new",
                           "Update library", "Settings", "Valdoro website"}));
    const QRectF inBar = header.list->mapRectToItem(header.bar, header.list->boundingRect());
    EXPECT_NEAR(inBar.right(), header.bar->width(), 0.5);
    // A list with no width could also end at the bar's right edge, so this makes sure there is
    // something to see.
    EXPECT_LT(inBar.left(), inBar.right());
    for (QQuickItem* renderer : renderersOf(header.list))
        EXPECT_EQ(renderer->height(), header.bar->height());
}

TEST(HeaderMenu, LongLabelsKeepRoomBetweenThemAndFromTheEdge)
{
    // German has the longest labels; a 1024 wide desktop the least room.
    HeaderMenu header([] { User::activeUser()->language = "de"; });
    QList<QRectF> labels;
    for (QQuickItem* renderer : renderersOf(header.list)) {
        const QString label = renderer->property("label").toString();
        QList<QQuickItem*> items{renderer};
        // Searches the entry's item tree level by level for the item that draws the label. The
        // same text alone is not enough: only an item that also has a `contentWidth` can tell how
        // wide the text really is.
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            items.append(item->childItems());
            if (item->property("text").toString() != label || !item->property("contentWidth").isValid())
                continue;
            // Narrows the item to its visible text, taken as centred. In an item 100 wide with 60
            // of text, the text runs from 20 to 80.
            const double shown = item->property("contentWidth").toDouble();
            labels.append(
                item->mapRectToScene(QRectF((item->width() - shown) / 2, 0, shown, item->height())));
            break;
        }
    }
    // An entry whose label was not found would simply be left out of the list, and the gaps below
    // would be measured between the wrong neighbours.
    ASSERT_EQ(labels.size(), renderersOf(header.list).size());
    for (int i = 1; i < labels.size(); ++i)
        EXPECT_GE(labels[i].left() - labels[i - 1].right(), dip(16)) << "after label " << i - 1;
    // Label positions are in scene coordinates; they can be compared with the bar's width because
    // the bar is placed at x = 0.
    EXPECT_LE(labels.last().right(), header.bar->width() - dip(8));
}

TEST(HeaderMenu, ASecondTapOnTheOpenEntryClosesItsCalloutAndAThirdOpensItAgain)
{
    HeaderMenu header;
    header.tap("action_favorites");
    ASSERT_EQ(header.root.delegations.size(), 1);
    EXPECT_TRUE(header.root.delegations[0].how.useCallout);
    EXPECT_EQ(header.root.delegations[0].how.calloutTarget, header.entry("action_favorites"));
    EXPECT_EQ(HeaderMenuRenderer::selectedInstance(), header.entry("action_favorites"));
    ASSERT_TRUE(header.root.open);
    EXPECT_EQ(header.bar->model()->selectedContent()->id, "action_favorites");

    header.tap("action_favorites");
    EXPECT_FALSE(header.root.open);
    EXPECT_EQ(header.bar->model()->selectedIndex(), -1);
    // Still one: the closing tap delegates nothing. It does not ask the action handler either,
    // which is why three taps leave two action names at the end.
    EXPECT_EQ(header.root.delegations.size(), 1);

    header.tap("action_favorites");
    EXPECT_TRUE(header.root.open);
    EXPECT_EQ(header.root.delegations.size(), 2);

    // However the callout closes, the bar lets go of its entry.
    header.root.open->close();
    header.stage.settle();
    EXPECT_EQ(header.bar->model()->selectedIndex(), -1);
    EXPECT_EQ(header.actions, QStringList({"favorites", "favorites"}));
}

TEST(HeaderMenu, AnActionThatActsByItselfAndAWebLinkLeaveNoEntrySelected)
{
    HeaderMenu header;
    header.tap("action_update");
    EXPECT_EQ(header.actions, QStringList({"update"}));
    EXPECT_TRUE(header.root.delegations.isEmpty());
    EXPECT_EQ(header.bar->model()->selectedIndex(), -1);

    // The link is delegated, unlike the update action, but without a callout. With nothing open
    // that could close later, the entry must not remain selected.
    header.tap("url_header");
    ASSERT_EQ(header.root.delegations.size(), 1);
    EXPECT_FALSE(header.root.delegations[0].how.useCallout);
    EXPECT_FALSE(header.root.open);
    EXPECT_EQ(header.bar->model()->selectedIndex(), -1);

    // A folder opens in its callout.
    header.tap("settings");
    EXPECT_TRUE(header.root.delegations.last().how.useCallout);
    EXPECT_TRUE(header.root.open);
}

TEST(HeaderMenu, TheChangeLogEntryIsMarkedWhileNewerChangesAreUnseen)
{
    HeaderMenu header([] {
        // A failing ASSERT leaves just this lambda, not the test. The check matters because an
        // access time of 0 counts as older only if the latest entry's stamp is above 0.
        ASSERT_GT(ChangeLog::latestEntryTimeStamp(), 0);
        User::activeUser()->lastChangeLogAccessTime = 0;
    });
    HeaderMenuRenderer* changes = header.entry("action_changelog");
    EXPECT_TRUE(changes->attentionVisible());
    // At the entry's top right corner.
    const QQuickItem* marker = itemNamed(changes, "attentionIcon");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->isVisible());
    // The marker keeps half its own size from both edges: 10 wide in an entry of 100, it starts at
    // 85 and ends at 95, with its top at 5.
    EXPECT_NEAR(marker->x(), changes->width() - 1.5 * marker->width(), 0.5);
    EXPECT_NEAR(marker->y(), 0.5 * marker->height(), 0.5);
    for (QQuickItem* other : renderersOf(header.list)) {
        if (other != changes) {
            EXPECT_FALSE(other->property("attentionVisible").toBool());
        }
    }
    header.tap("action_changelog");
    EXPECT_FALSE(changes->attentionVisible());
}

TEST(HeaderMenu, TheUpdateEntryTurnsWhileTheDownloadsRunAndStopsWhenTheyPause)
{
    HeaderMenu header;
    HeaderMenuRenderer* update = header.entry("action_update");
    EXPECT_FALSE(update->iconIsAnimating());
    // A new run, held back by a picture that has to come again and comes slowly.
    const std::optional<QString> avatar = Cache::getFileByResKey("AVATAR");
    ASSERT_TRUE(avatar);
    ASSERT_TRUE(QFile::remove(*avatar));
    // Must be set before the resources are requested, or the picture could arrive at once and the
    // run end before the pause is tested.
    ASSERT_TRUE(header.stage.server.setFault("*", LibraryServer::Fault::Stall, 0, 20s));
    DownloadQueue* queue = DownloadQueue::instance();
    queue->loadResources(Resource::resources(), {});
    ASSERT_TRUE(header.stage.advanceUntil([&] { return queue->isRunning(); }));
    queue->pause();
    header.stage.settle();
    EXPECT_FALSE(update->iconIsAnimating());
    queue->unpause();
    header.stage.settle();
    EXPECT_TRUE(update->iconIsAnimating());
    queue->unpause();
    header.stage.app.advance(500ms);
    // Half a turn in 500 ms, so a full turn takes about a second; the tolerance of 20 degrees
    // equals some 55 ms.
    EXPECT_NEAR(update->iconRotation(), 180, 20);
    queue->pause();
    header.stage.settle();
    EXPECT_FALSE(update->iconIsAnimating());
    EXPECT_EQ(update->iconRotation(), 0);

    // Gone, it hears nothing more.
    delete header.bar;
    queue->unpause();
    header.stage.server.clearFaults();
    queue->cancel();
}

TEST(HeaderMenu, TheFavouritesEntryTakesAContentDraggedOntoItAsAFavourite)
{
    HeaderMenu header;
    HeaderMenuRenderer* favourites = header.entry("action_favorites");
    // The spies have to be connected before the drag, since they record only what is emitted
    // afterwards.
    QSignalSpy entered(header.bar->model(), &MenuListModel::favoriteDragEnter);
    QSignalSpy dropped(header.bar->model(), &MenuListModel::favoriteDrop);
    const ContentPtr pitch = Content::withId("pres_pitch");
    ASSERT_FALSE(pitch->favorite());

    // A list whose rows drag their contents, as the content lists do.
    MenuListModel rows;
    rows.setItems({pitch});
    QQmlComponent component(&header.stage.app.scene().engine());
    component.setData(R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Common
VirtualList {
    y: 300; width: 300; height: 200
    delegate: SimpleListRenderer { width: 300; height: 100; draggable: true; dragFormat: "content" }
}
)",
                      {});
    auto* list = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"model", QVariant::fromValue<QObject*>(&rows)}}));
    ASSERT_TRUE(list) << component.errorString().toStdString();
    header.stage.app.scene().add(list);
    header.stage.settle();

    // The middle of the first row, which covers y 300 to 400 and x 0 to 300.
    const QPoint row(150, 350);
    const QPoint over = QuickScene::pointIn(favourites);
    // Holds the row until the long press starts a drag, then moves to the favourites. The finger
    // stays down, so that the state during the drag can be checked; the caller has to release it.
    const auto drag = [&] {
        header.stage.app.scene().touchPress(row);
        header.stage.app.advance(ItemRenderer::LONG_PRESS);
        ASSERT_TRUE(DragManager::instance()->isDragging());
        // Multiplying before dividing brings step 3 halfway and step 6 exactly onto the target.
        for (int step = 1; step <= 6; ++step)
            header.stage.app.scene().touchMove(row + (over - row) * step / 6);
        header.stage.app.advance(100ms);
    };
    drag();
    // While a content is dragged the favourites pulse.
    EXPECT_TRUE(favourites->iconIsPulsing());
    EXPECT_LT(favourites->iconOpacity(), 1);
    EXPECT_EQ(entered.size(), 1);
    header.stage.app.scene().touchRelease(over);
    header.stage.settle();
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_TRUE(pitch->favorite());
    EXPECT_FALSE(favourites->iconIsPulsing());
    EXPECT_EQ(favourites->iconOpacity(), 1);

    // A favourite already is not taken again.
    drag();
    header.stage.app.scene().touchRelease(over);
    header.stage.settle();
    // Both counts stay at one from the first drag: the entry already ignores the favourite on
    // entering, not just on the drop.
    EXPECT_EQ(entered.size(), 1);
    EXPECT_EQ(dropped.size(), 1);
    // Removed by hand because `rows` is destroyed before the stage, and the list would be left
    // showing a model that is gone.
    delete list;
}
