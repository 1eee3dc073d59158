#pragma once

#include <QString>

#include <functional>
#include <optional>

/// The named actions: words that the app understands as a command or as the name of one of its screens.
/// They come from content nodes of type "action", start-screen tiles, push messages, the invocation URL,
/// the desktop menu bar and the buttons of headers, viewers and settings. An action that acts by itself
/// runs here, mostly after a question; one that names a screen only picks the screen's id, and its caller
/// shows it.
///
/// An action text is the name, optionally followed by "#" and an argument (everything after the first
/// "#"); only "url" reads its argument.
class Action
{
public:
    static constexpr auto UPDATE = "update";
    static constexpr auto EDITOR = "editor";
    static constexpr auto RESET = "reset";
    static constexpr auto FAVORITES = "favorites";
    static constexpr auto HISTORY = "history";
    static constexpr auto USER = "user";
    static constexpr auto FILTER = "filter";
    static constexpr auto SEARCH = "search";
    static constexpr auto LANGUAGE = "language";
    static constexpr auto DELETE_ACCOUNT = "deleteAccount";
    static constexpr auto LOGOUT = "logout";
    static constexpr auto DISK_USAGE = "diskUsage";
    static constexpr auto SHARE_SIMPLE = "shareSimple";
    static constexpr auto SHARE_COMPLEX = "shareComplex";
    static constexpr auto VERSION = "version";
    static constexpr auto URL = "url";
    static constexpr auto CLOSE = "close";
    static constexpr auto CHANGE_PASSSWORD = "changePassword";
    static constexpr auto FX_SELECTION = "fxSelection";
    static constexpr auto CHANGE_LOG = "changelog";
    static constexpr auto CUSTOM_PRESENTATIONS = "customPresentations";

    // The ids of the screens that the actions name.
    static constexpr auto UPDATE_SCREEN = "updateScreen";
    static constexpr auto EDITOR_SCREEN = "editorScreen";
    static constexpr auto FAVORITES_LIST_SCREEN = "favoritesListScreen";
    static constexpr auto HISTORY_LIST_SCREEN = "historyListScreen";
    static constexpr auto USER_LIST_SCREEN = "userListScreen";
    static constexpr auto FILTER_SCREEN = "filterScreen";
    static constexpr auto SEARCH_SCREEN = "searchScreen";
    static constexpr auto LANGUAGE_LIST_SCREEN = "languageListScreen";
    static constexpr auto DISK_USAGE_SCREEN = "diskUsageScreen";
    static constexpr auto CALLOUT_SHARE_SCREEN = "calloutShareScreen";
    static constexpr auto SHARE_SCREEN = "shareScreen";
    static constexpr auto PHONE_SHARE_SCREEN = "phoneShareScreen";
    static constexpr auto VERSION_SCREEN = "versionScreen";
    static constexpr auto CHANGE_PASSWORD_SCREEN = "changePasswordScreen";
    static constexpr auto FX_LIST_SCREEN = "fxListScreen";
    static constexpr auto CHANGE_LOG_LIST_SCREEN = "changeLogListScreen";

    /// Runs or resolves the action text. False when it picked a screen, which `screenId` then names;
    /// true when it acted by itself, needed nothing, or is no action of the app.
    static bool handleAction(const QString& action);
    /// The screen that the last `handleAction` picked; none after one that picked none.
    static const std::optional<QString>& screenId();

    /// Has `hook` run at every run of the action `name`, before its screen is picked: for what a screen
    /// keeps across its own builds but not across runs of its action, such as the editor menu's search.
    static void addHook(const QString& name, std::function<void()> hook);

    /// The name of an action text: what stands before its first "#".
    static QString nameOf(const QString& action);
    /// What follows the first "#"; none without one.
    static std::optional<QString> argumentOf(const QString& action);

    Action() = delete;
};
