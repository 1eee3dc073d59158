/*
 * Turns an entry's state into its button's, where selection wins over hover and hover alone shows
 * as disabled, and takes the height from the view once there is one.
 */
#include "ui/renderers/MainMenuRenderer.h"

#include "ui/theme/Theme.h"

MainMenuRenderer::MainMenuRenderer(QQuickItem* parent)
    : MainMenuRenderer(Theme::STYLE_MAIN_MENU_BUTTON, parent)
{}

MainMenuRenderer::MainMenuRenderer(QString buttonStyleName, QQuickItem* parent)
    : MenuRenderer(std::move(buttonStyleName), "MainMenuRendererView.qml", parent)
{}

void MainMenuRenderer::commitState()
{
    if (isSelected())
        setButtonState(true, true);
    else
        setButtonState(false, !isHover());
}

QSizeF MainMenuRenderer::measure(bool, bool)
{
    return {width(), view() ? view()->implicitHeight() : height()};
}
