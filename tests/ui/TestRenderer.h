#pragma once

#include "ui/kit/DragData.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/kit/TypedListModel.h"

/// A list of row names, as a screen's typed model would hold its records.
class RowModel : public TypedListModel<QString>
{
    Q_OBJECT

public:
    explicit RowModel(int rows);
};

/// A renderer that counts how many of its kind were made, and starts a drag of its row on a long press.
class TestRenderer : public ItemRenderer
{
    Q_OBJECT

public:
    static inline int made = 0;

    explicit TestRenderer(QQuickItem* parent = nullptr);

protected:
    void onLongPress() override;
};

/// Registers both with QML as Kestrova.Test.
void registerTestTypes();
