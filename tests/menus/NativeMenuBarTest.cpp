/*
 * Drives the native menu bar on a signed-in stage and compares what it offers, shows and reports.
 * A small helper creates the bar after the login and clears it before the stage goes, because the
 * bar is one shared instance that the tests use in turn. The tests read the menus as data, press
 * titles, entries and shortcut keys in the scene, and follow the outcome through the command
 * signal and the recorders for the user interface and the root.
 */
#include "ui/menubar/NativeMenuBar.h"

#include "SignedInStage.h"
#include "core/Resource.h"
#include "core/User.h"
#include "support/Test.h"
#include "ui/kit/Stage.h"

#include <QMouseEvent>
#include <QSignalSpy>

namespace {

// Flattens a menu into comparable texts: a separator becomes "-", a command its name, a space and
// its shortcut, as in "logout Ctrl+L". The order of the commands is kept, so comparing the list
// checks the order too.
QStringList entriesOf(const NativeMenuBar::Menu& menu)
{
    QStringList names;
    for (const auto& command : menu.commands)
        names.append(command.isSeparator() ? "-" : command.name + " " + command.shortcut().toString());
    return names;
}

/// Counts the presses that reach it.
class PressCounter : public QQuickItem
{
public:
    // A Qt Quick item gets no mouse presses until it names the buttons it accepts; without this
    // the count would stay 0 whatever the menu did.
    PressCounter() { setAcceptedMouseButtons(Qt::LeftButton); }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        // Accepting the press ends its way here, so it does not go on to items beneath.
        event->accept();
    }
};

// Members are built in the order of their declaration, so the sign-in is complete before the bar
// is fetched and created.
struct MenuBar
{
    explicit MenuBar(const QString& device = "desktop")
        : stage(device)
    {
        bar->create();
        stage.settle();
    }
    // The body of a destructor runs before the members go, so the bar is cleared while the app's
    // stage still exists. A test may have cleared it already; clearing twice has to stay harmless.
    ~MenuBar() { bar->clear(); }

    // Pulls the menu down by a click on its title, then clicks the entry. A failed ASSERT leaves
    // only this method and the test goes on, so callers also check which commands were reported.
    void choose(const QString& menu, const QString& entry)
    {
        QQuickItem* title = itemNamed(bar->barItem(), menu);
        ASSERT_TRUE(title);
        stage.app.scene().click(title);
        stage.settle();
        QQuickItem* choice = itemNamed(bar->barItem(), entry);
        ASSERT_TRUE(choice);
        // itemNamed() finds hidden items too, so finding the entry does not yet show that the menu
        // is down.
        EXPECT_TRUE(choice->isVisible());
        stage.app.scene().click(choice);
        stage.settle();
    }

    SignedInStage stage;
    NativeMenuBar* bar = NativeMenuBar::instance();
};

} // namespace

TEST(NativeMenuBar, StandsAtTheTopOfTheWindowWithTheFileMenuAndItsKeys)
{
    MenuBar menus;
    const QList<NativeMenuBar::Menu> shown = menus.bar->shownMenus();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, Resource::string("native_menu_file"));
    EXPECT_EQ(entriesOf(shown[0]),
              QStringList({"editor Ctrl+Shift+N", "-", "update Ctrl+Shift+U", "reset Ctrl+Shift+R", "-",
                           "logout Ctrl+L", "exit Ctrl+Shift+X"}));
    // The label's key is built from the command's name: "logout" is looked up as
    // "native_menu_logout". A renamed command therefore needs a renamed text.
    for (const auto& command : shown[0].commands) {
        if (!command.isSeparator()) {
            EXPECT_EQ(command.label, Resource::string("native_menu_" + command.name));
        }
    }
    // The bar takes the top of the window, the stage the rest.
    QQuickItem* item = menus.bar->barItem();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isVisible());
    EXPECT_GT(item->height(), 0);
    const Stage* stage = Stage::current();
    EXPECT_EQ(stage->y(), item->height());
    // Bar and stage together fill the window without a gap or an overlap: the stage begins at the
    // bar's height and is shorter by the same amount.
    EXPECT_EQ(stage->height(), menus.stage.app.scene().window().height() - item->height());

    menus.bar->clear();
    // The stage gets its room back with the layout, so its place and height are read only after
    // settling.
    menus.stage.settle();
    EXPECT_FALSE(menus.bar->barItem());
    EXPECT_EQ(stage->y(), 0);
    EXPECT_EQ(stage->height(), menus.stage.app.scene().window().height());
}

TEST(NativeMenuBar, EveryChoiceRunsItsCommandThenTellsOfIt)
{
    MenuBar menus;
    QSignalSpy commands(menus.bar, &NativeMenuBar::cmd);
    menus.choose("menu-0", "entry-logout");
    menus.stage.app.scene().key(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    menus.stage.app.scene().key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    // Without Shift "N" is not the editor's key.
    menus.stage.app.scene().key(Qt::Key_N, Qt::ControlModifier);
    // Four choices were made, one click and three key presses, but Ctrl+N without Shift must not
    // count.
    ASSERT_EQ(commands.size(), 3);
    EXPECT_EQ(commands[0][0].toString(), "logout");
    EXPECT_EQ(commands[1][0].toString(), "update");
    EXPECT_EQ(commands[2][0].toString(), "editor");
    // The actions ask their own questions; the editor opens in the main area.
    EXPECT_EQ(menus.stage.userInterface.calls.filter("action "),
              QStringList({"action logout", "action update"}));
    ASSERT_EQ(menus.stage.root.delegations.size(), 1);
    EXPECT_EQ(menus.stage.root.delegations[0].content->actionName(), "editor");
    EXPECT_FALSE(menus.stage.root.delegations[0].how.useCallout);

    // Exit comes last, and the spy has to listen before the key is pressed. The signal is expected
    // at once, with no settling in between.
    QSignalSpy exiting(&menus.stage.app.runtime().lifecycle(), &AppLifecycle::exiting);
    menus.stage.app.scene().key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(exiting.size(), 1);
    EXPECT_EQ(commands.last()[0].toString(), "exit");
}

TEST(NativeMenuBar, SpeaksTheLanguageOfTheLatestLogin)
{
    MenuBar menus;
    menus.bar->addPresentationMenu();
    // This list is the test's own copy, so the English labels can still be compared after the bar
    // is cleared and built in German.
    const QList<NativeMenuBar::Menu> english = menus.bar->shownMenus();
    ASSERT_EQ(english[0].title, "File");
    // A change of language resets the app; the next login builds the bar again.
    menus.bar->clear();
    // The language has to be set before create(), which is when the bar is expected to take up the
    // new texts.
    User::activeUser()->language = "de";
    menus.bar->create();
    menus.bar->addPresentationMenu();
    menus.stage.settle();
    const QList<NativeMenuBar::Menu> german = menus.bar->shownMenus();
    ASSERT_EQ(german.size(), 2);
    EXPECT_EQ(german[0].title, "Datei");
    EXPECT_EQ(german[1].title, Resource::string("native_menu_presentation", QString("de")));
    for (int menu = 0; menu < 2; ++menu) {
        ASSERT_EQ(german[menu].commands.size(), english[menu].commands.size());
        for (int i = 0; i < german[menu].commands.size(); ++i) {
            const NativeMenuBar::Command& command = german[menu].commands[i];
            if (!command.isSeparator()) {
                // Label by label, the German must differ from the English. An entry whose word is
                // the same in both languages would fail here and need an exception.
                EXPECT_NE(command.label, english[menu].commands[i].label) << command.name.toStdString();
                // A raw key would differ from the English label as well, so the check above alone
                // would let it through.
                EXPECT_FALSE(command.label.startsWith("native_menu_")) << command.name.toStdString();
            }
        }
    }
    // The bar's view shows them too.
    EXPECT_EQ(itemNamed(menus.bar->barItem(), "menu-0")->property("text").toString(), "Datei");
}

TEST(NativeMenuBar, APulledDownMenuGoesUpOnEscapeOrAClickOutsideThatReachesNothingElse)
{
    MenuBar menus;
    QuickScene& scene = menus.stage.app.scene();
    // The counter has to lie outside the pulled-down menu, or the clicks below would hit an entry
    // instead.
    auto* beneath = menus.stage.place(new PressCounter, QRectF(400, 300, 200, 200));
    // A viewer's keys come after the bar's.
    QObject viewer;
    int escapes = 0;
    menus.stage.app.runtime().keys().listen(80, &viewer, [&escapes](KeyEvent& event) {
        if (event.key() == Qt::Key_Escape)
            ++escapes;
    });
    QQuickItem* title = itemNamed(menus.bar->barItem(), "menu-0");
    ASSERT_TRUE(title);

    scene.click(title);
    // openMenu() gives the index of the menu that is down, 0 for the first, and -1 when none is.
    ASSERT_EQ(menus.bar->openMenu(), 0);
    scene.key(Qt::Key_Escape);
    EXPECT_EQ(menus.bar->openMenu(), -1);
    EXPECT_EQ(escapes, 0) << "The menu took the key";
    scene.key(Qt::Key_Escape);
    EXPECT_EQ(escapes, 1) << "Without a menu down the key goes on";

    scene.click(title);
    ASSERT_EQ(menus.bar->openMenu(), 0);
    scene.click(beneath);
    menus.stage.settle();
    EXPECT_EQ(menus.bar->openMenu(), -1);
    EXPECT_EQ(beneath->presses, 0) << "The click only closed the menu";
    // The entries are hidden, not removed: itemNamed() would fail the test if the item were gone.
    EXPECT_FALSE(itemNamed(title, "entries")->isVisible());
    scene.click(beneath);
    EXPECT_EQ(beneath->presses, 1);

    // A click on an entry or on the title is the menu's own.
    QSignalSpy commands(menus.bar, &NativeMenuBar::cmd);
    // Were a click on an entry taken for one outside, the menu would close and no command would be
    // told.
    menus.choose("menu-0", "entry-update");
    EXPECT_EQ(commands.size(), 1);
    // The first click opens and the second closes, ending at -1. If the second were also taken for
    // a click outside, it would close the menu and then open it again, ending at 0.
    scene.click(title);
    scene.click(title);
    EXPECT_EQ(menus.bar->openMenu(), -1);
    EXPECT_EQ(beneath->presses, 1);
}

TEST(NativeMenuBar, KeepsOnePresentationMenuWhileAViewerIsOpen)
{
    MenuBar menus;
    menus.bar->addPresentationMenu();
    menus.bar->addPresentationMenu();
    // Adding twice still gives two menus, File and the presentation, not three. One removal below
    // is then enough.
    ASSERT_EQ(menus.bar->shownMenus().size(), 2);
    EXPECT_EQ(menus.bar->shownMenus()[1].title, Resource::string("native_menu_presentation"));
    QSignalSpy commands(menus.bar, &NativeMenuBar::cmd);
    menus.choose("menu-1", "entry-closePresentation");
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toString(), "closePresentation");
    menus.bar->removePresentationMenu();
    EXPECT_EQ(menus.bar->shownMenus().size(), 1);
}

TEST(NativeMenuBar, OffersOnlyExitWhileThePinIsAsked)
{
    MenuBar menus;
    menus.bar->addPresentationMenu();
    menus.bar->setOnlyExit(true);
    const QList<NativeMenuBar::Menu> shown = menus.bar->shownMenus();
    // The presentation menu goes as well, and the File menu shrinks to its one entry without
    // separators left over.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(entriesOf(shown[0]), QStringList({"exit Ctrl+Shift+X"}));
    QSignalSpy commands(menus.bar, &NativeMenuBar::cmd);
    menus.stage.app.scene().key(Qt::Key_L, Qt::ControlModifier);
    // Both ways to a command are tried, the shortcut and the direct call, since hiding an entry
    // alone would stop neither.
    menus.bar->choose("logout");
    EXPECT_EQ(commands.size(), 0);
    EXPECT_TRUE(menus.stage.userInterface.calls.filter("action ").isEmpty());
    menus.bar->setOnlyExit(false);
    // The presentation menu was only held back: it returns without being added again.
    EXPECT_EQ(menus.bar->shownMenus().size(), 2);
}

TEST(NativeMenuBar, ShowsNothingOnATablet)
{
    MenuBar menus("android-tablet");
    // The helper has already called create(), which must leave no trace on a tablet; adding the
    // presentation menu must do the same.
    EXPECT_FALSE(menus.bar->hasRootMenu());
    EXPECT_TRUE(menus.bar->shownMenus().isEmpty());
    EXPECT_FALSE(menus.bar->barItem());
    menus.bar->addPresentationMenu();
    EXPECT_FALSE(menus.bar->hasPresentationMenu());
}
