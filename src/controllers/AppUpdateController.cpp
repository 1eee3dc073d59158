#include "controllers/AppUpdateController.h"

#include "core/Environment.h"
#include "platform/system/SystemOpener.h"

AppUpdateController* AppUpdateController::instance()
{
    static auto* controller = new AppUpdateController;
    return controller;
}

AppUpdateController::AppUpdateController()
{
    cancelOnReset();
}

void AppUpdateController::update(bool force)
{
    _force = force;
    load(URL, credentials());
}

std::optional<AController::Refusal> AppUpdateController::parse(const QVariant& result)
{
    _currentAppUrl = nonEmptyText(result, "url");
    if (!_currentAppUrl)
        return Refusal{"No update url defined"};
    _answer = result;
    return std::nullopt;
}

bool AppUpdateController::onCompleteHandled()
{
    _currentAppVersion = nonEmptyText(_answer, "version").value_or(Environment::appVersion());
    if (_force && _currentAppVersion != Environment::appVersion())
        SystemOpener::instance()->open(*_currentAppUrl);
    return false;
}
