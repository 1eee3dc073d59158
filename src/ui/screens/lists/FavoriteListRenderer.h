#pragma once

#include "ui/screens/lists/CalloutPictureListRenderer.h"

/// A row of the favourites callout: the content's picture and its title (cut at 25 characters). The
/// user drags a row out of the list to take the content off the favourites: released where no target
/// takes it, the content stops being a favourite, is stored, and its row leaves the list.
class FavoriteListRenderer : public CalloutPictureListRenderer
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double DRAG_VIEW_OPACITY = 0.5;

    explicit FavoriteListRenderer(QQuickItem* parent = nullptr);

protected:
    QQuickItem* createDragView() override;
    void onDragStart() override;
    void onDragComplete(bool dropped) override;
};
