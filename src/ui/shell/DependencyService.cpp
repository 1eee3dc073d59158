/*
 * Picks the registration dialog by application id from a table of factories, with the common
 * dialog where none is installed. The table is created at its first use, so installing does not
 * depend on static initialisation order.
 */
#include "ui/shell/DependencyService.h"

#include "core/Environment.h"
#include "ui/shell/RegisterDialog.h"

namespace {

QHash<QString, DependencyService::DialogFactory>& registerDialogs()
{
    static QHash<QString, DependencyService::DialogFactory> factories;
    return factories;
}

} // namespace

ADialog* DependencyService::getRegisterDialog()
{
    if (const auto factory = registerDialogs().value(Environment::appId()))
        return factory();
    return new RegisterDialog;
}

void DependencyService::setRegisterDialog(const QString& appId, const DialogFactory& factory)
{
    registerDialogs().insert(appId, factory);
}
