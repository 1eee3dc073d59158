#pragma once

#include "ui/common/PickerListRenderer.h"

/// A row of the list of transition effects: the effect's name on a callout list button.
class FxListRenderer : public PickerListRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// In design pixels.
    static constexpr double PADDING_VERTICAL = 25;
    static constexpr double PADDING_HORIZONTAL = 35;

    explicit FxListRenderer(QQuickItem* parent = nullptr);

protected:
    void commitData() override;
};
