#pragma once

#include <QString>

/// Loads an edition as the build laid it into the application folder: its atlas and its default data,
/// whose resources then fill the registry, as at the app's start.
void loadEdition(const QString& edition = "kestrova");
