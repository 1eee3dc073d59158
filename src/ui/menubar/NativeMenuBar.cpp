/*
 * Builds the desktop menus, shows them in a bar on the stage and runs their commands, whether
 * clicked or pressed as shortcuts. `create` starts it and `clear` takes the menus away; in
 * between, `_rootMenus` names the menus in order and `_onlyExit` narrows them. `shownMenus`
 * applies both, and the view's values, the shortcuts and `choose` all go through it, so a command
 * that is not shown cannot be run. While a menu is pulled down, an event filter on the window
 * closes it on a press elsewhere.
 */
#include "ui/menubar/NativeMenuBar.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/UserInterface.h"
#include "platform/runtime/Runtime.h"
#include "ui/kit/Stage.h"
#include "ui/kit/ViewItem.h"
#include "ui/screens/base/ShellRoot.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>
#include <utility>

namespace {

constexpr auto FILE_MENU = "file";
constexpr auto PRESENTATION_MENU = "presentation";

// Set by the constructor and not cleared by the destructor, so a second bar in the same process
// throws even after the first is gone.
bool made = false;

/// "native_menu_" followed by the command's name in lower snake case.
QString labelKey(const QString& name)
{
    // A name such as "closeIt" becomes "native_menu_close_it"; a name that began with a capital
    // would get two underscores in a row.
    QString key = "native_menu_";
    for (const QChar c : name) {
        if (c.isUpper())
            key += '_' + c.toLower();
        else
            key += c;
    }
    return key;
}

/// The item of that name among the items under `root`; a repeater's items have no object parent, so the
/// search follows the items' own tree.
const QQuickItem* descendantNamed(const QQuickItem* root, const QString& name)
{
    // Goes depth first: a child is compared, then its whole subtree, before its next sibling.
    for (const QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (const QQuickItem* found = descendantNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

QKeySequence NativeMenuBar::Command::shortcut() const
{
    if (keyEquivalent.isEmpty())
        return {};
    const QChar letter = keyEquivalent.front();
    // The case of the letter decides about Shift: "N" gives Key_A + 13 with Ctrl and Shift, "l"
    // gives Ctrl+L alone. The sum fits the letters A to Z and no other characters. On macOS, Qt
    // takes `Qt::CTRL` as the Command key.
    int keys = Qt::CTRL | (Qt::Key_A + (letter.toUpper().unicode() - 'A'));
    if (letter.isUpper())
        keys |= Qt::SHIFT;
    return QKeySequence(keys);
}

NativeMenuBar* NativeMenuBar::instance()
{
    static NativeMenuBar* bar = [] {
        auto* made = new NativeMenuBar(Token{});
        // It lives as long as the application.
        if (QCoreApplication* app = QCoreApplication::instance())
            made->setParent(app);
        return made;
    }();
    return bar;
}

NativeMenuBar::NativeMenuBar(Token)
{
    if (made)
        throw std::logic_error("Singleton");
    made = true;
}

NativeMenuBar::~NativeMenuBar()
{
    delete _bar;
}

void NativeMenuBar::create()
{
    if (!Environment::isDesktop())
        return;
    // Calling `create` again starts afresh: the old bar goes, and with it an open menu and the
    // presentation menu, which has to be added again.
    clear();
    _root = Environment::isMac() ? RootKind::Application : RootKind::Window;
    buildMenusOnce();
    relabel();
    _rootMenus = {FILE_MENU};
    // The key listener is added once and outlives `clear`. Without menus it finds no command to
    // run, so it need not be taken off.
    if (!_listening) {
        _listening = true;
        if (Runtime* runtime = Runtime::instance())
            runtime->keys().listen(KEY_PRIORITY, this, [this](KeyEvent& event) { onKey(event); });
    }
    showBar(true);
    changed();
}

void NativeMenuBar::clear()
{
    _rootMenus.clear();
    setOpenMenu(-1);
    // A window's menu goes with its menus; the application's menu stays, emptied.
    if (_root == RootKind::Window) {
        showBar(false);
        // Without a root, `addPresentationMenu` does nothing until `create` has run again.
        _root.reset();
    } else if (_root == RootKind::Application) {
        showBar(false);
    }
    changed();
}

void NativeMenuBar::addPresentationMenu()
{
    // The second check keeps the menu from being listed twice when it is added again.
    if (!_root || _rootMenus.contains(PRESENTATION_MENU))
        return;
    buildMenusOnce();
    _rootMenus.append(PRESENTATION_MENU);
    changed();
}

void NativeMenuBar::removePresentationMenu()
{
    if (!_root || !_rootMenus.removeOne(PRESENTATION_MENU))
        return;
    // `_openMenu` is a position in the list. With File at 0 and the presentation menu at 1, an
    // open 1 now points past the end and is closed, while an open File menu stays open.
    if (_openMenu >= int(_rootMenus.size()))
        setOpenMenu(-1);
    changed();
}

void NativeMenuBar::setOnlyExit(bool onlyExit)
{
    if (_onlyExit == onlyExit)
        return;
    _onlyExit = onlyExit;
    // The list is about to gain or lose menus and commands, so the open position may no longer
    // mean the same menu.
    setOpenMenu(-1);
    changed();
}

bool NativeMenuBar::hasPresentationMenu() const
{
    return _rootMenus.contains(PRESENTATION_MENU);
}

void NativeMenuBar::buildMenusOnce()
{
    // The menus are built once a run; their labels are read again at every login (see `relabel`).
    if (!_fileMenu) {
        const auto command = [](const QString& name, const QString& key) {
            return Command{name, Resource::string(labelKey(name)), key};
        };
        _fileMenu =
            Menu{FILE_MENU,
                 Resource::string(labelKey(FILE_MENU)),
                 {command(CMD_EDITOR, "N"), Command{}, command(CMD_UPDATE, "U"), command(CMD_RESET, "R"),
                  Command{}, command(CMD_LOGOUT, "l"), command(CMD_EXIT, Environment::isMac() ? "Q" : "X")}};
    }
    if (!_presentationMenu) {
        _presentationMenu = Menu{
            PRESENTATION_MENU,
            Resource::string(labelKey(PRESENTATION_MENU)),
            {Command{
                 CMD_TOGGLE_PRESENTATION_MENU, Resource::string(labelKey(CMD_TOGGLE_PRESENTATION_MENU)), {}},
             Command{CMD_CLOSE_PRESENTATION, Resource::string(labelKey(CMD_CLOSE_PRESENTATION)), {}}}};
    }
}

void NativeMenuBar::relabel()
{
    // A change of language resets the app and signs in again: the texts are then those of the new one.
    for (std::optional<Menu>* menu : {&_fileMenu, &_presentationMenu}) {
        if (!*menu)
            continue;
        (*menu)->title = Resource::string(labelKey((*menu)->name));
        for (Command& command : (*menu)->commands) {
            if (!command.isSeparator())
                command.label = Resource::string(labelKey(command.name));
        }
    }
}

QList<NativeMenuBar::Menu> NativeMenuBar::shownMenus() const
{
    QList<Menu> menus;
    if (!_root)
        return menus;
    for (const QString& name : _rootMenus) {
        const std::optional<Menu>& menu = name == FILE_MENU ? _fileMenu : _presentationMenu;
        if (!menu)
            continue;
        if (!_onlyExit) {
            menus.append(*menu);
            continue;
        }
        // Under the PIN lock: the File menu with exit alone.
        if (name != FILE_MENU)
            continue;
        // A copy is cut down, so the full menu is there again when the lock ends. Of the File
        // menu's seven entries one is left; the separators go too, as their name is not that of
        // exit.
        Menu locked = *menu;
        locked.commands.removeIf([](const Command& command) { return command.name != CMD_EXIT; });
        menus.append(locked);
    }
    return menus;
}

bool NativeMenuBar::isShown(const QString& name) const
{
    for (const Menu& menu : shownMenus()) {
        for (const Command& command : menu.commands) {
            if (!command.isSeparator() && command.name == name)
                return true;
        }
    }
    return false;
}

void NativeMenuBar::choose(const QString& name)
{
    setOpenMenu(-1);
    // The view or a key hands in just a name, so it is checked against what is shown at this
    // moment.
    if (!isShown(name))
        return;
    if (name == CMD_EDITOR) {
        if (ShellRoot* root = ShellRoot::instance())
            root->delegateContent(Content::createAction(CMD_EDITOR));
    } else if (name == CMD_UPDATE || name == CMD_RESET || name == CMD_LOGOUT) {
        // What the action answers does not matter here: it shows its own questions.
        UserInterface::instance().runAction(name);
    } else if (name == CMD_EXIT) {
        // Listeners hear of exit before the application is told to quit, whereas the other
        // commands are announced after their action was started. The return below keeps exit from
        // being announced twice.
        emit cmd(name);
        if (Runtime* runtime = Runtime::instance())
            runtime->lifecycle().exit(0);
        else
            QCoreApplication::exit(0);
        return;
    }
    // The two presentation commands have no branch above: announcing them is all that happens
    // here, and the listeners do the work.
    emit cmd(name);
}

void NativeMenuBar::onKey(KeyEvent& event)
{
    if (event.isHandled() || event.isRepeat() || !_root)
        return;
    // A pulled-down menu takes Escape before the dialogs and viewers behind it see the key.
    if (_openMenu >= 0 && event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        event.markHandled();
        event.stop();
        setOpenMenu(-1);
        return;
    }
    // The modifiers must match exactly: Ctrl+L chooses logout, Ctrl+Shift+L does not.
    const QKeySequence pressed(QKeyCombination(event.modifiers(), Qt::Key(event.key())));
    for (const Menu& menu : shownMenus()) {
        for (const Command& command : menu.commands) {
            if (!command.isSeparator() && !command.shortcut().isEmpty() && command.shortcut() == pressed) {
                event.markHandled();
                event.stop();
                // `command` lies in the copy that `shownMenus` returned, so its name stays valid
                // even if the action changes the menus.
                choose(command.name);
                return;
            }
        }
    }
}

QVariantList NativeMenuBar::menuValues() const
{
    QVariantList menus;
    for (const Menu& menu : shownMenus()) {
        QVariantList items;
        for (const Command& command : menu.commands) {
            items.append(QVariantMap{{"name", command.name},
                                     {"label", command.label},
                                     {"shortcut", command.shortcut().toString(QKeySequence::NativeText)},
                                     {"separator", command.isSeparator()}});
        }
        menus.append(QVariantMap{{"title", menu.title}, {"items", items}});
    }
    return menus;
}

void NativeMenuBar::setOpenMenu(int index)
{
    if (_openMenu == index)
        return;
    _openMenu = index;
    // A press that closed the menu keeps the watch until its release has gone by.
    if (_openMenu >= 0 || !_swallowRelease)
        watchPresses(_openMenu >= 0);
    emit openMenuChanged();
}

void NativeMenuBar::watchPresses(bool watch)
{
    // Not watching, having no bar and a bar outside a window all come out as null, which takes the
    // filter off. One window at most is watched.
    QQuickWindow* window = watch && _bar ? _bar->window() : nullptr;
    if (window == _watchedWindow)
        return;
    if (_watchedWindow)
        _watchedWindow->removeEventFilter(this);
    _watchedWindow = window;
    if (_watchedWindow)
        _watchedWindow->installEventFilter(this);
}

bool NativeMenuBar::isOnMenus(QPointF scenePoint) const
{
    if (!_bar)
        return false;
    // The titles answer their own clicks: one closes its menu, another opens the next one.
    if (_bar->mapRectToScene(QRectF(0, 0, _bar->width(), _bar->height())).contains(scenePoint))
        return true;
    // These object names are an agreement with the QML view: for menu 1 it must hold an item
    // "menu-1" with an item "entries" below it. If they are renamed there, a press on an entry
    // counts as outside and closes the menu.
    const QQuickItem* title = descendantNamed(_bar, "menu-" + QString::number(_openMenu));
    const QQuickItem* entries = title ? descendantNamed(title, "entries") : nullptr;
    return entries && entries->isVisible()
           && entries->mapRectToScene(QRectF(0, 0, entries->width(), entries->height())).contains(scenePoint);
}

bool NativeMenuBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _watchedWindow)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: {
        const auto* press = static_cast<QPointerEvent*>(event);
        if (press->points().isEmpty() || isOnMenus(press->points().first().scenePosition()))
            return false;
        // Must be set before the menu closes: `setOpenMenu` would otherwise remove the filter at
        // once, and the release would reach the item behind without its press.
        _swallowRelease = true;
        setOpenMenu(-1);
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The flag is cleared as it is read, so one release is held back for a press that was;
        // others pass through.
        if (!std::exchange(_swallowRelease, false))
            return false;
        // A menu may have been opened again since the press, and then the watch has to go on.
        if (_openMenu < 0)
            watchPresses(false);
        return true;
    default:
        return false;
    }
}

void NativeMenuBar::toggleMenu(int index)
{
    setOpenMenu(_openMenu == index ? -1 : index);
}

void NativeMenuBar::hoverMenu(int index)
{
    // Moving over the titles switches between menus once one is open, but does not open the first.
    if (_openMenu >= 0)
        setOpenMenu(index);
}

qreal NativeMenuBar::titlePaddingX() const
{
    return dip(48);
}

qreal NativeMenuBar::titlePaddingY() const
{
    return dip(20);
}

qreal NativeMenuBar::entryInset() const
{
    return dip(24);
}

qreal NativeMenuBar::entryGap() const
{
    return dip(80);
}

qreal NativeMenuBar::entryPaddingY() const
{
    return dip(24);
}

qreal NativeMenuBar::separatorHeight() const
{
    return dip(18);
}

QColor NativeMenuBar::barColor() const
{
    return Qt::white;
}

QColor NativeMenuBar::lineColor() const
{
    return QColor::fromRgb(Resource::color("sub_header_background"));
}

QColor NativeMenuBar::highlightColor() const
{
    // A light wash of the edition's colour, under dark text.
    QColor colour = QColor::fromRgb(Resource::color("header_background"));
    colour.setAlphaF(0.2);
    return colour;
}

void NativeMenuBar::showBar(bool show)
{
    Stage* stage = Stage::current();
    if (!show) {
        // The stage lets go of the bar before it is deleted and takes the whole window again. A
        // bar that someone else has set there is left alone.
        if (stage && stage->menuBar() == _bar)
            stage->setMenuBar(nullptr);
        delete _bar;
        return;
    }
    // Without a stage in a window no bar appears, but the shortcuts work all the same, as they
    // need just the list of menus.
    if (_bar || !stage || !stage->window())
        return;
    QQmlEngine* engine = qmlEngine(stage);
    if (!engine)
        return;
    QQmlComponent component(engine, ViewItem::moduleFile("Kestrova.MenuBar", "NativeMenuBarView.qml"));
    QObject* object = component.createWithInitialProperties({{"control", QVariant::fromValue(this)}});
    _bar = qobject_cast<QQuickItem*>(object);
    if (!_bar) {
        qWarning().noquote() << component.errorString();
        delete object;
        return;
    }
    // The bar is deleted by this class, so the QML garbage collector must leave it alone. It has
    // no place in the scene until the stage puts it into its window.
    QQmlEngine::setObjectOwnership(_bar, QQmlEngine::CppOwnership);
    stage->setMenuBar(_bar);
}

void NativeMenuBar::changed()
{
    emit menusChanged();
}
