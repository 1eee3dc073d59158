/*
 * Places the phone header on a signed-in phone stage and checks its title and layout, its
 * navigation and search buttons, and its download progress. Most tests share a helper that builds
 * stage and header together and settles after a tap. Taps end in the recording root, which notes a
 * menu opening or a delegated action for the test to read. The progress test builds its own stage,
 * because its header must come into being while a download is running.
 */
#include "ui/screens/menus/PhoneHeader.h"

#include "SignedInStage.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "net/DownloadQueue.h"
#include "support/Test.h"

#include <QFile>
#include <QSignalSpy>

namespace {

// The stage comes first, since the header needs the scene's width for its place and the signed-in
// library for its titles.
struct Header
{
    Header()
        : stage("android-phone")
    {
        header =
            stage.place(new PhoneHeader, {0, 0, stage.app.scene().root()->width(), dip(PhoneHeader::HEIGHT)});
        stage.root.header = header;
    }

    void tap(const QString& button)
    {
        stage.app.scene().tap(stage.app.scene().find(button));
        stage.settle();
    }

    SignedInStage stage;
    PhoneHeader* header = nullptr;
};

} // namespace

TEST(PhoneHeader, ShowsTheTitleOfTheContentOrOfTheContentAnActionIsAbout)
{
    Header bar;
    QQuickItem* title = bar.stage.app.scene().find("title");
    bar.header->setContent(Content::withId("sales"));
    bar.stage.settle();
    EXPECT_EQ(title->property("text").toString(), "Sales and training");
    // The action is about another content, and the header shows that content's title: here the
    // text "title_pitch", not a name for sharing.
    bar.header->setContent(Content::createAction("shareComplex", {}, Content::withId("pres_pitch")));
    bar.stage.settle();
    EXPECT_EQ(bar.header->title(), Resource::string("title_pitch"));

    // The title and the button row stand on the header's middle line, the title between them.
    const QQuickItem* navigation = bar.stage.app.scene().find("navigationButton");
    const QQuickItem* search = bar.stage.app.scene().find("searchButton");
    const double middle = bar.header->height() / 2;
    for (const QQuickItem* item : {navigation, static_cast<const QQuickItem*>(title), search}) {
        // The items may sit in different parents, so their rectangles are brought into the
        // header's coordinates before they are compared.
        const QRectF rect = item->mapRectToItem(bar.header, item->boundingRect());
        EXPECT_NEAR(rect.center().y(), middle, 1) << item->objectName().toStdString();
    }
    const QRectF titleRect = title->mapRectToItem(bar.header, title->boundingRect());
    EXPECT_GE(titleRect.left(), navigation->mapRectToItem(bar.header, navigation->boundingRect()).right());
    EXPECT_LE(titleRect.right(), search->mapRectToItem(bar.header, search->boundingRect()).left());

    // A form in context mode hides the title and the search, not the navigation.
    bar.header->setIsContextMode(true);
    bar.stage.settle();
    EXPECT_FALSE(title->isVisible());
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(navigation->isVisible());
}

TEST(PhoneHeader, TheNavigationButtonOpensTheMenuOrGoesBackOnceThroughTheCallback)
{
    Header bar;
    QSignalSpy back(bar.header, &PhoneHeader::back);
    // An icon alone, with a name for accessibility in either mode.
    const QQuickItem* navigation = bar.stage.app.scene().find("navigationButton");
    EXPECT_EQ(navigation->property("text").toString(), "Menu");
    bar.tap("navigationButton");
    // Without a back button the tap opens the menu and emits no back signal; the counts below
    // build on this one opening.
    EXPECT_EQ(bar.stage.root.menuOpenings, 1);
    EXPECT_EQ(back.size(), 0);

    bar.header->setIsBackButtonVisible(true);
    bar.stage.settle();
    EXPECT_EQ(navigation->property("text").toString(), "Back");
    int callbacks = 0;
    // The callback serves a single tap. The first tap runs it in place of the signal (callbacks 1,
    // back 0), and the second finds it used up and emits back (callbacks 1, back 1).
    bar.header->setBackButtonCallback([&] { ++callbacks; });
    bar.tap("navigationButton");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(back.size(), 0);
    bar.tap("navigationButton");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(back.size(), 1);
    // Still the one opening from before: in back mode neither tap opened the menu.
    EXPECT_EQ(bar.stage.root.menuOpenings, 1);
}

TEST(PhoneHeader, SearchOpensInACalloutAtTheButtonEvenOnAPhone)
{
    Header bar;
    bar.tap("searchButton");
    ASSERT_EQ(bar.stage.root.delegations.size(), 1);
    // The recording root keeps the call with its options, so the test can read how the callout was
    // asked for.
    const auto& call = bar.stage.root.delegations.first();
    EXPECT_EQ(call.content->actionName(), "search");
    EXPECT_EQ(call.content->title, Resource::string("callout_header_search"));
    EXPECT_TRUE(call.how.useCallout);
    EXPECT_TRUE(call.how.skipPhoneCheck);
    EXPECT_FALSE(call.how.validateEditor);
    // The target is the very button that was tapped, so the callout can be placed at it.
    EXPECT_EQ(call.how.calloutTarget, bar.stage.app.scene().find("searchButton"));
}

TEST(PhoneHeader, ShowsTheProgressOfTheFirstRunOfDownloadsOnly)
{
    // A picture has to come again: the header is built while it comes.
    const auto removePicture = [] {
        const std::optional<QString> avatar = Cache::getFileByResKey("AVATAR");
        ASSERT_TRUE(avatar);
        ASSERT_TRUE(QFile::remove(*avatar));
    };
    // The login waits for its own downloads here, before the header exists. "First run" therefore
    // means the first one this header sees.
    SignedInStage stage("android-phone");
    removePicture();
    // A stalled answer keeps the queue running long enough to build the header and look at it; a
    // local server could otherwise finish too soon.
    ASSERT_TRUE(stage.server.setFault("*", LibraryServer::Fault::Stall, 1, 2s));
    DownloadQueue* queue = DownloadQueue::instance();
    queue->loadResources(Resource::resources(), {});
    // The header must not be placed before this holds, or it would be built with no run to show.
    ASSERT_TRUE(stage.advanceUntil([&] { return queue->isRunning(); }));
    auto* header =
        stage.place(new PhoneHeader, {0, 0, stage.app.scene().root()->width(), dip(PhoneHeader::HEIGHT)});
    QQuickItem* progress = stage.app.scene().find("progressBar");
    EXPECT_TRUE(progress->isVisible());
    // The bar lies along the lower edge of the header, so its bottom is measured in the header's
    // coordinates.
    EXPECT_NEAR(progress->mapRectToItem(header, progress->boundingRect()).bottom(), header->height(), 0.5);
    // The middle line moves up by the bar.
    EXPECT_LT(header->middleY(), header->height() / 2);

    ASSERT_TRUE(stage.advanceUntil([&] { return !queue->isRunning(); }));
    stage.settle();
    EXPECT_FALSE(progress->isVisible());
    EXPECT_DOUBLE_EQ(header->middleY(), header->height() / 2);

    // Later runs are none of its concern.
    removePicture();
    ASSERT_TRUE(stage.server.setFault("*", LibraryServer::Fault::Stall, 1, 2s));
    queue->loadResources(Resource::resources(), {});
    ASSERT_TRUE(stage.advanceUntil([&] { return queue->isRunning(); }));
    stage.settle();
    EXPECT_FALSE(progress->isVisible());
    // The run may still be waiting for the stalled answer, so it is cancelled and the fault
    // cleared before the stage goes down.
    queue->cancel();
    stage.server.clearFaults();
}
