#include "core/Units.h"
#include "navigators/Library.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/kit/TypedListModel.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/navigators/ScreenCatalogue.h"

#include <QPointer>

namespace {

class TitleModel : public TypedListModel<QString>
{
};

/// A list of as many rows as the test asks for, which counts the times its data was made.
class RowsScreen : public ChildListScreen
{
public:
    // Static because the catalogue's factory creates the screen without arguments. The value
    // outlasts a test: the callout test leaves 40 behind, so other tests compare with the variable
    // and not with 3.
    static inline int rowCount = 3;
    int made = 0;

protected:
    QAbstractItemModel* createDataProvider() override
    {
        ++made;
        auto* model = new TitleModel;
        QList<QString> titles;
        for (int row = 0; row < rowCount; ++row)
            titles.append(QString::number(row));
        model->setItems(titles);
        return model;
    }
};

} // namespace

TEST(AScreen, StandsForTheContentAnActionCarriesAndClosesOnlyInsideACallout)
{
    Library library;
    RecordingShellRoot root;
    RowsScreen screen;
    const ContentPtr folder = Library::node("f1");
    screen.setContent(Content::createAction("favorites", {}, folder));
    EXPECT_EQ(screen.content(), folder);
    const ContentPtr plainAction = Content::createAction("favorites");
    screen.setContent(plainAction);
    EXPECT_EQ(screen.content(), plainAction);

    // Not in a callout: closing does nothing.
    screen.close();
    EXPECT_EQ(root.calloutClosings, 0);
    EXPECT_EQ(root.headerSelectionResets, 0);
}

TEST(AListScreen, InACalloutIsAsHighAsItsRowsUpToTheCapAndScrollsBeyondIt)
{
    Library library;
    RecordingShellRoot root;
    ListScreensAdded lists{{ContentNavigator::CALLOUT_CONTENT_LIST_SCREEN}};
    ScreenCatalogue::add(ContentNavigator::CALLOUT_CONTENT_LIST_SCREEN, [] { return new RowsScreen; });
    // Were the cap 300, the middle case would have int(300 / 48) = 6 rows, 288 high.
    const double cap = dip(AListScreen::MAXIMUM_CALLOUT_LIST_HEIGHT);
    // Rows of 48 pixels: a few, just below the cap, and many more than fit.
    for (const int rows : {3, int(cap / 48), 40}) {
        SCOPED_TRACE(rows);
        RowsScreen::rowCount = rows;
        QPointer<CalloutNavigator> holder = new CalloutNavigator;
        holder->setContent(Library::node("f1"));
        QPointer<Callout> callout = AnimatedCallout::showAnimated(holder, nullptr);
        // The callout can be handed over only now, since showing it needs the holder first.
        holder->setCallout(callout);
        library.app.advance(2s);
        library.app.advance(2s);
        auto* screen = dynamic_cast<RowsScreen*>(holder->navigator()->activeContentScreen());
        ASSERT_TRUE(screen);
        EXPECT_DOUBLE_EQ(screen->width(), dip(AScreen::CALLOUT_WIDTH));
        const double expected = std::min(rows * 48.0, cap);
        EXPECT_DOUBLE_EQ(screen->list()->height(), expected);
        EXPECT_DOUBLE_EQ(screen->height(), expected);
        // Shows that the cap lies below the 1920 pixels of 40 rows, so the last case really is
        // cut.
        EXPECT_LT(expected, 48 * 40);

        // Only a list cut at the cap moves under the wheel.
        QQuickItem* flickable = screen->list();
        const QPoint middle =
            flickable->mapToScene(QPointF(flickable->width() / 2, flickable->height() / 2)).toPoint();
        library.app.scene().wheel(middle, -3);
        // For a cut list the wait ends as soon as it moves, within 3 s. An uncut list must stay at
        // 0 for the full 300 ms.
        const bool cut = rows * 48.0 > cap;
        // The list's own flick runs in real time.
        EXPECT_EQ(waitUntil([&] { return flickable->property("contentY").toDouble() > 0; }, cut ? 3s : 300ms),
                  cut);
        callout->close();
        library.app.advance(2s);
    }
}

TEST(AListScreen, HeldBackDataStaysThroughContentChangesAndComesAtTheNextDrawOnceLetGo)
{
    Library library;
    auto* screen = new RowsScreen;
    // Set before the screen has a content or a place in the scene, so that no draw can make the
    // data first.
    screen->setDelayDataProviderCreation(true);
    library.app.scene().add(screen);
    screen->setSize({400, 400});
    screen->setContent(Library::node("f1"));
    library.app.settle();
    ASSERT_TRUE(screen->list());
    EXPECT_EQ(screen->made, 0);
    for (const char* id : {"f2", "f11", "f1"}) {
        screen->setContent(Library::node(id));
        library.app.settle();
    }
    EXPECT_EQ(screen->made, 0);
    EXPECT_EQ(screen->list()->property("count").toInt(), 0);

    // Letting go makes nothing by itself: the count is still 0 here and becomes 1 at the next
    // settle, one build for all the content changes before it.
    screen->setDelayDataProviderCreation(false);
    EXPECT_EQ(screen->made, 0);
    library.app.settle();
    EXPECT_EQ(screen->made, 1);
    EXPECT_EQ(screen->list()->property("count").toInt(), RowsScreen::rowCount);
    // Held back again, a new content leaves the rows as they are.
    screen->setDelayDataProviderCreation(true);
    screen->setContent(Library::node("f2"));
    library.app.settle();
    EXPECT_EQ(screen->made, 1);
    EXPECT_EQ(screen->list()->property("count").toInt(), RowsScreen::rowCount);
    delete screen;
}
