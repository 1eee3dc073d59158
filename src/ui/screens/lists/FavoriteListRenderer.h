#pragma once

#include "ui/screens/lists/CalloutListRenderer.h"

/// A row of the favourites callout: the content's picture and its title (cut at 25 characters). The
/// user drags a row out of the list to take the content off the favourites: released where no target
/// takes it, the content stops being a favourite, is stored, and its row leaves the list.
class FavoriteListRenderer : public CalloutListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY drawn)
    Q_PROPERTY(qreal iconWidth READ iconWidth CONSTANT)
    Q_PROPERTY(qreal iconHeight READ iconHeight CONSTANT)

public:
    static constexpr int MAX_TITLE_LENGTH = 25;
    // In design pixels.
    static constexpr double ICON_WIDTH = 128;
    static constexpr double ICON_HEIGHT = 96;
    static constexpr double DRAG_VIEW_OPACITY = 0.5;

    explicit FavoriteListRenderer(QQuickItem* parent = nullptr);

    const QString& imageSource() const { return _imageSource; }
    qreal iconWidth() const;
    qreal iconHeight() const;

protected:
    void commitData() override;
    QString labelFor(const Content& content) const override;
    QQuickItem* createDragView() override;
    void onDragStart() override;
    void onDragComplete(bool dropped) override;

private:
    QString _imageSource;
};
