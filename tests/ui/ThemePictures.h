#pragma once

class QQmlEngine;

/// Serves the edition's atlas pictures under "image://theme/NAME", at the size that an image asks for, as
/// the theme serves them to the app.
void installThemePictures(QQmlEngine& engine);
