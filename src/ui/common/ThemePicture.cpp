/*
 * Gives QML the address of an atlas picture, and its size on screen from the texture's frame and
 * the device scale.
 */
#include "ui/common/ThemePicture.h"

#include "core/Assets.h"
#include "core/Environment.h"

namespace ThemePicture {

QString address(const QString& name)
{
    return "image://theme/" + name;
}

QSizeF shownSize(const QString& name)
{
    const std::optional<AtlasTexture> texture = Assets::instance()->getTexture(name);
    if (!texture)
        return {};
    return QSizeF(texture->frame.size()) * Environment::dpiScale();
}

} // namespace ThemePicture
