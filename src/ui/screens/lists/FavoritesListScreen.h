#pragma once

#include "ui/kit/Tween.h"
#include "ui/screens/lists/CalloutListScreen.h"

class DropList;

/// The user's favourites by title, in a callout on tablets and desktops; a hint while there are none. A
/// row dragged out of the list and released where nothing takes it stops being a favourite and leaves
/// the list; the list itself takes the drag back, so a release over it changes nothing. While the drag
/// is outside, its picture turns red and shrinks; back over the list it turns white and full size. The
/// callout closes when its last favourite is gone.
class FavoritesListScreen : public CalloutListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "favoritesListScreen";
    static constexpr QRgb INSIDE_TINT = 0xffffff;
    static constexpr QRgb OUTSIDE_TINT = 0xff0000;
    static constexpr double OUTSIDE_SCALE = 0.5;
    static constexpr Clock::Duration SCALE_DURATION = 250ms;

    explicit FavoritesListScreen(QQuickItem* parent = nullptr);

protected:
    void onReachedStage() override;
    void commitLayout() override;
    std::optional<ContentList> listContents() const override;
    QAbstractItemModel* createDataProvider() override;

private:
    void onListDragEnter();
    void onListDragExit();
    void onRendererRemove();
    void scaleDragView(double to, QEasingCurve easing);

    DropList* _dropList = nullptr;
    Tween _dragViewScale;
};
