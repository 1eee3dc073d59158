#pragma once

#include <QSizeF>
#include <QString>

/// The pictures of the edition's atlas as the views show them: the theme serves each under its address.
namespace ThemePicture {

/// The address of the atlas picture `name`.
QString address(const QString& name);
/// Its size on the screen at the device's scale; empty when the atlas has no such picture.
QSizeF shownSize(const QString& name);

} // namespace ThemePicture
