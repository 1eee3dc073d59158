/*
 * Turns an action text into either a deed or the id of a screen. `handleAction` clears the last
 * result, runs the hooks of the name, and looks the name up first in a table of plain screens,
 * then in a chain of special cases. The result lies in one variable for the whole program, so a
 * caller has to read `screenId` before the next action runs. Deeds that need a question run from
 * the callback of its answer, and their outcome does not enter the result.
 */
#include "ui/screens/navigators/Action.h"

#include "controllers/DeleteAccountController.h"
#include "controllers/ShareController.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "net/DownloadQueue.h"
#include "platform/Trace.h"

#include <QHash>

namespace {

// `screenId` hands out a reference to this variable, so whoever keeps the reference sees the next
// action's result; copy the value to hold on to it.
std::optional<QString> picked;

// Made at the first call, so hooks can be added from any place, even during static initialization.
// Nothing here takes a hook out again: whatever a hook captures must stay valid as long as actions
// run.
QHash<QString, QList<std::function<void()>>>& hooks()
{
    static QHash<QString, QList<std::function<void()>>> added;
    return added;
}

/// The actions that only name their screen, on every device.
const QHash<QString, QString>& screensByName()
{
    // A name in this table never reaches the special cases in `handleAction`, so an action that
    // needs a condition or a question must not stand here.
    static const QHash<QString, QString> screens{
        {Action::EDITOR, Action::EDITOR_SCREEN},
        {Action::FAVORITES, Action::FAVORITES_LIST_SCREEN},
        {Action::HISTORY, Action::HISTORY_LIST_SCREEN},
        {Action::USER, Action::USER_LIST_SCREEN},
        {Action::FILTER, Action::FILTER_SCREEN},
        {Action::SEARCH, Action::SEARCH_SCREEN},
        {Action::LANGUAGE, Action::LANGUAGE_LIST_SCREEN},
        {Action::DISK_USAGE, Action::DISK_USAGE_SCREEN},
        {Action::VERSION, Action::VERSION_SCREEN},
        {Action::CHANGE_PASSSWORD, Action::CHANGE_PASSWORD_SCREEN},
        {Action::FX_SELECTION, Action::FX_LIST_SCREEN},
        {Action::CHANGE_LOG, Action::CHANGE_LOG_LIST_SCREEN},
    };
    return screens;
}

UserInterface& ui()
{
    return UserInterface::instance();
}

/// Asks, and on OK does `then`.
void confirm(const QString& titleKey, const QString& descriptionKey, std::function<void()> then)
{
    // The deed moves into the callback, which then owns it, because the parameter itself ends with
    // this call. Any answer but OK drops it.
    ui().showConfirm(UserMessage::texts(titleKey, descriptionKey), {}, {}, [then = std::move(then)](bool ok) {
        if (ok)
            then();
    });
}

void reset(ResetMode mode)
{
    ResetController::instance()->reset(mode);
}

void startUpdate()
{
    // The user has already agreed to the update here. State 1 asks a second time, state 2 starts
    // at once, and every other value ends in an alert with no reset.
    switch (Environment::networkState()) {
    case 1: {
        UserMessage noWifi = UserMessage::texts("dialog_title_no_wifi", "dialog_description_no_wifi");
        // A warning, not a plain question: the update may cost the user.
        noWifi.icon = "dialog_icon_alert";
        ui().showConfirm(noWifi, "dialog_button_continue", {}, [](bool ok) {
            if (ok)
                reset(ResetMode::UpdateFiles);
        });
        break;
    }
    case 2:
        reset(ResetMode::UpdateFiles);
        break;
    default:
        ui().showAlert(UserMessage::texts("alert_title_network_not_reachable",
                                          "alert_description_network_not_reachable"));
        break;
    }
}

/// False while a share request runs, after telling the user to wait.
bool mayShare()
{
    if (!ShareController::instance()->isLoading())
        return true;
    ui().showAlert(UserMessage::texts("dialog_title_share_waiting", "dialog_description_share_waiting"));
    return false;
}

} // namespace

QString Action::nameOf(const QString& action)
{
    // A text without "#" is returned whole.
    return action.section('#', 0, 0);
}

std::optional<QString> Action::argumentOf(const QString& action)
{
    const qsizetype hash = action.indexOf('#');
    // No "#" and an empty argument differ: "url" gives none, "url#" an empty string. In
    // "url#page#part" the first "#" is at 3, so the argument is "page#part".
    if (hash < 0)
        return std::nullopt;
    return action.mid(hash + 1);
}

void Action::addHook(const QString& name, std::function<void()> hook)
{
    // Hooks of one name run in the order they were added, and one added twice runs twice.
    hooks()[name].append(std::move(hook));
}

const std::optional<QString>& Action::screenId()
{
    return picked;
}

bool Action::handleAction(const QString& action)
{
    picked.reset();
    const QString name = nameOf(action);
    // `value` returns a list of its own, so a hook may add another hook for the same name without
    // disturbing this loop; the new one runs from the next action on.
    for (const std::function<void()>& hook : hooks().value(name))
        hook();

    if (const auto screen = screensByName().constFind(name); screen != screensByName().constEnd()) {
        picked = *screen;
    } else if (name == UPDATE) {
        const DownloadQueue* downloads = DownloadQueue::instance();
        // A run that is under way or paused needs no question: its screen is shown straight away.
        if (downloads->isRunning() || downloads->isPaused()) {
            picked = UPDATE_SCREEN;
        } else {
            confirm("dialog_title_update", "dialog_description_update", startUpdate);
            // A phone shows the update screen behind the question.
            if (Environment::isPhone())
                picked = UPDATE_SCREEN;
        }
    } else if (name == RESET) {
        confirm("dialog_title_reset", "dialog_description_reset", [] { reset(ResetMode::ClearFiles); });
    } else if (name == DELETE_ACCOUNT) {
        confirm("dialog_title_delete_account", "dialog_description_delete_account",
                [] { DeleteAccountController::deleteActiveAccount(); });
    } else if (name == LOGOUT) {
        confirm("dialog_title_logout", "dialog_description_logout", [] { User::logout(); });
    } else if (name == SHARE_SIMPLE) {
        // While another share request runs nothing is picked, so the caller has no screen to show.
        if (mayShare())
            picked = CALLOUT_SHARE_SCREEN;
    } else if (name == SHARE_COMPLEX) {
        if (mayShare())
            picked = Environment::isPhone() ? PHONE_SHARE_SCREEN : SHARE_SCREEN;
    } else if (name == URL) {
        const QString address = argumentOf(action).value_or(QString());
        if (address.isEmpty()) {
            // Nothing to show.
            trace("The action url came without an address");
        } else {
            UrlModel page;
            page.title = address;
            page.setUrl(address);
            ui().openViewer({ViewerKind::WebPage, {}, page});
        }
    } else if (name == CLOSE) {
        ui().closeViewer();
    } else if (name == CUSTOM_PRESENTATIONS) {
        // On other devices this does nothing, and the action still counts as handled.
        if (Environment::isPhone())
            ui().showAlert(UserMessage::texts("dialog_title_no_custom_presentation_phone",
                                              "dialog_description_no_custom_presentation_phone"));
    }
    // "search" picks `searchScreen` and gives false; "logout" picks nothing and gives true,
    // whatever the user answers.
    return !picked.has_value();
}
