/*
 * Checks how a navigator records the screens it leaves and returns to them. The fixture registers
 * three screens by id and drives them with showScreen and a Back button whose enabled state is
 * bound to the history. The history holds the screens left behind, oldest first, not the active
 * one.
 */
#include "ui/common/HistoryScreenNavigator.h"

#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleTheme.h"

namespace {

const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Common

Stage {
    HistoryScreenNavigator { id: navigator; objectName: "navigator"; y: 60; width: 400; height: 300 }
    Button {
        objectName: "back"
        text: "Back"
        enabled: navigator.isHistoryAvailable
        onClicked: navigator.historyBack()
    }
}
)";

class HistoryNavigator : public testing::Test
{
protected:
    HistoryNavigator()
    {
        SampleTheme::fill();
        // Frozen before the scene exists, so slides move on only when a test advances the clock.
        Clock::instance()->freeze();
        scene.load(SCENE);
        navigator = scene.find<HistoryScreenNavigator>("navigator");
        back = scene.find("back");
        for (const QString id : {"A", "B", "C"})
            navigator->addScreen(id, [] { return new QQuickItem; });
    }

    /// Shows `id`, its slide included.
    void show(const QString& id)
    {
        // A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_TRUE(navigator->showScreen(id));
        Clock::instance()->advance(1s);
    }

    /// Back by a click on the Back button; the id shown then.
    QString clickBack()
    {
        scene.click(back);
        Clock::instance()->advance(1s);
        return navigator->activeScreenId();
    }

    QuickScene scene;
    HistoryScreenNavigator* navigator = nullptr;
    QQuickItem* back = nullptr;
};

} // namespace

TEST_F(HistoryNavigator, GoesBackThroughTheScreensItShowedOneByOne)
{
    show("A");
    EXPECT_TRUE(navigator->screenHistory().isEmpty());
    show("B");
    show("C");
    EXPECT_EQ(navigator->screenHistory(), (QStringList{"A", "B"}));

    EXPECT_EQ(clickBack(), "B");
    EXPECT_EQ(clickBack(), "A");
    EXPECT_TRUE(navigator->screenHistory().isEmpty());
    EXPECT_FALSE(navigator->isHistoryAvailable());
    EXPECT_FALSE(back->isEnabled());
    // With nothing recorded, going back returns null and leaves the active screen in place.
    EXPECT_EQ(navigator->historyBack(), nullptr);
    EXPECT_EQ(navigator->activeScreenId(), "A");
}

TEST_F(HistoryNavigator, RecordsAScreenShownAgainAndSkipsWhatItIsToldToSkip)
{
    show("A");
    show("A");
    // Showing the active screen again records it, so going back leads from A to A and empties the
    // history.
    EXPECT_EQ(navigator->screenHistory(), QStringList{"A"});
    EXPECT_EQ(clickBack(), "A");

    // Replacing the screen shown leaves no trace of it.
    show("B");
    // Leaving A for B recorded A. The flag keeps B from being recorded when C replaces it, and it
    // resets itself after that one change.
    navigator->setSkipNextHistoryEntry(true);
    show("C");
    EXPECT_FALSE(navigator->skipNextHistoryEntry());
    EXPECT_EQ(navigator->screenHistory(), QStringList{"A"});

    // Without an active screen there is nothing to record; an unknown id records nothing either.
    navigator->removeAllScreens();
    navigator->addScreen("A", [] { return new QQuickItem; });
    EXPECT_EQ(navigator->showScreen("unknown"), nullptr);
    show("A");
    // This is still the entry made when B replaced A: removing the screens keeps the history.
    EXPECT_EQ(navigator->screenHistory(), QStringList{"A"});
}
