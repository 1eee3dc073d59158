#pragma once

#include "ui/renderers/MainMenuRenderer.h"

/// An entry of the phone's drawer menu: as the main menu's, in the phone's style, with the home picture of
/// the atlas for the node "Home" and the change marker at the right edge.
class PhoneMainMenuRenderer : public MainMenuRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto HOME_ICON = "phone_main_menu_icon_home";

    explicit PhoneMainMenuRenderer(QQuickItem* parent = nullptr);

    bool attentionCentred() const override { return true; }

protected:
    std::optional<QString> iconSourceFor(const Content& content) override;
};
