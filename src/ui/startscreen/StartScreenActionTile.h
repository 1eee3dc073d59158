#pragma once

#include "ui/startscreen/AStartScreenTile.h"

/// An icon with a title below it, for a named action.
class StartScreenActionTile : public AStartScreenTile
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StartScreenLayouter")

public:
    static double ICON_HEIGHT();
    static double GAPS();

    explicit StartScreenActionTile(QQuickItem* parent = nullptr);

    double iconHeight() const override { return ICON_HEIGHT(); }
    /// The icon's top in a tile of `tileHeight`: a quarter of the icon above the middle, so that the icon
    /// and the title below it stand about centred together.
    Q_INVOKABLE static double iconTop(double tileHeight);
    double gaps() const override { return GAPS(); }

protected:
    /// Without a record the tile keeps what it showed.
    void commitData() override;
};
