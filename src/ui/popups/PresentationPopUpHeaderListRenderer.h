#pragma once

#include "ui/popups/ASlideTileRenderer.h"

/// A slide's tile in the presentation's strip, as high as the strip.
class PresentationPopUpHeaderListRenderer : public ASlideTileRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Between the frame and the thumbnail, in design pixels.
    static constexpr double INSET = 8;

    explicit PresentationPopUpHeaderListRenderer(QQuickItem* parent = nullptr);

protected:
    QSizeF measure(bool needsWidth, bool needsHeight) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fitList();
};
