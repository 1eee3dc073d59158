#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <optional>

class KeyEvent;
class QQuickItem;
class QQuickWindow;

/// The desktop's menu bar: a File menu with the editor, update, reset, logout and exit and, while a
/// full-screen viewer is open, a Presentation menu that toggles the viewer's menu or closes it. It runs
/// the File commands itself and then announces every chosen command with `cmd`. Where windows carry their
/// own menus (Windows, and this desktop) the bar stands across the top of the app's window; on a Mac the
/// menus are the application menu's. Key equivalents take Control (Command on a Mac), and Shift for an
/// upper-case letter. A menu that is pulled down goes up again on Escape or on a click anywhere outside
/// the bar and the menu; that click does nothing else. Phones and tablets show none.
class NativeMenuBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use NativeMenuBar::instance")
    /// The menus shown, each {title, items: [{name, label, shortcut, separator}]}.
    Q_PROPERTY(QVariantList menus READ menuValues NOTIFY menusChanged)
    /// The index of the menu that is pulled down; -1 for none.
    Q_PROPERTY(int openMenu READ openMenu WRITE setOpenMenu NOTIFY openMenuChanged)
    Q_PROPERTY(QColor barColor READ barColor CONSTANT)
    Q_PROPERTY(QColor lineColor READ lineColor CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)
    /// Room around a menu's title, across and down.
    Q_PROPERTY(qreal titlePaddingX READ titlePaddingX CONSTANT)
    Q_PROPERTY(qreal titlePaddingY READ titlePaddingY CONSTANT)
    /// An entry's inset at either side, the least room between its label and its key, its room down, and
    /// the height of a separator.
    Q_PROPERTY(qreal entryInset READ entryInset CONSTANT)
    Q_PROPERTY(qreal entryGap READ entryGap CONSTANT)
    Q_PROPERTY(qreal entryPaddingY READ entryPaddingY CONSTANT)
    Q_PROPERTY(qreal separatorHeight READ separatorHeight CONSTANT)

    struct Token
    {
    };

public:
    static constexpr auto EVENT_CMD = "cmd";
    static constexpr auto CMD_EDITOR = "editor";
    static constexpr auto CMD_UPDATE = "update";
    static constexpr auto CMD_RESET = "reset";
    static constexpr auto CMD_LOGOUT = "logout";
    static constexpr auto CMD_EXIT = "exit";
    static constexpr auto CMD_TOGGLE_PRESENTATION_MENU = "togglePresentationMenu";
    static constexpr auto CMD_CLOSE_PRESENTATION = "closePresentation";
    /// Its key equivalents go before every other key listener, dialogs included, as a system's menus do.
    static constexpr int KEY_PRIORITY = 200;

    /// One entry of a menu; a separator has no name.
    struct Command
    {
        QString name;
        QString label;
        /// As the table gives it: a letter, upper case for Shift; empty for none.
        QString keyEquivalent;
        bool isSeparator() const { return name.isEmpty(); }
        /// The keys that choose it; empty for none.
        QKeySequence shortcut() const;
    };
    struct Menu
    {
        QString name;
        QString title;
        QList<Command> commands;
    };

    /// The one menu bar, made on first use.
    static NativeMenuBar* instance();
    /// Only `instance` can make it; any other construction throws "Singleton".
    explicit NativeMenuBar(Token token);
    ~NativeMenuBar() override;

    /// Builds and shows the File menu, on desktops only; the application root calls it after every
    /// login, once its layout stands.
    void create();
    /// Takes every menu down; the root calls it at its start, and every reset.
    void clear();
    /// The open viewer's menu, while a viewer is on stage.
    void addPresentationMenu();
    void removePresentationMenu();
    /// While the PIN lock asks, the bar offers exit alone: the rest stays hidden and its keys do nothing.
    void setOnlyExit(bool onlyExit);

    /// The menus that the bar shows now, in order; none without a root menu.
    QList<Menu> shownMenus() const;
    bool hasRootMenu() const { return _root.has_value(); }
    bool hasPresentationMenu() const;
    /// The item that draws the bar in the window; null while the window carries none.
    QQuickItem* barItem() const { return _bar; }

    /// A menu entry was chosen: its effect, then `cmd`. Entries not shown now do nothing.
    Q_INVOKABLE void choose(const QString& name);
    /// A click on the title of menu `index`: it pulls that menu down, or up again when it was open.
    Q_INVOKABLE void toggleMenu(int index);
    /// The pointer entered the title of menu `index`: while a menu is open, that one opens instead.
    Q_INVOKABLE void hoverMenu(int index);

    QVariantList menuValues() const;
    int openMenu() const { return _openMenu; }
    void setOpenMenu(int index);
    QColor barColor() const;
    QColor lineColor() const;
    QColor highlightColor() const;
    qreal titlePaddingX() const;
    qreal titlePaddingY() const;
    qreal entryInset() const;
    qreal entryGap() const;
    qreal entryPaddingY() const;
    qreal separatorHeight() const;

protected:
    /// Watches the window's presses while a menu is pulled down.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// A command was chosen, after its own effect.
    void cmd(const QString& name);
    void menusChanged();
    void openMenuChanged();

private:
    enum class RootKind {
        /// Windows (and this desktop): a menu of the app's window.
        Window,
        /// A Mac: the application's menu.
        Application,
    };

    void buildMenusOnce();
    /// Reads every title and label again, in the current language.
    void relabel();
    void showBar(bool show);
    void changed();
    void onKey(KeyEvent& event);
    bool isShown(const QString& name) const;
    /// Whether a press at `scenePoint` falls on the bar or on the menu that is pulled down.
    bool isOnMenus(QPointF scenePoint) const;
    /// Watches the window's presses exactly while a menu is pulled down.
    void watchPresses(bool watch);

    std::optional<RootKind> _root;
    /// The menus that the root menu holds, by name.
    QStringList _rootMenus;
    std::optional<Menu> _fileMenu;
    std::optional<Menu> _presentationMenu;
    QPointer<QQuickItem> _bar;
    bool _onlyExit = false;
    bool _listening = false;
    int _openMenu = -1;
    QPointer<QQuickWindow> _watchedWindow;
    /// A press outside closed the menu; its release goes nowhere either.
    bool _swallowRelease = false;
};
