#pragma once

#include "ui/kit/ViewItem.h"

#include <QColor>

/// What the editor's slide list shows while it holds no slide: a picture that invites the user to drop
/// slides there, in the middle of a flat background, at most half as wide and half as high as the
/// fill-in, its aspect ratio kept. Its owner sizes it; without a size it takes the picture's.
class DropFillIn : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(QSizeF pictureSize READ pictureSize NOTIFY pictureSizeChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)

public:
    static constexpr auto KIND = "DropFillIn";
    static constexpr auto TEXTURE = "drop_fill_in";

    explicit DropFillIn(QQuickItem* parent = nullptr);

    QString picture() const;
    /// Half the width, unless that would be more than half the height.
    QSizeF pictureSize() const { return _pictureSize; }
    const QColor& backgroundColor() const { return _background; }

signals:
    void pictureSizeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// Width by height; 1 without a picture.
    qreal _ratio = 1;
    QSizeF _pictureSize;
    QColor _background;
};
