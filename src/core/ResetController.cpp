#include "core/ResetController.h"

#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/Clock.h"

ResetController* ResetController::instance()
{
    static auto* controller = new ResetController;
    return controller;
}

QString ResetController::modeName(ResetMode mode)
{
    switch (mode) {
    case ResetMode::UpdateFiles:
        return MODE_UPDATE_FILES;
    case ResetMode::ClearFiles:
        return MODE_CLEAR_FILES;
    case ResetMode::KeepFiles:
        break;
    }
    return MODE_KEEP_FILES;
}

std::optional<ResetMode> ResetController::modeNamed(const QString& name)
{
    for (const ResetMode mode : {ResetMode::KeepFiles, ResetMode::UpdateFiles, ResetMode::ClearFiles}) {
        if (modeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

void ResetController::reset(ResetMode mode)
{
    _mode = mode;
    UserInterface& ui = UserInterface::instance();
    ui.clearMenuBar();
    Resource::cancelInit();
    emit stopping(mode);

    if (mode == ResetMode::ClearFiles) {
        if (_clearing)
            return;
        _clearing = true;
        Environment::showLoadingIndicator();
        if (!User::activeUser()) {
            // No folder to delete, so no deletion will end: go on at once.
            Clock::instance()->callLater(0ms, this, [this] { finishClearing(); });
            return;
        }
        connect(Cache::instance(), &Cache::deleteUserFilesComplete, this, &ResetController::finishClearing,
                Qt::SingleShotConnection);
        Cache::deleteUserFiles(*User::activeUser());
        return;
    }

    if (ui.isViewerOpen())
        ui.closeViewer();
    Resource::init(
        Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap().value("resources").toList());
    emit complete(mode);
}

void ResetController::finishClearing()
{
    _clearing = false;
    User::logout(true);
    User::removeUsersStore();
    Environment::hideLoadingIndicator();
    reset(ResetMode::KeepFiles);
}
