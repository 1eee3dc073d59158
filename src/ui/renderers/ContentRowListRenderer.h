#pragma once

#include "ui/renderers/AContentListRenderer.h"

/// A content as a row of the content list: the picture in a column at the left, the texts beside it, the
/// ellipsis button and the favourite toggle at the right edge. Its width comes from the list; its height is
/// 150 design pixels unless the list gives one, or more where a long title wraps in a narrow row.
class ContentRowListRenderer : public AContentListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    /// The width of the picture's column.
    Q_PROPERTY(qreal imageWidth READ imageWidth CONSTANT)

public:
    static constexpr int MAX_TITLE_LENGTH = 80;
    static constexpr int MAX_SUB_TITLE_LENGTH = 60;
    /// In design pixels; the same in both orientations, and the row's height.
    static constexpr double IMAGE_WIDTH_LANDSCAPE = 150;
    static constexpr double IMAGE_WIDTH_PORTRAIT = 150;

    explicit ContentRowListRenderer(QQuickItem* parent = nullptr);

    qreal imageWidth() const;

    bool isTile() const override { return false; }

protected:
    QSizeF measure(bool needsWidth, bool needsHeight) override;
    /// A row narrower than half the stage has no room for its markers.
    void setElementVisibility(bool spaceRestricted) override;
};
