#pragma once

#include "ui/screens/lists/CalloutListRenderer.h"

/// A row of a folder's list in a callout: the title and an arrow at the right edge.
class CalloutContentListRenderer : public CalloutListRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CalloutContentListRenderer(QQuickItem* parent = nullptr);
};
