#include "editions/Editions.h"

#include "core/Environment.h"
#include "editions/velto/VeltoRegisterDialog.h"
#include "ui/shell/DependencyService.h"

void Editions::install()
{
    DependencyService::setRegisterDialog(Environment::APP_ID_ONDRIX_VELTO,
                                         [] { return new VeltoRegisterDialog; });
}
