#pragma once

#include "ui/renderers/MenuRenderer.h"

/// An entry of the main menu column of tablets and desktops: a button across the column's width with
/// the entry's picture and title. Selected, it shows its selected skin; while pressed, the style's
/// disabled skin, which the theme makes the pressed one.
class MainMenuRenderer : public MenuRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MainMenuRenderer(QQuickItem* parent = nullptr);

protected:
    MainMenuRenderer(QString buttonStyleName, QQuickItem* parent);

    void commitState() override;
    /// As wide as the list makes it, as high as its button.
    QSizeF measure(bool needsWidth, bool needsHeight) override;
};
