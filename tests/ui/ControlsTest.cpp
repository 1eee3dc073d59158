/*
 * Tests the basic controls on a scene: how they get their look, how they answer mouse and
 * keyboard, and how pop-ups hold the focus and stack. Looks come from a shared registry that
 * SampleTheme fills before a form is loaded, since a control takes its look when it reaches the
 * stage. Pop-ups go through the stage's manager, which also places them. The last test needs no
 * scene and checks which picture a look gives for each state.
 */
#include "platform/Clock.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/SampleTheme.h"
#include "ui/kit/PopUpManager.h"
#include "ui/kit/Stage.h"
#include "ui/kit/StyleRegistry.h"
#include "ui/kit/Styled.h"

#include <QQmlComponent>
#include <QSignalSpy>

namespace {

// Reads the look by property name, so it works for every kind of control. A control without such a
// property gives a default Look, not an error.
Look lookOf(QQuickItem* control)
{
    return qvariant_cast<Look>(control->property("look"));
}

const QByteArray FORM = R"(
import QtQuick
import Kestrova.Kit

Stage {
    Column {
        x: 20; y: 20; spacing: 12
        Button { objectName: "plain"; text: "Plain" }
        Button { objectName: "primary"; text: "Save"; styleName: "primary" }
        Check { objectName: "check"; text: "Keep me signed in" }
        InputField { objectName: "name"; placeholderText: "Name"; width: 240 }
        Button { objectName: "unstyled"; text: "Odd"; styleName: "noSuchStyle" }
    }
}
)";

} // namespace

TEST(Controls, TakeTheirLookByKindAndStyleNameOnceTheyReachTheStage)
{
    SampleTheme::fill();
    QuickScene scene;
    scene.load(FORM);

    EXPECT_EQ(lookOf(scene.find("plain")).background, SampleTheme::PAPER);
    EXPECT_EQ(lookOf(scene.find("primary")).background, SampleTheme::ACCENT);
    // A style name without a look of its own falls back to the kind's look.
    EXPECT_EQ(lookOf(scene.find("unstyled")).background, SampleTheme::PAPER);
    EXPECT_EQ(lookOf(scene.find("check")).accent, SampleTheme::ACCENT);

    // A new theme styles the controls that reach the stage from now on, and leaves the others alone.
    Look red;
    red.background = Qt::red;
    // The empty style name addresses the look of the kind itself, the one a button without a
    // styleName takes.
    StyleRegistry::instance().setLook(StyleRegistry::BUTTON, {}, red);
    EXPECT_EQ(lookOf(scene.find("plain")).background, SampleTheme::PAPER);

    QQmlComponent component(&scene.engine());
    component.setData("import Kestrova.Kit\nButton { text: \"Late\" }", QUrl("qrc:/late.qml"));
    // Created without a parent item, the button is on no stage and must still be unstyled.
    // setParentItem() sets only the visual parent, so the unique_ptr goes on owning it and deletes
    // it before the scene goes.
    std::unique_ptr<QQuickItem> late(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(late);
    EXPECT_FALSE(qobject_cast<Styled*>(qmlAttachedPropertiesObject<Styled>(late.get()))->isStyled());
    late->setParentItem(scene.root());
    // No events are served in between: the look has to be there as soon as the parent is set.
    EXPECT_EQ(lookOf(late.get()).background, Qt::red);
}

TEST(Controls, AButtonAnswersAClickAndTheKeyboard)
{
    SampleTheme::fill();
    QuickScene scene;
    scene.load(FORM);
    QQuickItem* button = scene.find("primary");
    QSignalSpy clicked(button, SIGNAL(clicked()));

    scene.click(button);
    EXPECT_EQ(clicked.count(), 1);
    // A click just outside does nothing.
    scene.click(QuickScene::pointIn(button, QPointF(button->width() + 4, button->height() / 2)));
    EXPECT_EQ(clicked.count(), 1);

    // A key press goes to the item with the active focus, so without this the space would not
    // reach the button.
    button->forceActiveFocus(Qt::TabFocusReason);
    scene.key(Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
}

TEST(Controls, TabMovesTheFocusInOrderAndAModalPopUpKeepsIt)
{
    SampleTheme::fill();
    QuickScene scene;
    auto* stage = qobject_cast<Stage*>(scene.load(FORM));
    ASSERT_TRUE(stage);
    QQuickItem* plain = scene.find("plain");
    QQuickItem* check = scene.find("check");
    QQuickItem* name = scene.find("name");

    // From here Tab follows the order of the form: plain, primary, check, name. The space in
    // between toggles the box and must not move the focus.
    plain->forceActiveFocus(Qt::TabFocusReason);
    scene.key(Qt::Key_Tab);
    EXPECT_TRUE(scene.find("primary")->hasActiveFocus());
    scene.key(Qt::Key_Tab);
    EXPECT_TRUE(check->hasActiveFocus());
    scene.key(Qt::Key_Space);
    EXPECT_TRUE(check->property("checked").toBool());
    scene.key(Qt::Key_Tab);
    EXPECT_TRUE(name->hasActiveFocus());
    scene.type("Ada");
    EXPECT_EQ(name->property("text"), "Ada");

    QQmlComponent component(&scene.engine());
    component.setData(R"(
import QtQuick
import Kestrova.Kit
Column {
    Button { objectName: "yes"; text: "Yes" }
    Button { objectName: "no"; text: "No" }
})",
                      QUrl("qrc:/dialog.qml"));
    auto* dialog = qobject_cast<QQuickItem*>(component.create());
    ASSERT_TRUE(dialog);
    // Added with the defaults, which make it modal and centred; the position is rounded to whole
    // pixels.
    stage->popUps()->addPopUp(dialog);
    QQuickItem* yes = dialog->findChild<QQuickItem*>("yes");
    QQuickItem* no = dialog->findChild<QQuickItem*>("no");
    // Centred on the stage.
    EXPECT_EQ(dialog->x(), std::round((stage->width() - dialog->width()) / 2));

    yes->forceActiveFocus(Qt::TabFocusReason);
    scene.key(Qt::Key_Tab);
    EXPECT_TRUE(no->hasActiveFocus());
    // With two buttons the focus has to go round: Tab from the last leads to the first, and
    // Backtab from the first to the last.
    scene.key(Qt::Key_Tab);
    EXPECT_TRUE(yes->hasActiveFocus()) << "the focus left the modal pop-up";
    scene.key(Qt::Key_Backtab);
    EXPECT_TRUE(no->hasActiveFocus());

    // The overlay keeps clicks from what lies beneath.
    QSignalSpy beneath(plain, SIGNAL(clicked()));
    scene.click(plain);
    EXPECT_EQ(beneath.count(), 0);

    // The field name had the focus before the dialog took it, so it has to get it back. The click
    // after that shows that the overlay has gone too.
    stage->popUps()->removePopUp(dialog, true);
    EXPECT_TRUE(name->hasActiveFocus()) << "the focus did not come back";
    scene.click(plain);
    EXPECT_EQ(beneath.count(), 1);
}

TEST(Controls, PopUpsStackInTheOrderTheyCame)
{
    QuickScene scene;
    auto* stage = qobject_cast<Stage*>(scene.load("import Kestrova.Kit\nStage {}"));
    ASSERT_TRUE(stage);
    PopUpManager& popUps = *stage->popUps();
    auto* first = new QQuickItem;
    first->setSize({100, 100});
    auto* second = new QQuickItem;
    second->setPosition({10, 10});
    popUps.addPopUp(first, PopUpManager::Modality::Modal);
    popUps.addPopUp(second, PopUpManager::Modality::Modeless, PopUpManager::Placement::AsPlaced);

    // The list runs from the newest to the oldest, while a higher z puts the newer one on top.
    EXPECT_EQ(popUps.popUps(), (QList<QQuickItem*>{second, first}));
    EXPECT_GT(second->z(), first->z());
    // The modal one still counts as top level, although a modeless one lies above it.
    EXPECT_TRUE(popUps.isTopLevelPopUp(first));
    EXPECT_EQ(second->position(), QPointF(10, 10));

    // A centred pop-up stays centred when the stage changes its size.
    scene.window().resize(400, 300);
    // The new size reaches the stage through events. After them the pop-up of 100 by 100 stands at
    // (400 - 100) / 2 = 150 and (300 - 100) / 2 = 100.
    runPendingEvents();
    EXPECT_EQ(first->position(), QPointF(150, 100));

    // A pop-up deleted behind the manager's back has to drop out of its list, or the count would
    // stay at 2.
    delete first;
    EXPECT_EQ(popUps.count(), 1);
    // Removed without the second argument, the item stays alive and has no parent item, so the
    // test deletes it itself.
    popUps.removePopUp(second);
    EXPECT_EQ(popUps.count(), 0);
    EXPECT_EQ(second->parentItem(), nullptr);
    delete second;
}

TEST(Look, PicksTheStatesPictureAndFallsBackToThePlainOneWhereItHasNone)
{
    // Icons have a picture for checked and down together, skins have none, so a skin in that state
    // falls back to the checked one. The plain look has a single picture, which has to serve every
    // state.
    Look full;
    full.icon = "up";
    full.iconDown = "down";
    full.iconChecked = "checked";
    full.iconCheckedDown = "checked-down";
    full.iconDisabled = "disabled";
    full.skin = "up";
    full.skinDown = "down";
    full.skinChecked = "checked";
    full.skinDisabled = "disabled";
    Look plain;
    plain.icon = plain.skin = "up";
    struct Case
    {
        bool enabled, checked, down;
        const char *icon, *skin;
    };
    // For icons disabled wins over both other states. For skins checked wins over disabled, as the
    // last row shows.
    const Case cases[] = {
        {true, false, false, "up", "up"},
        {true, false, true, "down", "down"},
        {true, true, false, "checked", "checked"},
        {true, true, true, "checked-down", "checked"},
        {false, false, true, "disabled", "disabled"},
        // A checked control keeps its checked skin while disabled.
        {false, true, false, "disabled", "checked"},
    };
    for (const Case& c : cases) {
        // The cases have no names, so the three flags are added to a failure to tell which row it
        // came from.
        SCOPED_TRACE(testing::Message() << c.enabled << c.checked << c.down);
        EXPECT_EQ(full.iconFor(c.enabled, c.checked, c.down), c.icon);
        EXPECT_EQ(full.skinFor(c.enabled, c.checked, c.down), c.skin);
        EXPECT_EQ(plain.iconFor(c.enabled, c.checked, c.down), "up");
        EXPECT_EQ(plain.skinFor(c.enabled, c.checked, c.down), "up");
    }
}
