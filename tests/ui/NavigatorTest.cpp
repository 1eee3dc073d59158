/*
 * Drives a ScreenNavigator inside a loaded QML scene while the clock stands still, so that a slide
 * can be looked at halfway or past its end. The fixture adds three ids made from one component,
 * told apart by their folder property, and the tests move between them and compare positions,
 * history and the screens alive. Screens taken away are deleted later, so checks for their
 * deletion come after runPendingEvents().
 */
#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/kit/ScreenNavigator.h"

#include <QQmlComponent>
#include <QSignalSpy>

namespace {

// The root's aliases let the C++ side read the two components as properties, which plain QML ids
// do not allow.
const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit

Stage {
    property alias folderScreen: folderScreen
    property alias leavingScreen: leavingScreen

    ScreenNavigator { id: navigator; objectName: "navigator"; width: 400; height: 300 }
    Component {
        id: folderScreen
        Item {
            property string folder
            objectName: "folder " + folder
        }
    }
    // A screen whose own handler takes every screen away, as a button that opens another content does.
    Component {
        id: leavingScreen
        Item {
            signal tapped
            onTapped: navigator.removeAllScreens()
        }
    }
}
)";

class Navigator : public testing::Test
{
protected:
    Navigator()
    {
        // Frozen before anything is shown, so a slide moves only by the time a test advances.
        Clock::instance()->freeze();
        scene.load(SCENE);
        navigator = scene.find<ScreenNavigator>("navigator");
        auto* component = qvariant_cast<QQmlComponent*>(scene.root()->property("folderScreen"));
        for (const QString id : {"a", "b", "c"})
            navigator->addScreen(id, component, {{"folder", id}});
    }

    // Advances well past a slide, which is over by 400 ms, so the screen returned is at rest. The
    // screen it replaced may live on until pending events run.
    QQuickItem* show(const QString& id)
    {
        QQuickItem* screen = navigator->showScreen(id);
        Clock::instance()->advance(1s);
        return screen;
    }

    QuickScene scene;
    ScreenNavigator* navigator = nullptr;
};

} // namespace

TEST_F(Navigator, PushesAScreenFromTheRightAndGoesBackFromTheLeft)
{
    const QPointer<QQuickItem> a = show("a");
    EXPECT_EQ(a->x(), 0) << "the first screen shows in place";
    EXPECT_EQ(a->size(), QSizeF(400, 300));
    // Made after the first screen is shown, so it counts the slide to b alone.
    QSignalSpy complete(navigator, &ScreenNavigator::transitionComplete);

    const QPointer<QQuickItem> b = navigator->showScreen("b");
    EXPECT_EQ(b->property("folder"), "b");
    EXPECT_TRUE(navigator->isTransitionActive());
    Clock::instance()->advance(100ms);
    EXPECT_GT(b->x(), 0);
    EXPECT_LT(b->x(), 400);
    // Both screens move as one strip, the navigator's width of 400 apart: with b at 150, a is at
    // -250.
    EXPECT_EQ(a->x(), b->x() - 400) << "the old screen leaves on the left";
    Clock::instance()->advance(300ms);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_FALSE(navigator->isTransitionActive());
    EXPECT_EQ(b->x(), 0);
    runPendingEvents();
    EXPECT_TRUE(a.isNull()) << "a screen left is deleted";
    EXPECT_EQ(navigator->history(), QStringList{"a"});

    show("c");
    EXPECT_EQ(navigator->history(), (QStringList{"a", "b"}));

    // The b shown earlier is gone by now, so going back builds another from the component and
    // properties given to addScreen().
    QQuickItem* backToB = navigator->back();
    ASSERT_TRUE(backToB);
    EXPECT_EQ(backToB->property("folder"), "b") << "made anew, with its properties";
    Clock::instance()->advance(100ms);
    EXPECT_LT(backToB->x(), 0) << "going back comes in from the left";
    Clock::instance()->advance(300ms);
    EXPECT_EQ(navigator->activeScreenId(), "b");
    EXPECT_EQ(navigator->history(), QStringList{"a"});

    // A screen that lies in the history is gone back to, whatever the caller calls it.
    show("a");
    EXPECT_TRUE(navigator->history().isEmpty());
    EXPECT_FALSE(navigator->canGoBack());
    EXPECT_EQ(navigator->back(), nullptr);
}

TEST_F(Navigator, ShowsAScreenInPlaceWhenToldAndIgnoresUnknownIds)
{
    show("a");
    navigator->skipNextTransition();
    QQuickItem* b = navigator->showScreen("b");
    EXPECT_FALSE(navigator->isTransitionActive());
    EXPECT_EQ(b->x(), 0);
    // A screen left by a skipped transition is not recorded, so there is no way back to a.
    EXPECT_TRUE(navigator->history().isEmpty());

    EXPECT_EQ(navigator->showScreen("nowhere"), nullptr);
    EXPECT_EQ(navigator->activeScreenId(), "b");

    // A change while a slide runs ends that slide first.
    navigator->showScreen("c");
    QQuickItem* a = navigator->showScreen("a");
    // Both are recorded, c too, although its slide was cut short.
    EXPECT_EQ(navigator->history(), (QStringList{"b", "c"}));
    Clock::instance()->advance(1s);
    EXPECT_EQ(a->x(), 0);
    runPendingEvents();
    EXPECT_EQ(navigator->childItems(), QList<QQuickItem*>{a}) << "only the screen shown is left";

    navigator->removeAllScreens();
    EXPECT_EQ(navigator->activeScreen(), nullptr);
    EXPECT_FALSE(navigator->hasScreen("a"));
}

TEST_F(Navigator, AScreenWhoseOwnHandlerTakesTheScreensAwayGoesOnceTheHandlerHasRun)
{
    auto* component = qvariant_cast<QQmlComponent*>(scene.root()->property("leavingScreen"));
    navigator->addScreen("leaving", component);
    const QPointer<QQuickItem> screen = show("leaving");
    ASSERT_TRUE(screen);
    // The handler runs inside this call and removes the very screen it belongs to, so the screen
    // may only be hidden here, and is deleted once events run.
    QMetaObject::invokeMethod(screen, "tapped");
    EXPECT_EQ(navigator->activeScreen(), nullptr);
    EXPECT_FALSE(screen && screen->isVisible());
    runPendingEvents();
    EXPECT_FALSE(screen);
}
