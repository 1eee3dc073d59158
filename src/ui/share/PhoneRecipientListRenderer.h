#pragma once

#include "ui/share/RecipientListRenderer.h"

/// A row of the recipient suggestions of the phone's share form and of the viewer's share callout: the row
/// of the side panel in the look of the phone lists, its address on one line.
class PhoneRecipientListRenderer : public RecipientListRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PhoneRecipientListRenderer(QQuickItem* parent = nullptr);
};
