#pragma once

#include <QString>

/// The edition's folder as the build lays it out, with the app's own faces, in the test's folder "app" and
/// pointed at the library server at `baseDomain`; a second call in the same test lays it out anew.
/// Returns the app folder.
QString layOutEdition(const QString& baseDomain, const QString& edition = "kestrova");
