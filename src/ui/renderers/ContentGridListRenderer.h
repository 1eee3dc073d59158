#pragma once

#include "ui/renderers/AContentListRenderer.h"

/// A content as a tile of the content grid: the picture across its upper two thirds, the texts below it,
/// the favourite toggle in the lower right corner. Its size comes from the grid.
class ContentGridListRenderer : public AContentListRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_TITLE_LENGTH = 40;
    static constexpr int MAX_SUB_TITLE_LENGTH = 20;
    /// The share of the tile's height that the picture's area takes.
    static constexpr double IMAGE_AREA_RATIO = 0.66;

    explicit ContentGridListRenderer(QQuickItem* parent = nullptr);

    bool isTile() const override { return true; }

protected:
    /// A tile shows its markers whatever its width.
    void setElementVisibility(bool spaceRestricted) override;
};
