/*
 * Holds a single pointer to the application root without owning it.
 */
#include "ui/screens/base/ShellRoot.h"

namespace {

ShellRoot* installed = nullptr;

} // namespace

ShellRoot* ShellRoot::instance()
{
    return installed;
}

void ShellRoot::install(ShellRoot* root)
{
    installed = root;
}
