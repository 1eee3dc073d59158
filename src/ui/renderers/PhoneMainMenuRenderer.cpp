/*
 * Gives a main menu entry the phone's button style and the home picture for one content id,
 * leaving other icons to the base class.
 */
#include "ui/renderers/PhoneMainMenuRenderer.h"

#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

PhoneMainMenuRenderer::PhoneMainMenuRenderer(QQuickItem* parent)
    : MainMenuRenderer(Theme::STYLE_PHONE_MAIN_MENU_BUTTON, parent)
{}

std::optional<QString> PhoneMainMenuRenderer::iconSourceFor(const Content& content)
{
    if (content.id == Content::MAIN_MENU_CONTENT_PARENT_ID)
        return ThemeImages::address(HOME_ICON);
    return MainMenuRenderer::iconSourceFor(content);
}
